/*
 * Checks how the view is fitted to a cross-section: the bounding box, the scale, and the offset
 * from the section's centroid to the middle of that box. Each test fills a Model, runs the
 * calculations that write their results back into it, then compares those fields. Where centroids
 * are needed, they are computed before CALC_POLY_ZONE.
 */
#include "view/view_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/polygon_fixtures.h"
#include "model/properties.h"

namespace nuv {
namespace {

using test::polygon;
using test::rectangle;

TEST(ViewFitTest, FitsTheOutlineInto60PercentOfTheTighterDirection) {
    Model m;
    m.CONC_POLY = rectangle(600, 800);
    CALC_POLY_CENTER_POINT(m);
    CALC_POLY_ZONE(m, 1200, 900);
    // Height governs: 0.6 * 900 / 800 = 0.675, against 0.6 * 1200 / 600 = 1.2 for the width.
    EXPECT_DOUBLE_EQ(m.VIEW_SCALE, 0.675);
    EXPECT_NEAR(m.VIEW_X0, 0.0, 1e-9);
    EXPECT_NEAR(m.VIEW_Y0, 0.0, 1e-9);
    EXPECT_EQ((std::array{m.XMIN, m.XMAX, m.YMIN, m.YMAX}), (std::array{-300.0, 300.0, -400.0, 400.0}));
}

TEST(ViewFitTest, OffCentreOutlineAndSteelOutsideItDoNotWidenTheBox) {
    Model m;
    // An L-shaped outline whose box middle differs from its centroid.
    m.CONC_POLY = polygon({{0, 0}, {400, 0}, {400, 100}, {100, 100}, {100, 400}, {0, 400}});
    m.STEEL_SEC = {TPOLYSHAPE{}, rectangle(50, 50, 1000, 1000)};
    m.NSTEELSEC = 1;
    CALC_POLY_CENTER_POINT(m);
    CALC_POLY_ZONE(m, 1000, 1000);
    EXPECT_EQ(m.XMAX, 400.0);
    // The box spans 0 to 400, so its middle is 200; the offset is measured from the outline's
    // centroid.
    EXPECT_NEAR(m.VIEW_X0, 200.0 - m.CONC_POLY.CX, 1e-9);
    EXPECT_NEAR(m.VIEW_Y0, 200.0 - m.CONC_POLY.CY, 1e-9);
    EXPECT_DOUBLE_EQ(m.VIEW_SCALE, 1.5);
    EXPECT_NEAR(m.STEEL_CX, 1000.0, 1e-9);
}

TEST(ViewFitTest, SteelOnlyIsCentredOnTheAreaWeightedCentroid) {
    Model m;
    // Sections count from index 1, so slot 0 holds an empty placeholder that NSTEELSEC leaves out.
    m.STEEL_SEC = {TPOLYSHAPE{}, rectangle(100, 100, 0, 0), rectangle(100, 100, 300, 0)};
    m.STEEL_SEC[2] = rectangle(200, 100, 300, 0);
    m.NSTEELSEC = 2;
    CALC_STEEL_SECTION_AREA(m);
    CALC_POLY_ZONE(m, 800, 600);
    EXPECT_NEAR(m.STEEL_CX, (10000.0 * 0 + 20000.0 * 300) / 30000.0, 1e-9);
    EXPECT_NEAR(m.STEEL_CY, 0.0, 1e-9);
    EXPECT_EQ(m.XMIN, -50.0);
    EXPECT_EQ(m.XMAX, 400.0);
    // The centroid is at 200 and the box middle at (-50 + 400) / 2 = 175, giving an offset of -25.
    EXPECT_NEAR(m.VIEW_X0, 175.0 - m.STEEL_CX, 1e-9);
    EXPECT_DOUBLE_EQ(m.VIEW_SCALE, std::min(0.6 * 600 / 100, 0.6 * 800 / 450));
}

TEST(ViewFitTest, DegenerateBoxKeepsThePreviousScaleAndEmptyModelChangesNothing) {
    Model m;
    m.VIEW_SCALE = 0.3;
    CALC_POLY_ZONE(m, 1200, 900);
    EXPECT_EQ(m.VIEW_SCALE, 0.3);
    EXPECT_EQ(m.VIEW_X0, 0.0);

    // Collinear points give a box with zero height and an outline with zero area.
    m.CONC_POLY = polygon({{0, 0}, {100, 0}, {200, 0}});
    CALC_POLY_ZONE(m, 1200, 900);
    EXPECT_EQ(m.VIEW_SCALE, 0.3);
    EXPECT_TRUE(std::isfinite(m.VIEW_X0));
}

}  // namespace
}  // namespace nuv
