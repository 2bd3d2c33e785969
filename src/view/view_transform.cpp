/*
 * Converts between section coordinates and pixels using the view offset and scale held in the
 * model. Drawing goes through fibre_to_screen(), which ends in to_pixel().
 */
#include "view/view_transform.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"

namespace nuv {

int to_pixel(double value) {
    constexpr double kLimit = 1.0e7;
    // Clamping would let NaN through, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(round_half_even(std::clamp(value, -kLimit, kLimit)));
}

Point fibre_to_screen(const Model& m, const Viewport& v, double x, double y) {
    return {to_pixel(v.width / 2.0 + (x - m.VIEW_X0) * m.VIEW_SCALE),
            to_pixel(v.height / 2.0 - (y - m.VIEW_Y0) * m.VIEW_SCALE)};
}

Point model_to_screen(const Model& m, const Viewport& v, double x, double y, double cx, double cy) {
    return fibre_to_screen(m, v, x - cx, y - cy);
}

int length_to_pixels(const Model& m, double mm) { return to_pixel(mm * m.VIEW_SCALE); }

TPOS screen_to_model(const Model& m, const Viewport& v, int x, int y) {
    // Undoes fibre_to_screen() apart from its rounding, then adds the section centre to return to
    // the model frame. VIEW_SCALE must not be zero.
    return {m.SEC_CX + (x - v.width / 2.0) / m.VIEW_SCALE + m.VIEW_X0,
            m.SEC_CY + (v.height / 2.0 - y) / m.VIEW_SCALE + m.VIEW_Y0};
}

TPOS steel_drawing_centre(const Model& m) {
    if (m.CONC_POLY.NPOINT > 0) return {m.CONC_POLY.CX, m.CONC_POLY.CY};
    return {m.STEEL_CX, m.STEEL_CY};
}

namespace {
constexpr double kZoomStep = 1.1;
}

void zoom_in(Model& m) { m.VIEW_SCALE *= kZoomStep; }
void zoom_out(Model& m) { m.VIEW_SCALE /= kZoomStep; }

}  // namespace nuv
