/*
 * Turns pointer, wheel and view button input into changes of the camera. A press stores the button
 * code and the starting position; each move then applies the distance since the last position and
 * stores the new one, so the steps add up over the drag until the button is released.
 */
#include "view/pmm_camera.h"

namespace nuv {

void pmm_button_down(PmmCamera& c, PmmPointerButton button, int x, int y) {
    switch (button) {
        case PmmPointerButton::Left:
            c.MouseButton = 1;
            c.Xcoord = x;
            c.Ycoord = y;
            break;
        case PmmPointerButton::Middle:
            c.MouseButton = 6;
            c.Xcoord = x;
            c.Ycoord = y;
            break;
        case PmmPointerButton::Right:
            c.MouseButton = 2;
            c.Zcoord = y;
            break;
    }
}

bool pmm_pointer_move(PmmCamera& c, int x, int y) {
    switch (c.MouseButton) {
        case 1:
            // Half a degree for each pixel: 20 pixels down add 10 degrees to XRot.
            c.XRot += (y - c.Ycoord) / 2.0f;
            c.YRot += (x - c.Xcoord) / 2.0f;
            c.Xcoord = x;
            c.Ycoord = y;
            return true;
        case 2:
            c.Depth -= (y - c.Zcoord) / 3.0f;
            c.Zcoord = y;
            return true;
        case 6:
            // 200 pixels move the centre by 1 unit.
            c.XCenter += (x - c.Xcoord) / 2.0f * 0.01f;
            c.YCenter += (y - c.Ycoord) / 2.0f * 0.01f;
            c.Xcoord = x;
            c.Ycoord = y;
            return true;
        default:
            return false;
    }
}

void pmm_button_up(PmmCamera& c) { c.MouseButton = 0; }

// Dividing upwards lets one notch up undo one notch down, apart from rounding.
void pmm_wheel(PmmCamera& c, bool down) {
    if (down)
        c.VIEW_SCALE3D *= 0.95;
    else
        c.VIEW_SCALE3D /= 0.95;
}

void pmm_view_button(PmmCamera& c, PmmViewButton button) {
    c.XCenter = c.YCenter = 0.0f;
    c.Depth = 1.0f;
    switch (button) {
        case PmmViewButton::FitCenter:
            // The rotation stays; only the centre and depth are reset.
            break;
        case PmmViewButton::XY:
            c.XRot = c.YRot = 0.0f;
            break;
        case PmmViewButton::XZ:
            c.XRot = -90.0f;
            c.YRot = 0.0f;
            break;
        case PmmViewButton::YZ:
            c.XRot = -90.0f;
            c.YRot = 90.0f;
            break;
    }
}

}  // namespace nuv
