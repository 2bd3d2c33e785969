/*
 * Draws the PMM scene in immediate mode and works out how large it may be shown. Coordinates of
 * the surface, frame and loads are multiplied by a per-axis factor and by the camera's overall
 * scale before the rotations apply. The farthest point under those factors sets both the depth
 * range of the projection and the fitting scale. INIT_PMM_SCENE has to run on the interface first,
 * since drawing relies on its clear values and depth test.
 */
#include "reports/pmm_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nuv {

namespace {

// The farthest drawn point from the origin at an overall factor of 1,
// ignoring points that cannot be drawn.
double scene_radius(const PmmScene& sc, const PmmAxisFactors& f, bool with_loads) {
    // Rotation about the origin keeps distances, so this one radius holds for every view angle. A
    // scene with all points at the origin gives 0.
    double r = 0.0;
    auto widen = [&](const pmm::TPMMNODE& p) {
        const double d = std::hypot(f[0] * p.X, f[1] * p.Y, f[2] * p.Z);
        if (std::isfinite(d)) r = std::max(r, d);
    };
    for (int i = 1; i <= sc.NPMMNODE; ++i) widen(sc.PMM_NODE[i]);
    for (int i = 1; i <= 30; ++i) widen(sc.FRAME_NODE[i]);
    if (with_loads)
        for (int i = 1; i <= sc.NLOADNODE; ++i) widen(sc.LOAD_NODE[i]);
    return r;
}

// Multiplies in double and narrows to float last. It keeps a reference to the interface, so it
// must not outlive it.
class ScaledVertices {
public:
    ScaledVertices(Gl11& gl, const PmmAxisFactors& f, double scale) : gl_(gl), f_(f), scale_(scale) {}
    void operator()(const pmm::TPMMNODE& p) const {
        gl_.vertex3f(static_cast<float>(scale_ * f_[0] * p.X), static_cast<float>(scale_ * f_[1] * p.Y),
                     static_cast<float>(scale_ * f_[2] * p.Z));
    }

private:
    Gl11& gl_;
    PmmAxisFactors f_;
    double scale_;
};

}  // namespace

PmmAxisFactors pmm_axis_factors(const PmmScene& sc, const PmmDrawSettings& s) {
    if (s.auto_scale) return {sc.AUTO_SCALE_X, sc.AUTO_SCALE_Y, sc.AUTO_SCALE_Z};
    return {s.USER_SCALE_X, s.USER_SCALE_Y, s.USER_SCALE_Z};
}

void INIT_PMM_SCENE(Gl11& gl) {
    gl.clear_color(1.0f, 1.0f, 1.0f, 1.0f);
    gl.smooth_shading();
    gl.clear_depth(1.0);
    gl.depth_test_less();
    gl.perspective_hint_nicest();
}

void DRAW_PMM_SCENE(Gl11& gl, const PmmScene& sc, PmmCamera& camera, const PmmDrawSettings& settings) {
    const PmmAxisFactors f = pmm_axis_factors(sc, settings);
    const double scale = camera.VIEW_SCALE3D;
    const double h = 0.5 * scale;
    // The green square has half side h, so its corners lie h·√2 from the origin and may reach
    // farther than the scene itself.
    const double reach = std::max(scale * scene_radius(sc, f, settings.show_loads), h * std::sqrt(2.0));
    // The Depth shift moves the scene along the viewing axis, so its size is added; the extra 1
    // keeps the range from collapsing when reach is 0. A reach of 0.9 with no shift gives −1.9 to
    // 1.9.
    const double deep = (std::isfinite(reach) ? reach : 0.0) + std::fabs(camera.Depth) + 1.0;

    gl.clear(true, true);
    gl.matrix_mode(Gl11::MatrixMode::Projection);
    gl.load_identity();
    gl.ortho(-1.0, 1.0, -1.0, 1.0, -deep, deep);
    gl.matrix_mode(Gl11::MatrixMode::ModelView);
    gl.load_identity();
    // The calls apply to a vertex in reverse: turn about Z, then about X, then move. The axis
    // labels build the same product, so a change here must be made there too.
    gl.translate(camera.XCenter, -camera.YCenter, camera.Depth);
    gl.rotate(camera.XRot, 1.0f, 0.0f, 0.0f);
    gl.rotate(-camera.YRot, 0.0f, 0.0f, 1.0f);
    // Depth counts for one drawing only. It is cleared after both the depth range and the
    // translation have used it.
    camera.Depth = 0.0f;

    gl.color3f(0.0f, 1.0f, 0.0f);
    gl.begin(Gl11::Primitive::Quads);
    const float hf = static_cast<float>(h);
    gl.vertex3f(-hf, -hf, 0.0f);
    gl.vertex3f(hf, -hf, 0.0f);
    gl.vertex3f(hf, hf, 0.0f);
    gl.vertex3f(-hf, hf, 0.0f);
    gl.end();

    const ScaledVertices vertex(gl, f, scale);
    gl.line_width(1.0f);
    gl.begin(Gl11::Primitive::Lines);
    for (int i = 1; i <= sc.NPMMLINE; ++i) {
        const pmm::TFRAME& l = sc.PMM_LINE[i];
        if (l.CL == pmm::kMeridianSegment)
            gl.color3f(0.756f, 0.756f, 0.756f);
        else
            gl.color3f(0.0f, 0.0f, 1.0f);
        // Line ends are node numbers, so nodes and lines must come from a surface with the same n.
        vertex(sc.PMM_NODE[l.I]);
        vertex(sc.PMM_NODE[l.J]);
    }
    gl.end();

    gl.color3f(1.0f, 0.0f, 0.0f);
    gl.begin(Gl11::Primitive::Lines);
    for (int i = 1; i <= 15; ++i) {
        vertex(sc.FRAME_NODE[sc.FRAME_LINE[i].I]);
        vertex(sc.FRAME_NODE[sc.FRAME_LINE[i].J]);
    }
    gl.end();

    if (settings.show_loads) {
        gl.point_size(3.0f);
        gl.color3f(1.0f, 0.0f, 1.0f);
        gl.begin(Gl11::Primitive::Points);
        for (int i = 1; i <= sc.NLOADNODE; ++i) vertex(sc.LOAD_NODE[i]);
        gl.end();
    }
    gl.swap_buffers();
}

double fitting_view_scale(const PmmScene& scene, const PmmDrawSettings& settings) {
    const double r = scene_radius(scene, pmm_axis_factors(scene, settings), settings.show_loads);
    // A radius of 500 gives 0.0018, which puts the farthest point at 0.9; a radius of 0 would
    // divide by zero, so the scale is then 1.
    return r > 0.0 ? 0.9 / r : 1.0;
}

}  // namespace nuv
