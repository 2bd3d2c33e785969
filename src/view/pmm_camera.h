#pragma once
// The camera of the PMM surface view and how the pointer, the wheel and the
// view buttons change it. Each change is followed by a drawing, except
// releasing a button.

namespace nuv {

struct PmmCamera {
    float XRot = 0.0f, YRot = 0.0f;         // degrees
    float XCenter = 0.0f, YCenter = 0.0f;   // translation in view units
    float Depth = -3.0f;                    // along the viewing axis, for the next drawing only
    int Xcoord = 0, Ycoord = 0, Zcoord = 0; // last pointer position
    int MouseButton = 0;                    // 0 none, 1 rotate, 2 depth, 6 pan
    double VIEW_SCALE3D = 0.0001;           // overall drawing factor, reset by "Draw"
};

enum class PmmPointerButton { Left, Middle, Right };

// "Fit Center" and the three view buttons.
enum class PmmViewButton { FitCenter, XY, XZ, YZ };

void pmm_button_down(PmmCamera& c, PmmPointerButton button, int x, int y);
// True when a held button changed the camera (a drawing follows).
bool pmm_pointer_move(PmmCamera& c, int x, int y);
void pmm_button_up(PmmCamera& c);
// Wheel down shrinks the view by 0.95, wheel up enlarges it.
void pmm_wheel(PmmCamera& c, bool down);
void pmm_view_button(PmmCamera& c, PmmViewButton button);

}  // namespace nuv
