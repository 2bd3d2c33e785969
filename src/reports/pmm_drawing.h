#pragma once
// The PMM scene drawn on the immediate-mode 3-D interface: the set-up of the
// view, and the drawing every view change repeats.

#include <array>

#include "platform/gl11.h"
#include "reports/pmm_scene.h"
#include "view/pmm_camera.h"

namespace nuv {

// The window's boxes that shape the picture.
struct PmmDrawSettings {
    double USER_SCALE_X = 1.0, USER_SCALE_Y = 1.0, USER_SCALE_Z = 1.0;  // group "View Scale"
    bool auto_scale = true;   // "Auto Scale 3 Dimension": else the entered factors apply
    bool show_loads = true;   // "PMM Load Comb": the load points
};

// The factors of the three axes (X, Y, Z) every drawn coordinate is
// multiplied by, with VIEW_SCALE3D: the automatic ones or the entered ones.
using PmmAxisFactors = std::array<double, 3>;
PmmAxisFactors pmm_axis_factors(const PmmScene& scene, const PmmDrawSettings& settings);

// White background, smooth shading, depth test GL_LESS.
void INIT_PMM_SCENE(Gl11& gl);

// The green square at the origin, the surface lines, the reference frame
// and (when shown) the load points, under the camera's translation and
// rotations; then Depth goes back to 0 and the buffers are swapped. An
// orthographic projection spans −1..1 across the view and deep enough for
// the whole scene, so no rotation or depth step clips it away.
void DRAW_PMM_SCENE(Gl11& gl, const PmmScene& scene, PmmCamera& camera, const PmmDrawSettings& settings);

// The overall factor that fits the whole scene (frame, surface and shown
// load points) inside the view for any rotation: 0.9 of the half-width.
double fitting_view_scale(const PmmScene& scene, const PmmDrawSettings& settings);

}  // namespace nuv
