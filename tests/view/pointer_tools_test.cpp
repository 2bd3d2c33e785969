/*
 * Drives the pointer tools on a bare model, without a window. Press, move and release go in as
 * pixels, and the model's mode decides whether they select, pan or add a bar. The tests then read
 * the selections, view origin, bars and mode back from the model, and the mode text, redraw flag
 * and readout from the returned outcome.
 */
#include "view/pointer_tools.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/rebar_tools.h"

namespace nuv {
namespace {

constexpr Viewport kView{800, 600};

// Scale 1 with the fibre origin at the surface centre: a bar at (x, y) sits
// at pixel (400 + x, 300 - y).
Model viewed_model() {
    Model m;
    m.VIEW_SCALE = 1.0;
    return m;
}

// Selections count from 1, so slot 0 is skipped, and only the first count entries after it are
// valid.
std::vector<int> entries(const Selection& s) { return {s.items.begin() + 1, s.items.begin() + 1 + s.count}; }

// The moves matter: a press and release without them is a click and selects nothing. Ctrl is
// passed only with the release, which is where it decides between adding and removing.
void drag(Model& m, int x0, int y0, int x1, int y1, bool ctrl = false) {
    pointer_pressed(m, MouseButton::Left, x0, y0);
    pointer_moved(m, kView, (x0 + x1) / 2, (y0 + y1) / 2);
    pointer_moved(m, kView, x1, y1);
    pointer_released(m, kView, x1, y1, ctrl);
}

TEST(PointerToolsTest, RectangleSelectsBarsInEitherDragDirection) {
    for (bool reverse : {false, true}) {
        Model m = viewed_model();
        for (double x : {-100.0, -10.0, 0.0, 10.0, 100.0}) ADD_SINGLE_REBAR(m, x, 0, 20);
        m.OPERATION = kModeSelectRebars;
        if (reverse)
            drag(m, 420, 310, 380, 290);
        else
            drag(m, 380, 290, 420, 310);
        // The bars sit at pixel columns 300, 390, 400, 410 and 500 in row 300. The rectangle spans
        // 380 to 420, so it takes 2, 3 and 4 from whichever corner the drag starts.
        EXPECT_EQ(entries(m.SEL_BAR), (std::vector<int>{2, 3, 4})) << reverse;
        EXPECT_EQ(m.OPERATION, kModeSelectRebars);
    }
}

TEST(PointerToolsTest, RectangleEdgesLeftTopInsideRightBottomOutside) {
    Model m = viewed_model();
    ADD_SINGLE_REBAR(m, 0, 0, 20);    // pixel (400, 300)
    ADD_SINGLE_REBAR(m, 10, -10, 20); // pixel (410, 310)
    m.OPERATION = kModeSelectRebars;
    // Bar 1 lies on the left and top edges and is taken, while bar 2 lies on the right and bottom
    // edges and is not. Two rectangles side by side therefore never share a bar.
    drag(m, 400, 300, 410, 310);
    EXPECT_EQ(entries(m.SEL_BAR), (std::vector<int>{1}));
}

TEST(PointerToolsTest, RepeatedDragAddsNothingTwiceAndCtrlRemovesKeepingOrder) {
    Model m = viewed_model();
    for (double x : {0.0, 50.0, 100.0, 150.0}) ADD_SINGLE_REBAR(m, x, 0, 20);
    m.OPERATION = kModeSelectRebars;
    drag(m, 540, 290, 560, 310);  // bar 4
    drag(m, 390, 290, 560, 310);  // bars 1..4, 4 already in
    // Bar 4 keeps its first place, and the new ones follow in bar order.
    EXPECT_EQ(entries(m.SEL_BAR), (std::vector<int>{4, 1, 2, 3}));
    // The bars are 50 pixels apart, so columns 440 to 460 hold only bar 2, at 450. The entries
    // after it close up.
    drag(m, 440, 290, 460, 310, true);  // Ctrl over bar 2
    EXPECT_EQ(entries(m.SEL_BAR), (std::vector<int>{4, 1, 3}));
}

TEST(PointerToolsTest, ClickWithoutMovementSelectsNothing) {
    Model m = viewed_model();
    ADD_SINGLE_REBAR(m, 0, 0, 20);
    m.OPERATION = kModeSelectRebars;
    // The click lands exactly on the bar, so only the missing movement can explain an empty
    // selection.
    pointer_pressed(m, MouseButton::Left, 400, 300);
    pointer_released(m, kView, 400, 300, false);
    EXPECT_EQ(m.SEL_BAR.count, 0);
}

TEST(PointerToolsTest, MeshRectanglePicksTriangleAndBarFibres) {
    Model m = viewed_model();
    m.FIB.resize(4);
    m.NFIB = 3;
    // Element 0 is filler, because fibres count from 1. Fibres 1, 2 and 3 fall on pixels (400,
    // 300), (600, 100) and (405, 295), and the rectangle holds the first and last.
    const double xs[] = {0, 0, 200, 5};
    for (int i = 1; i <= 3; ++i) {
        m.FIB[i].X = m.FIB[i].Y = xs[i];
        m.FIB[i].SHAPE = i == 3 ? kShapeBar : kShapeTriangle;
    }
    m.OPERATION = kModeSelectMeshes;
    drag(m, 390, 290, 410, 310);
    EXPECT_EQ(entries(m.SEL_MESH), (std::vector<int>{1, 3}));
    EXPECT_EQ(m.OPERATION, kModeSelectMeshes);
}

TEST(PointerToolsTest, RightPressResetsModeAndBothSelections) {
    for (int mode : {kModeNone, kModeMoveView, kModeSelectRebars, kModeAddRebar, kModeSelectMeshes}) {
        Model m = viewed_model();
        m.OPERATION = mode;
        m.SEL_BAR.add(1);
        m.SEL_MESH.add(2);
        // The outcome is kept from the press, which already does the reset. The release that
        // follows must add nothing to it.
        const PointerOutcome out = pointer_pressed(m, MouseButton::Right, 10, 10);
        pointer_released(m, kView, 10, 10, false);
        EXPECT_EQ(m.OPERATION, kModeNone) << mode;
        EXPECT_EQ(out.mode_text, "None");
        EXPECT_EQ(m.SEL_BAR.count + m.SEL_MESH.count, 0);
        EXPECT_EQ(m.NBAR, 0);  // a right click in mode 22 adds no bar
    }
}

TEST(PointerToolsTest, PanFollowsPointerAndMiddleButtonLeavesMoveView) {
    Model m = viewed_model();
    m.VIEW_SCALE = 0.5;
    m.OPERATION = kModeAddRebar;
    pointer_pressed(m, MouseButton::Middle, 100, 100);
    EXPECT_EQ(m.OPERATION, kModePanning);
    EXPECT_TRUE(pointer_moved(m, kView, 200, 150).redraw);
    pointer_released(m, kView, 200, 150, false);
    // The pointer went 100 right and 50 down. At scale 0.5 that is 200 and 100 model units, and
    // the origin moves against the pointer in x.
    EXPECT_DOUBLE_EQ(m.VIEW_X0, -200.0);
    EXPECT_DOUBLE_EQ(m.VIEW_Y0, 100.0);
    EXPECT_EQ(m.OPERATION, kModeMoveView);
    EXPECT_EQ(m.NBAR, 0);
    // Move view stays on after the middle button is released, so a left press starts the next pan.
    pointer_pressed(m, MouseButton::Left, 0, 0);
    EXPECT_EQ(m.OPERATION, kModePanning);
}

TEST(PointerToolsTest, AddRebarModePlacesBarsAtModelCoordinates) {
    Model m = viewed_model();
    m.VIEW_SCALE = 2.0;
    m.VIEW_X0 = 10.0;
    m.VIEW_Y0 = -5.0;
    m.SEC_CX = 100.0;
    m.SEC_CY = 50.0;
    m.OPERATION = kModeAddRebar;
    // Clicking the same pixel twice gives two bars: the tool does not look for one already there,
    // and the mode stays on for the next click.
    for (int click = 0; click < 2; ++click) {
        pointer_pressed(m, MouseButton::Left, 401, 297);
        pointer_released(m, kView, 401, 297, false);
    }
    ASSERT_EQ(m.NBAR, 2);
    // The click is 1 pixel right of the surface centre and 3 above it. At scale 2 that is 0.5 and
    // 1.5, to which the section centre and the view origin are added.
    EXPECT_DOUBLE_EQ(m.BAR[2].X, 100.0 + 0.5 + 10.0);
    EXPECT_DOUBLE_EQ(m.BAR[2].Y, 50.0 + 1.5 - 5.0);
    EXPECT_EQ(m.BAR[2].DB, 20.0);
    EXPECT_EQ(m.OPERATION, kModeAddRebar);
}

TEST(PointerToolsTest, ReadoutIsFibreFramePositionInWholeMillimetres) {
    Model m = viewed_model();
    m.VIEW_SCALE = 0.8;
    m.VIEW_X0 = 25.0;
    // (480 - 400) / 0.8 + 25 = 125 and (300 - 332) / 0.8 = -40.
    EXPECT_EQ(pointer_moved(m, kView, 480, 332).readout, "X=125.00,Y=-40.00[mm]");
    // A pixel has no model position at scale 0, so the readout is empty.
    m.VIEW_SCALE = 0.0;
    EXPECT_EQ(pointer_moved(m, kView, 480, 332).readout, "");
}

}  // namespace
}  // namespace nuv
