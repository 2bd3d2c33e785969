/*
 * Keeps the pointer's mode in OPERATION and acts on it at press, move and release. A press turns a
 * select mode into its dragging mode and the view-moving mode into panning; moves then stretch the
 * rectangle or shift the view, and the release picks what lies inside or leaves the dragging mode.
 * Each handler stores the pointer position last, because panning needs the previous one.
 */
#include "view/pointer_tools.h"

#include <algorithm>

#include "common/format.h"
#include "model/rebar_tools.h"

namespace nuv {

namespace {

struct Rect {
    int left, top, right, bottom;
    // Left and top edges inside, right and bottom edges outside.
    bool contains(const Point& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// Puts the corners in order, so a drag in either direction gives left <= right and top <= bottom.
Rect drag_rect(const Model& m) {
    return {std::min(m.DRAG_X0, m.DRAG_X1), std::min(m.DRAG_Y0, m.DRAG_Y1), std::max(m.DRAG_X0, m.DRAG_X1),
            std::max(m.DRAG_Y0, m.DRAG_Y1)};
}

void pick(Selection& selection, int index, bool ctrl) {
    if (ctrl)
        selection.remove(index);
    else
        selection.add(index);
}

void pick_bars(Model& m, const Viewport& v, bool ctrl) {
    // A press without movement leaves an empty rectangle, since the right and bottom edges are
    // outside, and picks nothing.
    const Rect r = drag_rect(m);
    for (int i = 1; i <= m.NBAR; ++i)
        if (r.contains(model_to_screen(m, v, m.BAR[i].X, m.BAR[i].Y, m.SEC_CX, m.SEC_CY))) pick(m.SEL_BAR, i, ctrl);
}

void pick_fibres(Model& m, const Viewport& v, bool ctrl) {
    const Rect r = drag_rect(m);
    for (int i = 1; i <= m.NFIB; ++i)
        if (r.contains(fibre_to_screen(m, v, m.FIB[i].X, m.FIB[i].Y))) pick(m.SEL_MESH, i, ctrl);
}

}  // namespace

bool rubber_band_active(const Model& m) {
    return m.OPERATION == kModeDraggingRebars || m.OPERATION == kModeDraggingMeshes;
}

PointerOutcome pointer_pressed(Model& m, MouseButton button, int x, int y) {
    PointerOutcome out;
    if (m.OPERATION == kModeMoveView) m.OPERATION = kModePanning;
    if (button == MouseButton::Middle) m.OPERATION = kModePanning;
    // Handled ahead of the select test below, so a right press cannot start a drag.
    if (button == MouseButton::Right) {
        m.OPERATION = kModeNone;
        m.SEL_BAR.clear();
        m.SEL_MESH.clear();
        out.mode_text = "None";
    }
    if (m.OPERATION == kModeSelectRebars || m.OPERATION == kModeSelectMeshes) {
        m.DRAG_X0 = m.DRAG_X1 = x;
        m.DRAG_Y0 = m.DRAG_Y1 = y;
        // Relies on each dragging mode being numbered one above its select mode.
        m.OPERATION += 1;
    }
    m.MOUSE_X = x;
    m.MOUSE_Y = y;
    return out;
}

std::string pointer_readout(const Model& m, const Viewport& v, int x, int y) {
    // Rounded to whole millimetres, so the two decimals shown are zeros; at scale 0.5, 100 pixels
    // right of the middle is 200 mm from VIEW_X0.
    const double mx = static_cast<double>(round_half_even((x - v.width / 2.0) / m.VIEW_SCALE + m.VIEW_X0));
    const double my = static_cast<double>(round_half_even((v.height / 2.0 - y) / m.VIEW_SCALE + m.VIEW_Y0));
    return "X=" + format_fixed(mx, 2) + ",Y=" + format_fixed(my, 2) + "[mm]";
}

PointerOutcome pointer_moved(Model& m, const Viewport& v, int x, int y) {
    PointerOutcome out;
    if (m.VIEW_SCALE != 0.0) {
        out.readout = pointer_readout(m, v, x, y);
        if (m.OPERATION == kModePanning) {
            // At scale 0.5 a move of 10 pixels right lowers VIEW_X0 by 20, so the section follows
            // the pointer; y has the other sign because the screen's y points down.
            m.VIEW_X0 -= (x - m.MOUSE_X) / m.VIEW_SCALE;
            m.VIEW_Y0 += (y - m.MOUSE_Y) / m.VIEW_SCALE;
            out.redraw = true;
        }
    }
    if (rubber_band_active(m)) {
        m.DRAG_X1 = x;
        m.DRAG_Y1 = y;
    }
    m.MOUSE_X = x;
    m.MOUSE_Y = y;
    return out;
}

PointerOutcome pointer_released(Model& m, const Viewport& v, int x, int y, bool ctrl) {
    PointerOutcome out;
    if (m.OPERATION == kModePanning) {
        m.OPERATION = kModeMoveView;
    } else if (m.OPERATION == kModeDraggingRebars) {
        pick_bars(m, v, ctrl);
        m.OPERATION = kModeSelectRebars;
    } else if (m.OPERATION == kModeDraggingMeshes) {
        pick_fibres(m, v, ctrl);
        m.OPERATION = kModeSelectMeshes;
    } else if (m.OPERATION == kModeAddRebar && m.VIEW_SCALE != 0.0) {
        const TPOS p = screen_to_model(m, v, x, y);
        ADD_SINGLE_REBAR(m, p.X, p.Y, kPointerBarDiameter);
    }
    out.redraw = true;
    m.MOUSE_X = x;
    m.MOUSE_Y = y;
    return out;
}

}  // namespace nuv
