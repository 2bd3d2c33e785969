#pragma once
// What the pointer does on the drawing surface in each mode: panning,
// rubber-band selection of bars and fibres, placing single bars and the
// coordinate read-out. The window turns the outcome into a repaint and
// status texts.

#include <string>

#include "model/model.h"
#include "view/view_transform.h"

namespace nuv {

// Pointer modes (OPERATION).
enum PointerMode : int {
    kModeNone = 0,
    kModePanning = 1,
    kModeMoveView = 2,
    kModeSelectRebars = 12,
    kModeDraggingRebars = 13,
    kModeAddRebar = 22,
    kModeSelectMeshes = 32,
    kModeDraggingMeshes = 33,
};

enum class MouseButton { Left, Right, Middle };

inline constexpr double kPointerBarDiameter = 20.0;

struct PointerOutcome {
    bool redraw = false;       // the section must be repainted
    std::string mode_text;     // new text of the mode panel; empty: unchanged
    std::string readout;       // new pointer read-out; empty: unchanged
};

// True while a selection rectangle (DRAG_X0, DRAG_Y0)-(DRAG_X1, DRAG_Y1) is
// being dragged.
bool rubber_band_active(const Model& m);

PointerOutcome pointer_pressed(Model& m, MouseButton button, int x, int y);
PointerOutcome pointer_moved(Model& m, const Viewport& v, int x, int y);
PointerOutcome pointer_released(Model& m, const Viewport& v, int x, int y, bool ctrl);

// The read-out text for a pixel: the fibre-frame position rounded to whole
// millimetres ("X=125.00,Y=-40.00[mm]").
std::string pointer_readout(const Model& m, const Viewport& v, int x, int y);

}  // namespace nuv
