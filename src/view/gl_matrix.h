#pragma once
// The 4 x 4 matrices of the immediate-mode 3-D interface, kept column by
// column as that library keeps them: the transforms its calls multiply in,
// and a point taken through a matrix.

#include <array>

namespace nuv::gl {

using Matrix = std::array<double, 16>;
using Vector4 = std::array<double, 4>;

Matrix identity();
// a × b: b applies first.
Matrix product(const Matrix& a, const Matrix& b);
Matrix ortho(double left, double right, double bottom, double top, double near, double far);
Matrix translation(double x, double y, double z);
// About the axis (x, y, z), anticlockwise looking down the axis; the
// identity for a zero axis.
Matrix rotation(double degrees, double x, double y, double z);
Vector4 apply(const Matrix& m, const Vector4& v);

}  // namespace nuv::gl
