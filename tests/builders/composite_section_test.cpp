/*
 * Builds composite sections into a model and checks concrete outline, bars and steel against
 * numbers worked out by hand. Each test starts from the defaults of a type, overwrites some boxes
 * if needed and calls build_composite_section. A build replaces the concrete and the bars, while
 * steel and openings from earlier builds stay when an RC type is built. A refused build has to
 * name its box and leave the model's snapshot as it was. Bars and steel sections are counted from
 * 1, polygon points from 0.
 */
#include "builders/composite_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "builders/model_snapshot.h"
#include "builders/opening_section.h"
#include "common/parse.h"

namespace nuv {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// Boxes not listed keep their defaults, so a test states just what it varies. The texts are set
// unparsed; bad values come to light in the build and not here.
CompositeSectionInput composite_with(int type, const Values& values) {
    CompositeSectionInput in = composite_section_defaults(type);
    for (auto& [name, text] : values) in.boxes.set(name, text);
    return in;
}

TEST(CompositeSectionTest, DefaultRectRcColumn) {
    Model m;
    build_composite_section(m, composite_section_defaults(kRectRcColumn));
    ASSERT_EQ(m.CONC_POLY.NPOINT, 8);
    EXPECT_DOUBLE_EQ(m.CONC_POLY.PT[0].X, -500);
    EXPECT_DOUBLE_EQ(m.CONC_POLY.PT[0].Y, -400);
    // The core follows the outline's order, up the left side first.
    EXPECT_DOUBLE_EQ(m.REBAR_POLY[1].PT[0].X, -465);
    EXPECT_DOUBLE_EQ(m.REBAR_POLY[1].PT[1].X, -465);
    EXPECT_DOUBLE_EQ(m.REBAR_POLY[1].PT[1].Y, 0);
    ASSERT_EQ(m.NBAR, 20);
    for (int i = 1; i <= 8; ++i) {
        // The four inner bars of a row cut the 930 between the corner bars into five gaps of 186.
        // The integer division gives 1, 1, 2, 2, 3, 3, 4, 4, so bars 1 and 2 share x = -279, the
        // odd one at the top and the even one at the bottom.
        const double x = -465 + 186.0 * ((i + 1) / 2);
        EXPECT_NEAR(m.BAR[i].X, x, 1e-9) << i;
        EXPECT_DOUBLE_EQ(m.BAR[i].Y, i % 2 ? 365 : -365) << i;
    }
    for (int i = 9; i <= 16; ++i) EXPECT_DOUBLE_EQ(std::fabs(m.BAR[i].X), 465) << i;
    // Side rows are divided the same way: 730 / 5 = 146, and 365 - 146 = 219 is the first bar
    // below the top corner.
    EXPECT_NEAR(m.BAR[9].Y, 219, 1e-9);
    // The corner bars come last, as 17 to 20, anticlockwise from the lower left.
    const std::vector<TPOS> corners = {{-465, -365}, {465, -365}, {465, 365}, {-465, 365}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(m.BAR[17 + i].X, corners[i].X);
        EXPECT_DOUBLE_EQ(m.BAR[17 + i].Y, corners[i].Y);
        EXPECT_DOUBLE_EQ(m.BAR[17 + i].DB, 25);
    }
    EXPECT_EQ(m.NSTEELSEC, 0);
}

TEST(CompositeSectionTest, RectCftFillsTheHollowSection) {
    Model m;
    build_composite_section(m, composite_section_defaults(kRectCft));
    EXPECT_DOUBLE_EQ(m.CONC_POLY.PT[0].X, -480);  // 960 × 750
    EXPECT_DOUBLE_EQ(m.CONC_POLY.PT[0].Y, -375);
    EXPECT_EQ(m.NBAR, 0);
    ASSERT_EQ(m.NSTEELSEC, 1);
    const TPOLYSHAPE& s = m.STEEL_SEC[1];
    ASSERT_EQ(s.NPOINT, 10);
    EXPECT_DOUBLE_EQ(s.PT[0].X, -500);  // 1000 × 800
    EXPECT_DOUBLE_EQ(s.PT[0].Y, -400);
    // Point 5 opens the inner ring, which matches the concrete: 1000 - 2 × 20 = 960 and 800 - 2 ×
    // 25 = 750. Steel and fill share this boundary without a gap or an overlap.
    EXPECT_DOUBLE_EQ(s.PT[5].X, -480);  // side walls 20
    EXPECT_DOUBLE_EQ(s.PT[5].Y, -375);  // top and bottom walls 25
    EXPECT_NEAR(s.GAREA, 1000.0 * 800 - 960.0 * 750, 1e-6);
}

TEST(CompositeSectionTest, CircCftFillsTheTube) {
    Model m;
    build_composite_section(m, composite_with(kCircCft, {{"H", "800"}, {"T1", "25"}}));
    // The concrete circle has its vertex at 0 degrees in the last place, index 23, so x there is
    // the radius 750 / 2 = 375.
    ASSERT_EQ(m.CONC_POLY.NPOINT, 24);
    EXPECT_NEAR(m.CONC_POLY.PT[23].X, 375, 1e-9);  // diameter 750
    EXPECT_EQ(m.NBAR, 0);
    const TPOLYSHAPE& s = m.STEEL_SEC[1];
    // Two rings of 24 sides, each with its first point repeated at the end: 2 × 25 points. Index
    // 25 is therefore the first point of the inner ring.
    ASSERT_EQ(s.NPOINT, 50);
    EXPECT_NEAR(s.PT[0].X, -400, 1e-9);
    EXPECT_NEAR(s.PT[25].X, -375, 1e-9);
}

TEST(CompositeSectionTest, CruciformCrossesTwoISections) {
    Model m;
    build_composite_section(m, composite_section_defaults(kRectSrcColumn));
    const TPOLYSHAPE& s = m.STEEL_SEC[1];
    ASSERT_EQ(s.NPOINT, 28);
    const double web = 20.0 * (600 - 50);
    const double two_i = 2 * (2 * 400.0 * 25 + web) - 20.0 * 20;  // the webs overlap once
    EXPECT_NEAR(s.GAREA, two_i, 1e-6);
    EXPECT_NEAR(s.CX, 0.0, 1e-9);
    EXPECT_EQ(m.NBAR, 20);
}

TEST(CompositeSectionTest, RcTypesKeepEarlierSteelAndOpenings) {
    Model m;
    build_opening(m, opening_defaults());
    build_composite_section(m, composite_section_defaults(kRectSrcBeam));
    // A copy, not a reference, because the next build works on the same model and the old shape is
    // needed for the comparison.
    const TPOLYSHAPE beam_i = m.STEEL_SEC[1];
    ASSERT_EQ(beam_i.NPOINT, 12);
    EXPECT_EQ(m.NBAR, 8);
    // Bar 8 also exists among the 20 bars of the next build, so the selection has to be emptied
    // because the bars are new, not because its number has run out of range.
    m.SEL_BAR.add(8);
    build_composite_section(m, composite_section_defaults(kRectRcColumn));
    EXPECT_EQ(m.NSTEELSEC, 1);
    EXPECT_EQ(testing::snapshot_polygon(m.STEEL_SEC[1]), testing::snapshot_polygon(beam_i));
    EXPECT_EQ(m.NOPENING, 1);
    EXPECT_EQ(m.NBAR, 20);
    EXPECT_EQ(m.SEL_BAR.count, 0);  // the picked bar went with the old bars
}

TEST(CompositeSectionTest, CircleLayoutPutsLayersInwards) {
    Model m;
    build_composite_section(m, composite_with(kCircSrcTube, {{"LX", "2"}, {"NX", "8"}}));
    // Two layers of eight. Bars 1 and 2 lie at radii 365 and 335, so the numbering changes layer
    // before it has gone round the circle, and bar 1 stands at 360 / 8 = 45 degrees.
    ASSERT_EQ(m.NBAR, 16);
    EXPECT_NEAR(std::hypot(m.BAR[1].X, m.BAR[1].Y), 365, 1e-9);
    EXPECT_NEAR(std::hypot(m.BAR[2].X, m.BAR[2].Y), 335, 1e-9);
    EXPECT_NEAR(std::atan2(m.BAR[1].Y, m.BAR[1].X), std::numbers::pi / 4, 1e-12);
    EXPECT_EQ(m.STEEL_SEC[1].NPOINT, 50);
    EXPECT_NEAR(m.STEEL_SEC[1].PT[0].X, -200, 1e-9);  // outer diameter W1
}

// One refused build: the boxes to overwrite and the box the error must name. Several values may be
// needed to reach a limit, but one box is blamed.
struct Refusal {
    int type;
    Values values;
    std::string box;
};

TEST(CompositeSectionTest, RefusedValuesLeaveTheModelUnchanged) {
    // Several values sit exactly on a limit, which is refused too: a cover of 400 is half the
    // height of 800 and leaves no core, and side walls of 500 use up the whole width of 1000.
    const std::vector<Refusal> cases = {
        {kRectRcColumn, {{"B", "0"}}, "B"},
        {kRectRcColumn, {{"c", "400"}}, "c"},
        {kRectRcColumn, {{"NX", "-1"}}, "NX"},
        {kRectRcColumn, {{"NX", "1e12"}}, "NX"},
        {kRectRcColumn, {{"LX", "40"}}, "LX"},
        {kRectRcColumn, {{"LY", "40"}}, "LY"},
        {kCircRcColumn, {{"LX", "40"}}, "LX"},
        {kRectRcColumn, {{"DC", "0"}}, "DC"},
        {kRectRcColumn, {{"DY", "0"}}, "DY"},
        {kCircRcColumn, {{"H", "-1"}}, "H"},
        {kRectRcBeam, {{"NX", "1"}}, "NX"},
        {kRectRcBeam, {{"NY", "1"}}, "NY"},
        {kRectSrcColumn, {{"H1", "300"}, {"t2", "300"}}, "t2"},
        {kRectSrcColumn, {{"T2", "300"}}, "T2"},
        {kRectSrcBeam, {{"t1", "400"}}, "t1"},
        {kRectCft, {{"T1", "400"}}, "T1"},
        {kRectCft, {{"t1", "500"}}, "t1"},
        {kRectCft, {{"c", "375"}}, "c"},
        {kCircCft, {{"T1", "400"}}, "T1"},
        {kRectSrcTube, {{"T1", "200"}}, "T1"},
    };
    Model m;
    // The starting model has concrete, bars, steel and a picked bar, so a build that changed some
    // of them before refusing would show in the snapshot.
    build_composite_section(m, composite_section_defaults(kCircSrcColumn));
    m.SEL_BAR.add(3);
    const std::string before = testing::snapshot(m);
    for (const Refusal& c : cases) {
        SCOPED_TRACE(composite_type_name(c.type) + " " + c.box);
        try {
            build_composite_section(m, composite_with(c.type, c.values));
            ADD_FAILURE() << "accepted";
        } catch (const BuilderInputError& e) {
            EXPECT_EQ(e.box_name(), c.box) << e.what();
        }
        // The snapshot is taken once before the loop, so the model must still be the first one
        // after all the cases.
        EXPECT_EQ(testing::snapshot(m), before);
    }
    // Text that is no number is reported by another exception than a number out of range, but must
    // leave the model alone just the same.
    EXPECT_THROW(build_composite_section(m, composite_with(kRectSrcBeam, {{"W1", "wide"}})), ConversionError);
    EXPECT_EQ(testing::snapshot(m), before);
}

TEST(CompositeSectionTest, RecordsHoldTheBoxesEachTypeUses) {
    // names() gives one string in box order, so these lines fix the order as well as the set.
    EXPECT_EQ(composite_section_defaults(kRectRcColumn).boxes.names(),
              "B, H, c, s, LX, NX, DX, LY, NY, DY, NC, DC");
    EXPECT_EQ(composite_section_defaults(kCircRcColumn).boxes.names(), "H, c, s, LX, NX, DX");
    EXPECT_EQ(composite_section_defaults(kRectCft).boxes.names(), "B, H, c, T1, t1");
    EXPECT_EQ(composite_section_defaults(kCircCft).boxes.names(), "H, c, T1");
    EXPECT_EQ(composite_section_defaults(kCircSrcTube).boxes.names(), "H, c, s, LX, NX, DX, W1, T1");
    const BuilderInput src = composite_section_defaults(kRectSrcColumn).boxes;
    EXPECT_EQ(src.label("W2"), "Sec Width (Steel Section 2)");
    EXPECT_EQ(src.label("c"), "Cover Thk");
}

}  // namespace
}  // namespace nuv
