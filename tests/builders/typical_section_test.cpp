/*
 * Builds the typical concrete sections and checks outline, core polygon and bars, with positions
 * worked out from the boxes. A build makes the whole section anew: it sets the centroid, drops the
 * fibres of an earlier mesh and turns everything about the origin if an angle is given. Bars are
 * numbered from 1 row by row, and that order is checked along with the places. Input that cannot
 * be built ends in an exception before the model is touched.
 */
#include "builders/typical_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "builders/model_snapshot.h"
#include "common/parse.h"

namespace nuv {
namespace {

constexpr double kTol = 0.005;  // positions are given to 0.01 mm

struct BarAt {
    double x, y, db;
};

// Compares the bars in order, so a right set in another numbering fails. The vector must have one
// entry more than there are bars, because BAR[0] is unused.
void expect_bars(const Model& m, const std::vector<BarAt>& want) {
    // A failed ASSERT leaves just this helper, but it does so before the loop could read bars that
    // are not there.
    ASSERT_EQ(m.NBAR, static_cast<int>(want.size()));
    ASSERT_EQ(m.BAR.size(), want.size() + 1);
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("bar " + std::to_string(i + 1));
        EXPECT_NEAR(m.BAR[i + 1].X, want[i].x, kTol);
        EXPECT_NEAR(m.BAR[i + 1].Y, want[i].y, kTol);
        EXPECT_NEAR(m.BAR[i + 1].DB, want[i].db, 1e-12);
    }
}

// A name the shape does not have makes set() throw, so a mistyped box cannot quietly leave a
// default in place.
TypicalSectionInput shape_with(int shape, std::vector<std::pair<std::string, std::string>> values) {
    TypicalSectionInput in = typical_section_defaults(shape);
    for (auto& [name, text] : values) in.boxes.set(name, text);
    return in;
}

TEST(TypicalSectionTest, DefaultRectangleColumn) {
    Model m;
    m.NFIB = 7;  // fibres of an earlier mesh go with the old section
    build_default_rectangle_column(m);
    ASSERT_EQ(m.CONC_POLY.NPOINT, 8);
    const std::vector<TPOS> outline = {{-400, -500}, {-400, 0}, {-400, 500}, {0, 500},
                                       {400, 500},   {400, 0},  {400, -500}, {0, -500}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(m.CONC_POLY.PT[i].X, outline[i].X);
        EXPECT_DOUBLE_EQ(m.CONC_POLY.PT[i].Y, outline[i].Y);
    }
    ASSERT_EQ(m.NREBARPOLY, 1);
    ASSERT_EQ(m.REBAR_POLY[1].NPOINT, 8);
    // 400 - 35 = 365 and 500 - 35 = 465: core and bar centres lie 35 inside the outline.
    EXPECT_DOUBLE_EQ(m.REBAR_POLY[1].PT[0].X, -365);
    EXPECT_DOUBLE_EQ(m.REBAR_POLY[1].PT[1].Y, -465);  // the core runs along the bottom first
    // Two inner bars cut the 730 between the corners into three gaps of 243.33, which gives x =
    // -365 + 243.33 = -121.67. On the sides 930 / 3 = 310 gives y = 465 - 310 = 155. The left side
    // is counted from the top and the right side from the bottom, so the two bars of a pair lie
    // diagonally opposite.
    expect_bars(m, {{-121.67, 465, 25}, {-121.67, -465, 25}, {121.67, 465, 25}, {121.67, -465, 25},
                    {-365, 155, 25},    {365, -155, 25},     {-365, -155, 25},  {365, 155, 25},
                    {-365, -465, 25},   {365, -465, 25},     {365, 465, 25},    {-365, 465, 25}});
    EXPECT_NEAR(m.CONC_POLY.CX, 0.0, 1e-9);
    EXPECT_NEAR(m.SEC_CY, 0.0, 1e-9);
    EXPECT_EQ(m.NFIB, 0);
    EXPECT_EQ(m.VIEW_SCALE, 1.0);
}

TEST(TypicalSectionTest, CornerBundleOfFourBarsIsOneBarOfTwiceTheDiameter) {
    Model m;
    build_typical_section(m, shape_with(kRectangleColumn, {{"C3", "4"}}));
    // Bars 9 to 12 are the corners. Four bars of 25 have the area of one of 25 × √4 = 50, so the
    // bundle keeps its steel area while the bar count stays at 12.
    for (int i = 9; i <= 12; ++i) EXPECT_DOUBLE_EQ(m.BAR[i].DB, 50.0);
}

TEST(TypicalSectionTest, MoreLayersStepInwardsByTheRowSpacer) {
    Model m;
    // The second layer lies at 465 - 40 = 425. It keeps the x positions of the first and is
    // numbered after it, and with C2 = 0 there are no side bars in between.
    build_typical_section(m, shape_with(kRectangleColumn, {{"L1", "2"}, {"C2", "0"}, {"s", "40"}}));
    // 2 layers × 2 bars in pairs, then the corners.
    expect_bars(m, {{-121.67, 465, 25}, {-121.67, -465, 25}, {121.67, 465, 25}, {121.67, -465, 25},
                    {-121.67, 425, 25}, {-121.67, -425, 25}, {121.67, 425, 25}, {121.67, -425, 25},
                    {-365, -465, 25}, {365, -465, 25}, {365, 465, 25}, {-365, 465, 25}});
}

TEST(TypicalSectionTest, DefaultBeamRunsCornerToCorner) {
    Model m;
    build_typical_section(m, typical_section_defaults(kRectangleBeam));
    // Unlike a column's, a beam's rows include the corners, so there are no separate corner bars.
    // The bottom row comes first, then the top, then the sides, where one bar sits in the middle
    // of the height.
    expect_bars(m, {{-365, -465, 25}, {365, -465, 25}, {-365, 465, 25}, {365, 465, 25}, {-365, 0, 25}, {365, 0, 25}});
    // A side row of no bars needs no diameter.
    build_typical_section(m, shape_with(kRectangleBeam, {{"C3", "0"}, {"phi3", "0"}}));
    EXPECT_EQ(m.NBAR, 4);
}

TEST(TypicalSectionTest, DefaultCircle) {
    Model m;
    build_typical_section(m, typical_section_defaults(kCircularColumn));
    ASSERT_EQ(m.CONC_POLY.NPOINT, 24);
    EXPECT_NEAR(m.CONC_POLY.PT[0].X, 400 * std::cos(std::numbers::pi / 12), 1e-9);  // 15°, not 0°
    EXPECT_NEAR(m.CONC_POLY.PT[0].Y, 400 * std::sin(std::numbers::pi / 12), 1e-9);
    EXPECT_NEAR(m.CONC_POLY.PT[23].X, 400, 1e-9);
    ASSERT_EQ(m.REBAR_POLY[1].NPOINT, 24);
    // The core's first vertex is at 0 degrees while the outline's is at 15, so equal indices on
    // the two polygons do not lie on the same ray.
    EXPECT_DOUBLE_EQ(m.REBAR_POLY[1].PT[0].X, 365);
    EXPECT_NEAR(m.REBAR_POLY[1].PT[24].X, 365, 1e-9);  // the spare repeats the first vertex
    ASSERT_EQ(m.NBAR, 12);
    // Twelve bars are 30 degrees apart; the first stands one step past 0 and the last closes the
    // circle at 360.
    EXPECT_NEAR(m.BAR[1].X, 365 * std::cos(std::numbers::pi / 6), 1e-9);
    EXPECT_NEAR(m.BAR[1].Y, 365 * std::sin(std::numbers::pi / 6), 1e-9);
    EXPECT_NEAR(m.BAR[12].X, 365, 1e-9);
    EXPECT_NEAR(m.BAR[12].Y, 0, 1e-9);
}

TEST(TypicalSectionTest, CircleMeshNumSetsTheVertexCount) {
    Model m;
    build_typical_section(m, shape_with(kCircularColumn, {{"n", "36"}}));
    EXPECT_EQ(m.CONC_POLY.NPOINT, 36);
    EXPECT_EQ(m.REBAR_POLY[1].NPOINT, 36);
    // With 36 vertices the step is 10 degrees, π / 18, and vertex 0 stands one step up.
    EXPECT_NEAR(m.CONC_POLY.PT[0].Y, 400 * std::sin(std::numbers::pi / 18), 1e-9);
}

TEST(TypicalSectionTest, DefaultTSectionHasABarOnEachCoreVertex) {
    Model m;
    build_typical_section(m, typical_section_defaults(4));
    ASSERT_EQ(m.NBAR, 8);
    for (int i = 0; i < 8; ++i) {
        // Compared without a tolerance: a bar must have exactly the coordinates of its core
        // vertex.
        EXPECT_EQ(m.BAR[i + 1].X, m.REBAR_POLY[1].PT[i].X);
        EXPECT_EQ(m.BAR[i + 1].Y, m.REBAR_POLY[1].PT[i].Y);
        EXPECT_EQ(m.BAR[i + 1].DB, 25.0);
    }
    EXPECT_DOUBLE_EQ(m.BAR[1].X, -65);
    EXPECT_DOUBLE_EQ(m.BAR[1].Y, -465);
}

// What a curved shape should give for some box values. The first vertex is enough to show where
// the flat parts begin.
struct CurvedCase {
    int shape;
    std::vector<std::pair<std::string, std::string>> values;
    int outline_points;
    TPOS first;
    int core_points;
};

TEST(TypicalSectionTest, CurvedShapesVertexCountsAndFirstVertices) {
    // The shapes are paired with their limits. A stadium as deep as it is wide has no straight
    // sides, so its first vertex moves from (-300, -300) up to (-300, 0). The rounded rectangle
    // without flats does the same from (-500, -700) to (-500, 0). The vertex counts stay at 28 and
    // 32.
    const std::vector<CurvedCase> cases = {
        {8, {}, 24, {300, 0}, 12},                      // ellipse
        {13, {}, 28, {-300, -300}, 28},                 // stadium
        {13, {{"D", "600"}}, 28, {-300, 0}, 28},        // stadium that is a circle
        {14, {}, 32, {-500, -700}, 32},                 // rounded rectangle
        {14, {{"d", "0"}, {"w", "0"}}, 32, {-500, 0}, 32},  // no flats: an ellipse
    };
    for (const CurvedCase& c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape));
        Model m;
        build_typical_section(m, shape_with(c.shape, c.values));
        ASSERT_EQ(m.CONC_POLY.NPOINT, c.outline_points);
        EXPECT_NEAR(m.CONC_POLY.PT[0].X, c.first.X, 1e-9);
        EXPECT_NEAR(m.CONC_POLY.PT[0].Y, c.first.Y, 1e-9);
        EXPECT_EQ(m.REBAR_POLY[1].NPOINT, c.core_points);
        // As with the T section, there is one bar for each core vertex.
        EXPECT_EQ(m.NBAR, c.core_points);
        // All these shapes are symmetric about both axes, so a vertex out of place would pull the
        // centroid off the origin.
        EXPECT_NEAR(m.CONC_POLY.CX, 0.0, 1e-9);
        EXPECT_NEAR(m.CONC_POLY.CY, 0.0, 1e-9);
    }
}

