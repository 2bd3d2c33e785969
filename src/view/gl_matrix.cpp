/*
 * Builds 4 x 4 transforms and multiplies them or applies them to a point. An element sits at index
 * column * 4 + row, so a translation is in 12 to 14, and each builder starts from the identity and
 * overwrites only what differs.
 */
#include "view/gl_matrix.h"

#include <cmath>
#include <numbers>

namespace nuv::gl {

Matrix identity() {
    Matrix m{};
    m[0] = m[5] = m[10] = m[15] = 1.0;
    return m;
}

Matrix product(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + row] * b[col * 4 + k];
            r[col * 4 + row] = s;
        }
    return r;
}

Matrix ortho(double l, double r, double b, double t, double n, double f) {
    Matrix m = identity();
    // With l = 0 and r = 10 this is 0.2 and m[12] is -1, taking 0 to -1 and 10 to 1; equal bounds
    // would divide by zero.
    m[0] = 2.0 / (r - l);
    m[5] = 2.0 / (t - b);
    // Negative because the eye looks along -z: z = -n becomes -1 and z = -f becomes 1.
    m[10] = -2.0 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    return m;
}

Matrix translation(double x, double y, double z) {
    Matrix m = identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

Matrix rotation(double degrees, double x, double y, double z) {
    const double len = std::sqrt(x * x + y * y + z * z);
    if (len == 0.0) return identity();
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
    return m;
}

Vector4 apply(const Matrix& m, const Vector4& v) {
    Vector4 out{};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k) out[row] += m[k * 4 + row] * v[k];
    return out;
}

}  // namespace nuv::gl
