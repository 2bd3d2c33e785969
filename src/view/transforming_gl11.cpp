/*
 * Keeps the matrix and size state that drawing classes build on. Matrix calls change whichever
 * matrix matrix_mode() last chose, and to_clip() uses both.
 */
#include "view/transforming_gl11.h"

namespace nuv {

void TransformingGl11::matrix_mode(MatrixMode mode) {
    rules_.outside("matrix mode");
    mode_ = mode;
}

void TransformingGl11::load_identity() {
    rules_.outside("load identity");
    current() = gl::identity();
}

void TransformingGl11::ortho(double l, double r, double b, double t, double n, double f) {
    rules_.outside("ortho");
    Gl11Rules::check_ortho(l, r, b, t, n, f);
    multiply(gl::ortho(l, r, b, t, n, f));
}

void TransformingGl11::translate(float x, float y, float z) {
    rules_.outside("translate");
    // Multiplied on the right, so the call made last acts on a vertex first: translate then rotate
    // turns the vertex before moving it.
    multiply(gl::translation(x, y, z));
}

void TransformingGl11::rotate(float degrees, float x, float y, float z) {
    rules_.outside("rotate");
    multiply(gl::rotation(degrees, x, y, z));
}

void TransformingGl11::line_width(float width) {
    // The place in the call order is checked first, then the value, and only then is the width
    // stored.
    rules_.outside("line width");
    Gl11Rules::check_size("line width", width);
    line_width_ = width;
}

void TransformingGl11::point_size(float size) {
    rules_.outside("point size");
    Gl11Rules::check_size("point size", size);
    point_size_ = size;
}

gl::Vector4 TransformingGl11::to_clip(float x, float y, float z) const {
    return gl::apply(projection_, gl::apply(model_view_, {x, y, z, 1.0}));
}

}  // namespace nuv
