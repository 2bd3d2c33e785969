/*
 * Imports drawings held in a MemoryCadAutomation into a Model and checks what each object becomes.
 * The layer and the object class decide its role: polylines on known layers become outlines,
 * steel, rebar lines or openings, and circles become bars. An import replaces what earlier ones
 * brought in, except that the concrete outline stays when the pick holds no new one. A failure at
 * any automation call must leave the model untouched, which the tests prove by comparing snapshots
 * taken before and after.
 */
#include "exchange/cad_import.h"

#include <gtest/gtest.h>

#include "builders/model_snapshot.h"
#include "builders/typical_section.h"
#include "platform/memory_cad_automation.h"

namespace nuv {
namespace {

// The vertices are flat x, y pairs; the centre and diameter that follow are used by circles only.
CadObject polyline(const std::string& layer, std::vector<double> xy) { return {"AcDbPolyline", layer, xy, {}, 0}; }
CadObject circle(const std::string& layer, double x, double y, double d) { return {"AcDbCircle", layer, {}, {x, y, 0}, d}; }

// A CAD drawing with everything picked, and an earlier set left in the
// document.
MemoryCadAutomation drawing(std::vector<CadObject> objects) {
    MemoryCadAutomation cad;
    cad.drawing = std::move(objects);
    // The pick holds positions in the drawing, so this selects every object.
    for (int i = 0; i < static_cast<int>(cad.drawing.size()); ++i) cad.pick.push_back(i);
    cad.selection_sets = {{"OLD", {0}}};
    return cad;
}

TEST(CadImportTest, RectangleAndFourCircles) {
    MemoryCadAutomation cad = drawing({polyline("POLY", {-300, -400, 300, -400, 300, 400, -300, 400}),
                                       circle("0", -250, -350, 20), circle("REBAR", 250, -350, 20),
                                       circle("REBAR", 250, 350, 20), circle("REBAR", -250, 350, 20)});
    Model m;
    build_default_rectangle_column(m);
    // A nonzero count put in beforehand, so that the 0 expected below can only come from the
    // import.
    m.NFIB = 5;
    IMPORT_FROM_CAD(m, cad);
    EXPECT_EQ(cad.prompts, std::vector<std::string>{"SELECT THE PILE TEXT ... ... ..."});
    // The set named OLD is gone and only the import's own set is left in the document.
    ASSERT_EQ(cad.selection_sets.size(), 1u);
    EXPECT_EQ(cad.selection_sets[0].name, "SSET");
    // Four vertices give five points, because the first is repeated to close the outline. Points
    // count from 0, so PT[4] is that repeated corner (-300, -400), and the array has one slot more
    // than NPOINT.
    ASSERT_EQ(m.CONC_POLY.NPOINT, 5);
    EXPECT_EQ(m.CONC_POLY.PT[4].X, -300);
    EXPECT_EQ(m.CONC_POLY.PT[4].Y, -400);
    EXPECT_EQ(m.CONC_POLY.PT.size(), 6u);
    EXPECT_DOUBLE_EQ(m.CONC_POLY.CX, 0);
    EXPECT_DOUBLE_EQ(m.CONC_POLY.CY, 0);
    EXPECT_EQ(m.NFIB, 0);
    EXPECT_EQ(m.NREBARPOLY, 0);
    ASSERT_EQ(m.NBAR, 4);
    // Unlike polygon points, bars are numbered from 1.
    EXPECT_EQ(m.BAR[1].X, -250);
    EXPECT_EQ(m.BAR[4].Y, 350);
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(m.BAR[b].DB, 20);
}

TEST(CadImportTest, LayersPolygonsAndRepeatedRuns) {
    MemoryCadAutomation cad = drawing({
        polyline("poly", {0, 0, 10, 0, 10, 10}),  // other letter case: ignored
        polyline("STEEL", {0, 0, 100, 0, 100, 50, 0, 50}),
        {"AcDbLine", "STEEL", {}, {}, 0},
        polyline("REBARLINE", {-10, -10, 10, -10, 0, 10}),
        polyline("STEEL", {200, 0, 260, 0, 230, 30}),
        polyline("OPENING", {1, 1, 2, 1, 2, 2}),
        circle("0", 5, 5, 16),
        circle("0", 5, 5, 16),  // duplicates stay
    });
    Model m;
    build_default_rectangle_column(m);
    // Copied before the import, to compare with later.
    const TPOLYSHAPE outline = m.CONC_POLY;
    IMPORT_FROM_CAD(m, cad);
    const std::string first = testing::snapshot(m);
    IMPORT_FROM_CAD(m, cad);  // the set of the first run is deleted, not added twice
    EXPECT_EQ(testing::snapshot(m), first);

    EXPECT_EQ(m.CONC_POLY.NPOINT, outline.NPOINT);  // no "POLY" polyline: the outline stays
    // Three objects lie on this layer, but the line is no polyline and is passed over.
    ASSERT_EQ(m.NSTEELSEC, 2);
    EXPECT_EQ(m.STEEL_SEC[1].NPOINT, 5);
    // The rectangle measures 100 by 50, so its area is 5000 and its centre (50, 25).
    EXPECT_DOUBLE_EQ(m.STEEL_SEC[1].GAREA, 5000);
    EXPECT_DOUBLE_EQ(m.STEEL_SEC[1].CX, 50);
    EXPECT_DOUBLE_EQ(m.STEEL_SEC[1].CY, 25);
    // The triangle has base 60 and height 30, giving 900; its centre in x is (200 + 260 + 230) / 3
    // = 230.
    EXPECT_DOUBLE_EQ(m.STEEL_SEC[2].GAREA, 900);
    EXPECT_DOUBLE_EQ(m.STEEL_SEC[2].CX, 230);
    ASSERT_EQ(m.NREBARPOLY, 1);
    // Index 3 is the closing point, so it has the x of the first vertex, not the 0 of the third.
    EXPECT_EQ(m.REBAR_POLY[1].PT[3].X, -10);
    ASSERT_EQ(m.NOPENING, 1);
    EXPECT_EQ(m.OPEN_SEC[1].NPOINT, 4);
    EXPECT_EQ(m.NBAR, 2);

    // An empty pick keeps the outline and empties the rest.
    cad.pick.clear();
    IMPORT_FROM_CAD(m, cad);
    EXPECT_EQ(m.CONC_POLY.NPOINT, outline.NPOINT);
    // All four counts are sums of nonnegative numbers, so a total of 0 means each one is 0.
    EXPECT_EQ(m.NSTEELSEC + m.NREBARPOLY + m.NOPENING + m.NBAR, 0);
}

// No application, or one that raises an error at any call: the model stays
// exactly as it was.
TEST(CadImportTest, FailuresLeaveTheModelUnchanged) {
    Model m;
    build_default_rectangle_column(m);
    const std::string before = testing::snapshot(m);

    UnavailableCadAutomation none;
    try {
        IMPORT_FROM_CAD(m, none);
        ADD_FAILURE() << "not refused";
    } catch (const CadAutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("No CAD application can be reached"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("autocad.application.20"), std::string::npos) << e.what();
    }
    EXPECT_EQ(testing::snapshot(m), before);

    const std::vector<CadObject> objects = {polyline("POLY", {0, 0, 100, 0, 100, 100}), circle("0", 50, 20, 12),
                                            polyline("STEEL", {10, 10, 20, 10, 20, 20})};
    // A first run that succeeds shows how many automation calls an import makes; the loop below
    // then lets each of them fail once.
    MemoryCadAutomation counting = drawing(objects);
    // The counting run imports into a copy, since m must stay as the snapshot recorded it.
    Model counted = m;
    IMPORT_FROM_CAD(counted, counting);
    // Guards the loop: with hardly any calls counted it would pass without testing much.
    ASSERT_GT(counting.calls, 10);
    for (int call = 0; call < counting.calls; ++call) {
        // Built anew each time, because an import changes the selection sets and the call count.
        MemoryCadAutomation cad = drawing(objects);
        cad.fail_at_call = call;
        EXPECT_THROW(IMPORT_FROM_CAD(m, cad), CadAutomationError) << call;
        EXPECT_EQ(testing::snapshot(m), before) << call;
    }
    MemoryCadAutomation other = drawing(objects);
    // An application is running, but under another program id than the one the import asks for, so
    // it counts as not reachable.
    other.running_prog_id = "autocad.application.24";
    EXPECT_THROW(IMPORT_FROM_CAD(m, other), CadAutomationError);
    EXPECT_EQ(testing::snapshot(m), before);
}

}  // namespace
}  // namespace nuv
