#pragma once
// Clipping and rasterization for the software Gl11: primitives in clip
// coordinates are clipped to the view volume (−w..w on every axis), mapped
// to the whole picture, and drawn with a depth test (GL_LESS) into a colour
// and a depth buffer. Colours are interpolated (smooth shading).

#include <array>
#include <vector>

#include "common/rgb_image.h"

namespace nuv::raster {

struct Vertex {
    std::array<double, 4> clip{};   // x, y, z, w
    std::array<double, 3> color{};  // 0..1
};

struct Target {
    RgbImage& color;
    std::vector<float>& depth;  // window depth 0 (near) .. 1 (far), one per pixel
    bool depth_test = false;
};

// Point sizes and line widths are whole pixels, limited as the library
// limits them.
inline constexpr float kLargestSize = 64.0f;
int whole_pixels(float size);

// A square of `size` pixels, dropped when the vertex lies outside.
void draw_point(Target& target, const Vertex& v, float size);
// `width` pixels across the minor axis of the line.
void draw_line(Target& target, const Vertex& a, const Vertex& b, float width);
// A convex polygon (a quad), clipped and drawn as a fan of triangles.
void draw_polygon(Target& target, const std::vector<Vertex>& polygon);

}  // namespace nuv::raster
