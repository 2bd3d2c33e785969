#pragma once
// Gl11 drawn as shapes on a canvas (a vector picture): every primitive is
// taken to the canvas's pixels through the matrices and a viewport of the
// whole canvas, and drawn in the order given. Shapes have no depth buffer:
// a later shape covers an earlier one wherever they overlap.

#include <vector>

#include "platform/canvas.h"
#include "view/transforming_gl11.h"

namespace nuv {

class CanvasGl11 : public TransformingGl11 {
public:
    explicit CanvasGl11(Canvas& canvas) : canvas_(canvas) {}

    void clear_color(float r, float g, float b, float a) override;
    void smooth_shading() override;
    void clear_depth(double depth) override;
    void depth_test_less() override;
    void perspective_hint_nicest() override;
    void clear(bool color, bool depth) override;
    void color3f(float r, float g, float b) override;
    void color3ub(unsigned char r, unsigned char g, unsigned char b) override;
    void begin(Primitive primitive) override;
    void end() override;
    void vertex3f(float x, float y, float z) override;
    void swap_buffers() override;

private:
    // A vertex in normalized device coordinates (−1..1 inside the view).
    struct Device {
        double x, y, z;
    };

    Point to_canvas(const Device& d) const;
    void draw_pending();

    Canvas& canvas_;
    Color clear_color_ = colors::kBlack;
    Color color_ = colors::kWhite;
    std::vector<Device> pending_;  // vertices of the primitive being assembled
    bool dropped_ = false;         // a vertex of the primitive could not be placed
};

}  // namespace nuv
