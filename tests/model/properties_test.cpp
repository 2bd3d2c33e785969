/*
 * Checks the polygon area and centroid formulas, the section centre chosen by
 * CALC_POLY_CENTER_POINT, and the area sums and ratios that CALC_AREA_RATIO takes from the fibres.
 * Outlines come from the shared polygon fixtures, with reversed giving the clockwise form, since
 * the sign of an area depends on the vertex order. The degenerate inputs, zero area and no
 * concrete, have their own expectations because a plain division would fail there.
 */
#include "model/properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/polygon_fixtures.h"

namespace nuv {
namespace {

using test::polygon;
using test::rectangle;

TPOLYSHAPE reversed(TPOLYSHAPE p) {
    // Only the first NPOINT vertices are turned round, so spare elements behind them would not be
    // mixed in.
    std::reverse(p.PT.begin(), p.PT.begin() + p.NPOINT);
    return p;
}

TEST(PolygonAreaTest, CentroidIsTheSameForEitherOrder) {
    const TPOLYSHAPE r = rectangle(800, 1000);
    for (const TPOLYSHAPE& p : {r, reversed(r)}) {
        const auto pm = polygon_area_moments(p);
        EXPECT_DOUBLE_EQ(std::fabs(pm.signed_area), 800000.0);
        EXPECT_NEAR(pm.cx, 0.0, 1e-9);
        EXPECT_NEAR(pm.cy, 0.0, 1e-9);
    }
    EXPECT_GT(polygon_area_moments(r).signed_area, 0.0);
    EXPECT_LT(polygon_area_moments(reversed(r)).signed_area, 0.0);
}

TEST(PolygonAreaTest, ChannelCentroidLiesTowardsTheWeb) {
    // A channel 200 wide, 400 high, web 20 on the left, flanges 30 thick.
    const TPOLYSHAPE channel = polygon({{-100, -200}, {100, -200}, {100, -170}, {-80, -170},
                                        {-80, 170},   {100, 170},  {100, 200},  {-100, 200}});
    const auto pm = polygon_area_moments(channel);
    const double web = 20.0 * 400.0, flanges = 2.0 * 180.0 * 30.0;
    // The web takes the full height, so the flanges count from x = -80 to 100, centred at 10. That
    // gives (8000 * -90 + 10800 * 10) / 18800, about -32.55.
    const double expected_cx = (web * -90.0 + flanges * 10.0) / (web + flanges);
    EXPECT_NEAR(pm.signed_area, web + flanges, 1e-6);
    EXPECT_NEAR(pm.cx, expected_cx, 1e-9);
    EXPECT_LT(pm.cx, 0.0);
    EXPECT_NEAR(pm.cy, 0.0, 1e-9);
}

TEST(CenterPointTest, SteelAreasArePositiveAndSectionCentreFollowsTheOutline) {
    Model m;
    m.CONC_POLY = rectangle(400, 600, 50, 20);
    // Slot 0 is a filler, as sections count from 1. The clockwise order gives a negative signed
    // area, which must still be stored as GAREA = 20000.
    m.STEEL_SEC = {TPOLYSHAPE{}, reversed(rectangle(100, 200, 10, 10))};
    m.NSTEELSEC = 1;
    CALC_POLY_CENTER_POINT(m);
    EXPECT_DOUBLE_EQ(m.STEEL_SEC[1].GAREA, 20000.0);
    EXPECT_NEAR(m.STEEL_SEC[1].CX, 10.0, 1e-9);
    EXPECT_NEAR(m.SEC_CX, 50.0, 1e-9);
    EXPECT_NEAR(m.SEC_CY, 20.0, 1e-9);

    // Steel only: the section centre is the steel centroid of the last fit.
    m.CONC_POLY.NPOINT = 0;
    m.STEEL_CX = 3.0;
    m.STEEL_CY = 4.0;
    CALC_POLY_CENTER_POINT(m);
    EXPECT_EQ(m.SEC_CX, 3.0);
    EXPECT_EQ(m.SEC_CY, 4.0);

    // Nothing at all: the centre is the origin.
    m.NSTEELSEC = 0;
    CALC_POLY_CENTER_POINT(m);
    EXPECT_EQ(m.SEC_CX, 0.0);
}

TEST(CenterPointTest, ZeroAreaPolygonKeepsItsPreviousCentroid) {
    Model m;
    // Three points on one line enclose no area, so there is nothing to divide the moments by and
    // the old centroid has to stand.
    m.CONC_POLY = polygon({{0, 0}, {10, 0}, {20, 0}});
    m.CONC_POLY.CX = 7.0;
    m.CONC_POLY.CY = 8.0;
    CALC_POLY_CENTER_POINT(m);
    EXPECT_EQ(m.CONC_POLY.CX, 7.0);
    EXPECT_EQ(m.CONC_POLY.CY, 8.0);
    EXPECT_EQ(m.SEC_CX, 7.0);
}

TFIB fibre(double area, int kind, double db = 0.0) {
    TFIB f;
    f.AREA = area;
    f.TY = kind;
    f.DB = db;
    return f;
}

TEST(AreaRatioTest, SumsByKindWithThePisOf314) {
    Model m;
    m.FIB.resize(7);
    m.NFIB = 6;
    m.FIB[1] = fibre(60000.0, kCoreConcrete);
    m.FIB[2] = fibre(40000.0, kCoverConcrete);
    // Each bar is 3.14 * 400 / 4 = 314, so four give 1256; the exact pi would give about 1256.64
    // and miss the tolerance.
    for (int i = 3; i <= 6; ++i) m.FIB[i] = fibre(3.14 * 20 * 20 / 4, kRebar, 20);
    CALC_AREA_RATIO(m);
    EXPECT_DOUBLE_EQ(m.SEC_AREA, 100000.0);
    EXPECT_NEAR(m.REBAR_AREA, 1256.0, 1e-9);
    EXPECT_EQ(m.STEEL_AREA, 0.0);
    // The ratio is in percent of the concrete, core plus cover: 1256 / 100000 * 100 = 1.256.
    EXPECT_NEAR(m.REBAR_RATIO, 1.256, 1e-12);
    EXPECT_EQ(m.STEEL_RATIO, 0.0);

    Model steel_only;
    steel_only.FIB.resize(2);
    steel_only.NFIB = 1;
    steel_only.FIB[1] = fibre(500.0, kStructuralSteel);
    CALC_AREA_RATIO(steel_only);
    EXPECT_EQ(steel_only.SEC_AREA, 0.0);
    EXPECT_EQ(steel_only.STEEL_AREA, 500.0);
    // Without concrete SEC_AREA is 0, and the ratios are expected as 0 instead of the result of a
    // division by zero.
    EXPECT_EQ(steel_only.STEEL_RATIO, 0.0);
    EXPECT_EQ(steel_only.REBAR_RATIO, 0.0);
}

}  // namespace
}  // namespace nuv
