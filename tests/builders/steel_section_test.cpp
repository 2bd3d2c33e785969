/*
 * Builds steel shapes and checks points, area and centroid against simple formulas. Shapes with a
 * hole are one polygon made of an outer and an inner ring, so their GAREA is the net area. A build
 * replaces the one steel section in slot 1 and leaves concrete, bars and openings alone. Rotation
 * is about the shape's own centroid, and refused values must name their box and change nothing.
 */
#include "builders/steel_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "builders/model_snapshot.h"
#include "builders/opening_section.h"
#include "builders/typical_section.h"
#include "common/parse.h"
#include "model/properties.h"

namespace nuv {
namespace {

// Starts from the defaults of the shape and overwrites the named boxes, so the expected numbers in
// the tests rest on the defaults for the rest.
SteelSectionInput steel_with(int shape, std::vector<std::pair<std::string, std::string>> values) {
    SteelSectionInput in = steel_section_defaults(shape);
    for (auto& [name, text] : values) in.boxes.set(name, text);
    return in;
}

TEST(SteelSectionTest, DefaultHollowRectangleArea) {
    Model m;
    build_steel_section(m, steel_section_defaults(kSteelHollowRectangle));
    ASSERT_EQ(m.NSTEELSEC, 1);
    EXPECT_EQ(m.STEEL_SEC[1].NPOINT, 10);
    // Walls of 50 all round: 350000 - 240000 = 110000.
    EXPECT_NEAR(m.STEEL_SEC[1].GAREA, 700.0 * 500 - 600.0 * 400, 1e-6);
    EXPECT_NEAR(m.STEEL_SEC[1].CX, 0.0, 1e-9);
}

TEST(SteelSectionTest, RectangleTopBoxIsTheVerticalExtent) {
    // The two values differ so that swapping height and width would show: D gives the 300 of
    // height although its caption ends in B.
    const SteelSectionInput in = steel_with(kSteelRectangle, {{"D", "300"}, {"W", "600"}});
    EXPECT_EQ(in.boxes.boxes()[0].caption, "Section Dim B");
    EXPECT_EQ(in.boxes.boxes()[1].caption, "Section Dim H");
    Model m;
    build_steel_section(m, in);
    const TPOLYSHAPE& p = m.STEEL_SEC[1];
    ASSERT_EQ(p.NPOINT, 8);
    EXPECT_DOUBLE_EQ(p.PT[0].X, -300);  // 600 wide
    EXPECT_DOUBLE_EQ(p.PT[0].Y, -150);  // 300 high
    EXPECT_DOUBLE_EQ(p.PT[4].X, 300);
    EXPECT_DOUBLE_EQ(p.PT[4].Y, 150);
}

TEST(SteelSectionTest, NinetyDegreesTurnsTheIFlangesUpright) {
    Model m;
    build_steel_section(m, steel_with(kSteelI, {{"angle", "90"}}));
    const TPOLYSHAPE& p = m.STEEL_SEC[1];
    // (W/2, -D/2) = (250, -350) turns to (-D/2, -W/2).
    EXPECT_NEAR(p.PT[1].X, -350, 1e-9);
    EXPECT_NEAR(p.PT[1].Y, -250, 1e-9);
    // Turning must not change the area: two flanges of 500 × 50 and a web of (700 - 2 × 50) × 50
    // make 80000.
    EXPECT_NEAR(p.GAREA, 2 * 500.0 * 50 + 600.0 * 50, 1e-6);
}

TEST(SteelSectionTest, TurnIsAboutTheCentroidOfAnUnsymmetricShape) {
    Model plain, turned;
    build_steel_section(plain, steel_section_defaults(kSteelChannel));
    build_steel_section(turned, steel_with(kSteelChannel, {{"angle", "30"}}));
    // The centroid has to lie off the origin, or a turn about the origin would pass this test as
    // well.
    EXPECT_LT(plain.STEEL_SEC[1].CX, 0.0);
    EXPECT_DOUBLE_EQ(turned.STEEL_SEC[1].CX, plain.STEEL_SEC[1].CX);
    // Worked out afresh from the turned points, so a centroid that was merely carried over from
    // before the turn would not be enough.
    const auto pm = polygon_area_moments(turned.STEEL_SEC[1]);
    EXPECT_NEAR(pm.cx, plain.STEEL_SEC[1].CX, 1e-9);
    EXPECT_NEAR(pm.cy, plain.STEEL_SEC[1].CY, 1e-9);
}

TEST(SteelSectionTest, TubeJoinsOuterAndInnerCircleAtTheLeft) {
    Model m;
    build_steel_section(m, steel_section_defaults(kSteelTube));
    const TPOLYSHAPE& p = m.STEEL_SEC[1];
    ASSERT_EQ(p.NPOINT, 50);
    // Indices 0 and 24 are the start and the end of the outer ring, 25 and 49 those of the inner
    // one. Both rings begin at the left, so the line joining them runs along y = 0 and encloses no
    // area.
    for (int i : {0, 24}) {
        EXPECT_NEAR(p.PT[i].X, -500, 1e-9);
        EXPECT_NEAR(p.PT[i].Y, 0, 1e-9);
    }
    for (int i : {25, 49}) {
        EXPECT_NEAR(p.PT[i].X, -450, 1e-9);
        EXPECT_NEAR(p.PT[i].Y, 0, 1e-9);
    }
    // A polygon of 24 sides has about 1.1 % less area than its circle, which the tolerance of 2 %
    // allows for.
    EXPECT_NEAR(p.GAREA, std::numbers::pi * (500.0 * 500 - 450.0 * 450), 0.02 * p.GAREA);  // 24-sided rings
}

TEST(SteelSectionTest, ReplacesOnlyTheSteel) {
    Model m;
    build_default_rectangle_column(m);
    build_opening(m, opening_defaults());
    build_steel_section(m, steel_section_defaults(kSteelI));
    build_steel_section(m, steel_section_defaults(kSteelCross));
    EXPECT_EQ(m.NSTEELSEC, 1);
    EXPECT_EQ(m.STEEL_SEC.size(), 2u);
    EXPECT_EQ(m.STEEL_SEC[1].NPOINT, 12);
    EXPECT_EQ(m.CONC_POLY.NPOINT, 8);
    EXPECT_EQ(m.NREBARPOLY, 1);
    EXPECT_EQ(m.NBAR, 12);
    EXPECT_EQ(m.NOPENING, 1);
}

// A single box and its text are enough here, because each limit can be reached from the defaults.
struct Refusal {
    int shape;
    std::string box;
    std::string text;
};

TEST(SteelSectionTest, RefusedValuesLeaveTheModelUnchanged) {
    // Mostly walls that use up the space they stand in: for the hollow rectangle 2 × 350 = 700 and
    // 2 × 250 = 500 leave no hole, and for the tube T = 500 is the whole radius.
    const std::vector<Refusal> cases = {
        {kSteelRectangle, "D", "0"},   {kSteelHollowRectangle, "T", "350"}, {kSteelHollowRectangle, "t", "250"},
        {kSteelCircle, "D", "-800"},   {kSteelI, "t", "500"},               {kSteelI, "T", "350"},
        {kSteelT, "T", "700"},         {kSteelChannel, "T", "400"},         {kSteelAngle, "t", "600"},
        {kSteelCross, "t", "500"},     {kSteelTube, "T", "500"},            {kSteelGeneralI, "Tt", "1000"},
        {kSteelGeneralI, "Tb", "960"}, {kSteelGeneralI, "t", "800"},
    };
    Model m;
    build_default_rectangle_column(m);
    // Steel is built on top of a concrete column, so the snapshot covers a model in which every
    // case has something to lose.
    build_steel_section(m, steel_section_defaults(kSteelTube));
    const std::string before = testing::snapshot(m);
    for (const Refusal& c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + " " + c.box + "=" + c.text);
        try {
            build_steel_section(m, steel_with(c.shape, {{c.box, c.text}}));
            ADD_FAILURE() << "accepted";
        } catch (const BuilderInputError& e) {
            EXPECT_EQ(e.box_name(), c.box);
        }
        EXPECT_EQ(testing::snapshot(m), before);
    }
    EXPECT_THROW(build_steel_section(m, steel_with(kSteelI, {{"angle", "x"}})), ConversionError);
    EXPECT_EQ(testing::snapshot(m), before);
}

}  // namespace
}  // namespace nuv
