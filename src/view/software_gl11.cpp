/*
 * Draws points, lines and quads into memory. Each vertex is projected on arrival and stored with
 * the current colour, and a primitive is rasterised into the back and depth buffers as soon as it
 * has enough vertices. Most calls first tell rules_ whether they belong inside or outside
 * begin/end; the colour calls don't, since OpenGL accepts them in both places. Nothing drawn shows
 * in image() until swap_buffers().
 */
#include "view/software_gl11.h"

#include <algorithm>
#include <cmath>

namespace nuv {

SoftwareGl11::SoftwareGl11(int width, int height)
    : back_(width, height, 0), front_(width, height), depth_(static_cast<std::size_t>(width) * height, 1.0f) {}

void SoftwareGl11::clear_color(float r, float g, float b, float a) {
    rules_.outside("clear colour");
    clear_color_ = {r, g, b, a};
}

// Colours are interpolated across every primitive: smooth shading is the only mode.
void SoftwareGl11::smooth_shading() { rules_.outside("shade model"); }

void SoftwareGl11::clear_depth(double depth) {
    rules_.outside("clear depth");
    clear_depth_ = static_cast<float>(std::fmin(std::fmax(depth, 0.0), 1.0));
}

void SoftwareGl11::depth_test_less() {
    rules_.outside("depth test");
    depth_test_ = true;
}

// The projection is never perspective here, so there is nothing to correct.
void SoftwareGl11::perspective_hint_nicest() { rules_.outside("hint"); }

void SoftwareGl11::clear(bool color, bool depth) {
    rules_.outside("clear");
    if (color) {
        // Clamped before scaling, so 1.2 gives 255 and 0.5 gives lround(127.5) = 128.
        auto byte = [](double v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255.0)); };
        std::fill(back_.pixels.begin(), back_.pixels.end(),
                  rgb(byte(clear_color_[0]), byte(clear_color_[1]), byte(clear_color_[2])));
    }
    if (depth) std::fill(depth_.begin(), depth_.end(), clear_depth_);
}

void SoftwareGl11::color3f(float r, float g, float b) { color_ = {r, g, b}; }

void SoftwareGl11::color3ub(unsigned char r, unsigned char g, unsigned char b) {
    color_ = {r / 255.0, g / 255.0, b / 255.0};
}

void SoftwareGl11::begin(Primitive primitive) {
    rules_.begin(primitive);
    pending_.clear();
}

void SoftwareGl11::end() {
    rules_.end();
    pending_.clear();  // an incomplete primitive is dropped
}

void SoftwareGl11::vertex3f(float x, float y, float z) {
    rules_.inside("vertex");
    // Colour and matrices take effect here, so later changes leave stored vertices alone.
    pending_.push_back({to_clip(x, y, z), color_});
    raster::Target t = target();
    switch (rules_.primitive()) {
        case Primitive::Points:
            raster::draw_point(t, pending_.back(), point_size_);
            pending_.clear();
            break;
        // Each pair is a separate segment: four vertices give two lines, not a strip of three.
        case Primitive::Lines:
            if (pending_.size() < 2) return;
            raster::draw_line(t, pending_[0], pending_[1], line_width_);
            pending_.clear();
            break;
        case Primitive::Quads:
            if (pending_.size() < 4) return;
            raster::draw_polygon(t, pending_);
            pending_.clear();
            break;
    }
}

void SoftwareGl11::swap_buffers() {
    rules_.outside("swap buffers");
    // A copy, not an exchange: without a clear, the next frame draws over this one.
    front_ = back_;
}

}  // namespace nuv