TEST(TypicalSectionTest, StadiumOfEqualDepthAndWidthHasItsSidePointsOnTheCircle) {
    Model m;
    build_typical_section(m, shape_with(13, {{"D", "600"}}));
    // Takes in the points that lie on the straight sides of a deeper stadium; with no straight
    // part left they too must be 300 from the centre.
    for (int i = 0; i < 28; ++i)
        EXPECT_NEAR(std::hypot(m.CONC_POLY.PT[i].X, m.CONC_POLY.PT[i].Y), 300, 1e-9) << i;
}

TEST(TypicalSectionTest, ISectionIgnoresTheWebThicknessBox) {
    Model a, b;
    build_typical_section(a, typical_section_defaults(3));
    build_typical_section(b, shape_with(3, {{"t", "80"}}));
    ASSERT_EQ(a.CONC_POLY.NPOINT, 12);
    // The whole snapshots are compared, so t may not have an effect on the core or the bars
    // either.
    EXPECT_EQ(testing::snapshot(a), testing::snapshot(b));
    EXPECT_DOUBLE_EQ(a.CONC_POLY.PT[3].X, 100);  // web T/2 = 100
}

TEST(TypicalSectionTest, ChannelCentroidLiesLeftOfTheOrigin) {
    Model m;
    build_typical_section(m, typical_section_defaults(5));
    // Web 200 × 1000 centred at x = -400, flanges 800 × 200 centred at x = 100.
    const double expected = (200.0 * 1000 * -400 + 2 * 800.0 * 200 * 100) / (200.0 * 1000 + 2 * 800.0 * 200);
    EXPECT_NEAR(m.CONC_POLY.CX, expected, 1e-9);
    EXPECT_LT(m.CONC_POLY.CX, 0.0);
    // Exact, because with concrete alone the section takes over the centroid of its outline.
    EXPECT_EQ(m.SEC_CX, m.CONC_POLY.CX);
}

