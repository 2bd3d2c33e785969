#pragma once
// Gl11 drawn in software into a picture: a back buffer that swap_buffers()
// copies to the picture shown, a depth buffer, the model-view and
// projection matrices, and the viewport of the whole picture. Works without
// a graphics card or a display.

#include <array>
#include <vector>

#include "common/rgb_image.h"
#include "view/gl_raster.h"
#include "view/transforming_gl11.h"

namespace nuv {

class SoftwareGl11 : public TransformingGl11 {
public:
    SoftwareGl11(int width, int height);

    // The picture of the last swap_buffers(); white before the first.
    const RgbImage& image() const { return front_; }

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
    raster::Target target() { return {back_, depth_, depth_test_}; }

    RgbImage back_, front_;
    std::vector<float> depth_;
    std::array<double, 4> clear_color_{0, 0, 0, 0};
    float clear_depth_ = 1.0f;
    bool depth_test_ = false;
    std::array<double, 3> color_{1, 1, 1};
    std::vector<raster::Vertex> pending_;  // vertices of the primitive being assembled
};

}  // namespace nuv
