#include "reports/pmm_axis_labels.h"

#include <algorithm>
#include <cmath>

#include "view/gl_matrix.h"

namespace nuv {

namespace {

constexpr double kShortestAxis = 12.0;  // pixels
constexpr double kGap = 4.0;            // pixels between an axis end and its label

struct Pixel {
    double x, y;
};

// Where DRAW_PMM_SCENE puts a scene point on the canvas: the scaled point
// through the camera's translation and rotations, the view's −1..1 across
// the canvas.
class ViewProjection {
public:
    ViewProjection(const Canvas& canvas, const PmmScene& scene, const PmmCamera& camera, const PmmDrawSettings& s)
        : width_(canvas.width()), height_(canvas.height()), factors_(pmm_axis_factors(scene, s)),
          scale_(camera.VIEW_SCALE3D),
          model_view_(gl::product(gl::product(gl::translation(camera.XCenter, -camera.YCenter, 0.0),
                                              gl::rotation(camera.XRot, 1.0, 0.0, 0.0)),
                                  gl::rotation(-camera.YRot, 0.0, 0.0, 1.0))) {}

    Pixel operator()(const pmm::TPMMNODE& p) const {
        const gl::Vector4 v = gl::apply(model_view_, {scale_ * factors_[0] * p.X, scale_ * factors_[1] * p.Y,
                                                      scale_ * factors_[2] * p.Z, 1.0});
        return {(v[0] + 1.0) * 0.5 * width_, (1.0 - v[1]) * 0.5 * height_};
    }

private:
    int width_, height_;
    PmmAxisFactors factors_;
    double scale_;
    gl::Matrix model_view_;
};

// The end of reference-frame line `line` on the positive side of the axis
// (the other end when the surface never reaches the positive side).
const pmm::TPMMNODE& axis_end(const PmmScene& scene, int line, int axis) {
    const pmm::TPMMNODE& j = scene.FRAME_NODE[scene.FRAME_LINE[line].J];
    const double along = axis == 0 ? j.X : axis == 1 ? j.Y : j.Z;
    return along > 0.0 ? j : scene.FRAME_NODE[scene.FRAME_LINE[line].I];
}

}  // namespace

void draw_pmm_axis_labels(Canvas& canvas, const PmmScene& scene, const PmmCamera& camera,
                          const PmmDrawSettings& settings) {
    const ViewProjection project(canvas, scene, camera, settings);
    const Pixel origin = project({});
    canvas.set_font({"Arial", 9, false, colors::kBlack});
    canvas.set_brush({colors::kWhite, BrushStyle::Clear});
    constexpr int kAxisLines[3] = {1, 2, 11};  // the frame's lines along X, Y and Z
    for (int axis = 0; axis < 3; ++axis) {
        const Pixel end = project(axis_end(scene, kAxisLines[axis], axis));
        const double dx = end.x - origin.x, dy = end.y - origin.y, length = std::hypot(dx, dy);
        if (!std::isfinite(length) || length < kShortestAxis) continue;
        const double ux = dx / length, uy = dy / length;
        const TextExtent e = canvas.text_extent(kPmmAxisNames[axis]);
        const double reach = kGap + std::fabs(ux) * e.width / 2.0 + std::fabs(uy) * e.height / 2.0;
        const double left = end.x + ux * reach - e.width / 2.0, top = end.y + uy * reach - e.height / 2.0;
        const auto inside = [](double v, int room) {
            return static_cast<int>(std::lround(std::clamp(v, 0.0, std::max(room, 0) * 1.0)));
        };
        canvas.text_out(inside(left, canvas.width() - e.width), inside(top, canvas.height() - e.height),
                        kPmmAxisNames[axis]);
    }
}

}  // namespace nuv