TEST(TypicalSectionTest, RotationTurnsEverythingAboutTheOrigin) {
    Model plain, turned;
    build_default_rectangle_column(plain);
    build_typical_section(turned, shape_with(kRectangleColumn, {{"angle", "90"}}));
    // Clockwise by 90° with y up: (x, y) -> (y, -x).
    for (int i = 1; i <= 12; ++i) {
        // Bar 1 goes from (-121.67, 465) to (465, 121.67). Bars, outline and core must turn
        // together, or bars would end up outside their concrete.
        EXPECT_NEAR(turned.BAR[i].X, plain.BAR[i].Y, 1e-9);
        EXPECT_NEAR(turned.BAR[i].Y, -plain.BAR[i].X, 1e-9);
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(turned.CONC_POLY.PT[i].X, plain.CONC_POLY.PT[i].Y, 1e-9);
        EXPECT_NEAR(turned.REBAR_POLY[1].PT[i].Y, -plain.REBAR_POLY[1].PT[i].X, 1e-9);
    }
}

// The shape, the box to spoil and the text to put in it; the same box must be named by the error.
struct Refusal {
    int shape;
    std::string box;
    std::string text;
};

TEST(TypicalSectionTest, RefusedValuesLeaveTheModelUnchanged) {
    // Many rows sit on a limit: d1 = 400 is half of the width 800, and n = 2 makes no polygon. A
    // beam row needs two bars to reach both corners. For the layers the step counts: 40 layers are
    // 39 steps of 40, or 1560, far past the 465 to the centre, and 16 side layers need 600 where
    // there are 365.
    const std::vector<Refusal> cases = {
        {0, "B", "0"},      {0, "H", "-5"},    {0, "d1", "400"},  {0, "d1", "-1"},  {0, "C1", "-1"},
        {0, "L2", "-2"},    {0, "phi1", "0"},  {0, "phi3", "0"},  {0, "s", "-1"},   {1, "C1", "1"},
        {1, "C2", "1"},     {1, "phi3", "0"},  {2, "n", "2"},     {2, "d1", "400"}, {3, "T", "500"},
        {3, "d1", "100"},   {4, "t", "1000"},  {4, "d1", "100"},  {5, "T", "500"},  {6, "T", "1000"},
        {7, "Wb", "0"},     {7, "d1", "200"},  {8, "d1", "300"},  {9, "Tb", "1800"}, {9, "t", "1200"},
        {10, "tt", "1000"}, {11, "tb", "1200"}, {12, "tb", "800"}, {12, "d1", "75"}, {13, "W", "1300"},
        {14, "d", "1600"},  {14, "w", "-1"},   {14, "d1", "100"}, {4, "db", "0"},
        // Counts that are not whole or absurdly large name their box.
        {0, "C1", "2.5"},   {0, "C1", "1e12"}, {0, "L1", "1001"},
        // Layers stepping past the centre (s = 40 by default).
        {0, "L1", "40"},    {0, "L2", "16"},   {1, "L2", "30"},   {2, "L1", "30"},
    };
    Model m;
    build_typical_section(m, typical_section_defaults(9));
    // Set by hand because a build that succeeds resets it to 0; a refused one must not have come
    // that far.
    m.NFIB = 3;
    const std::string before = testing::snapshot(m);
    for (const Refusal& c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + " " + c.box + "=" + c.text);
        TypicalSectionInput in = shape_with(c.shape, {{c.box, c.text}});
        try {
            build_typical_section(m, in);
            ADD_FAILURE() << "accepted";
        } catch (const BuilderInputError& e) {
            EXPECT_EQ(e.box_name(), c.box);
            // The message has to contain the caption, which is what the user sees beside the box,
            // and not just the short name.
            EXPECT_NE(std::string(e.what()).find(in.boxes.box(c.box).caption), std::string::npos) << e.what();
        }
        EXPECT_EQ(testing::snapshot(m), before);
    }
}

