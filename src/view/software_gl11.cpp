#include "view/software_gl11.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nuv {

namespace {

using Matrix = std::array<double, 16>;

Matrix identity() {
    Matrix m{};
    m[0] = m[5] = m[10] = m[15] = 1.0;
    return m;
}

}  // namespace

SoftwareGl11::SoftwareGl11(int width, int height)
    : back_(width, height, 0), front_(width, height), depth_(static_cast<std::size_t>(width) * height, 1.0f),
      model_view_(identity()), projection_(identity()) {}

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
        auto byte = [](double v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255.0)); };
        std::fill(back_.pixels.begin(), back_.pixels.end(),
                  rgb(byte(clear_color_[0]), byte(clear_color_[1]), byte(clear_color_[2])));
    }
    if (depth) std::fill(depth_.begin(), depth_.end(), clear_depth_);
}

void SoftwareGl11::matrix_mode(MatrixMode mode) {
    rules_.outside("matrix mode");
    mode_ = mode;
}

void SoftwareGl11::load_identity() {
    rules_.outside("load identity");
    current() = identity();
}

void SoftwareGl11::multiply(const Matrix& m) {
    const Matrix a = current();
    Matrix& r = current();
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + row] * m[col * 4 + k];
            r[col * 4 + row] = s;
        }
}

void SoftwareGl11::ortho(double l, double r, double b, double t, double n, double f) {
    rules_.outside("ortho");
    Gl11Rules::check_ortho(l, r, b, t, n, f);
    Matrix m = identity();
    m[0] = 2.0 / (r - l);
    m[5] = 2.0 / (t - b);
    m[10] = -2.0 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    multiply(m);
}

void SoftwareGl11::translate(float x, float y, float z) {
    rules_.outside("translate");
    Matrix m = identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    multiply(m);
}

void SoftwareGl11::rotate(float degrees, float x, float y, float z) {
    rules_.outside("rotate");
    const double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    if (len == 0.0) return;
    const double ux = x / len, uy = y / len, uz = z / len;
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    Matrix m = identity();
    m[0] = t * ux * ux + c;
    m[1] = t * ux * uy + s * uz;
    m[2] = t * ux * uz - s * uy;
    m[4] = t * ux * uy - s * uz;
    m[5] = t * uy * uy + c;
    m[6] = t * uy * uz + s * ux;
    m[8] = t * ux * uz + s * uy;
    m[9] = t * uy * uz - s * ux;
    m[10] = t * uz * uz + c;
    multiply(m);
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
    const std::array<double, 4> object{x, y, z, 1.0};
    auto apply = [](const Matrix& m, const std::array<double, 4>& v) {
        std::array<double, 4> out{};
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k) out[row] += m[k * 4 + row] * v[k];
        return out;
    };
    pending_.push_back({apply(projection_, apply(model_view_, object)), color_});
    raster::Target t = target();
    switch (rules_.primitive()) {
        case Primitive::Points:
            raster::draw_point(t, pending_.back(), point_size_);
            pending_.clear();
            break;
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

void SoftwareGl11::line_width(float width) {
    rules_.outside("line width");
    Gl11Rules::check_size("line width", width);
    line_width_ = width;
}

void SoftwareGl11::point_size(float size) {
    rules_.outside("point size");
    Gl11Rules::check_size("point size", size);
    point_size_ = size;
}

void SoftwareGl11::swap_buffers() {
    rules_.outside("swap buffers");
    front_ = back_;
}

}  // namespace nuv