TEST(TypicalSectionTest, TextThatIsNotANumberStopsBeforeTheModelChanges) {
    Model m;
    build_default_rectangle_column(m);
    const std::string before = testing::snapshot(m);
    // The boxes are spread over dimensions, bars and angle, so the text of each has to be read
    // before the first change to the model.
    for (const char* box : {"H", "phi3", "angle", "db"}) {
        EXPECT_THROW(build_typical_section(m, shape_with(kRectangleColumn, {{box, "abc"}})), ConversionError) << box;
        EXPECT_EQ(testing::snapshot(m), before);
    }
    // Shape numbers run from 0 to 14, so 15 is the first one past the end.
    EXPECT_THROW(typical_section_defaults(15), BuilderInputError);
}

TEST(TypicalSectionTest, RecordsNameTheBoxesByTheirLetters) {
    const TypicalSectionInput col = typical_section_defaults(kRectangleColumn);
    EXPECT_EQ(col.boxes.names(), "B, H, d1, n, db, angle, s, L1, C1, phi1, L2, C2, phi2, C3, phi3");
    EXPECT_EQ(col.boxes.label("C1"), "Number (X-Dir Rebar)");
    EXPECT_EQ(col.boxes.label("B"), "Section Dim B");
    EXPECT_EQ(typical_section_defaults(12).boxes.names(), "D, Wt, Wb, Tt, Tb, tt, tb, d1, db, angle");
    EXPECT_EQ(typical_section_defaults(kCircularColumn).boxes.text("C1"), "12");
    EXPECT_EQ(typical_shape_name(1), "Rectangel Beam");
    TypicalSectionInput in = col;
    // An unknown name is a mistake in the calling code and not in the user's input, so it is
    // reported by a standard exception and not by BuilderInputError.
    EXPECT_THROW(in.boxes.set("Q", "1"), std::invalid_argument);
}

}  // namespace
}  // namespace nuv
