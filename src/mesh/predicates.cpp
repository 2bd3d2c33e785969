/*
 * Finds the sign of the orientation and in-circle determinants in two stages. Each test first
 * works in plain doubles, beside the sum of the magnitudes of the determinant's terms, and returns
 * the sign when the determinant exceeds a fixed fraction of that sum. Otherwise the determinant is
 * built again from exact coordinate differences, so nearly degenerate points cost time rather than
 * a wrong sign. No state is kept between calls.
 */
#include "mesh/predicates.h"

#include <cmath>

#include "mesh/expansion.h"

namespace nuv {

namespace {

constexpr double kEps = 0x1p-53;  // half a unit in the last place of 1
// Bounds of the rounding error of the floating-point determinants below,
// relative to the sum of the magnitudes of their terms.
constexpr double kOrientBound = (3.0 + 16.0 * kEps) * kEps;
constexpr double kInCircleBound = (10.0 + 96.0 * kEps) * kEps;

int sign_of(double v) { return (v > 0.0) - (v < 0.0); }

int orientation_exact(double ax, double ay, double bx, double by, double cx, double cy) {
    const auto acx = exact_difference(ax, cx), acy = exact_difference(ay, cy);
    const auto bcx = exact_difference(bx, cx), bcy = exact_difference(by, cy);
    return (acx * bcy - acy * bcx).sign();
}

int in_circle_exact(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const auto adx = exact_difference(ax, dx), ady = exact_difference(ay, dy);
    const auto bdx = exact_difference(bx, dx), bdy = exact_difference(by, dy);
    const auto cdx = exact_difference(cx, dx), cdy = exact_difference(cy, dy);
    const auto alift = adx * adx + ady * ady;
    const auto blift = bdx * bdx + bdy * bdy;
    const auto clift = cdx * cdx + cdy * cdy;
    const auto bc = bdx * cdy - cdx * bdy;
    const auto ca = cdx * ady - adx * cdy;
    const auto ab = adx * bdy - bdx * ady;
    return (alift * bc + blift * ca + clift * ab).sign();
}

}  // namespace

bool in_exact_range(double v) {
    const double a = std::fabs(v);
    // Zero passes although it is below the minimum; NaN fails each comparison and infinity fails
    // the upper bound.
    return a == 0.0 || (a >= kMinExactCoordinate && a <= kMaxExactCoordinate);
}

int orientation(double ax, double ay, double bx, double by, double cx, double cy) {
    const double left = (ax - cx) * (by - cy);
    const double right = (ay - cy) * (bx - cx);
    const double det = left - right;
    // The comparison is strict, so three equal points (0 > 0) go on to the exact path and get 0.
    // For a=(0,0), b=(1,0), c=(0,1), left is 0 and right is -1, so det is 1 and the answer +1
    // comes from here.
    if (std::fabs(det) > kOrientBound * (std::fabs(left) + std::fabs(right))) return sign_of(det);
    return orientation_exact(ax, ay, bx, by, cx, cy);
}

int in_circle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const double adx = ax - dx, ady = ay - dy;
    const double bdx = bx - dx, bdy = by - dy;
    const double cdx = cx - dx, cdy = cy - dy;
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const double cdxady = cdx * ady, adxcdy = adx * cdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady;
    const double alift = adx * adx + ady * ady;
    const double blift = bdx * bdx + bdy * bdy;
    const double clift = cdx * cdx + cdy * cdy;
    // Taking the pairs in the cyclic order bc, ca, ab keeps all three signs positive. For a=(1,0),
    // b=(0,1), c=(-1,0), d=(0,0) the lifts are 1 and det is 1 + 0 + 1 = 2: inside.
    const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                             (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                             (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
    if (std::fabs(det) > kInCircleBound * permanent) return sign_of(det);
    return in_circle_exact(ax, ay, bx, by, cx, cy, dx, dy);
}

}  // namespace nuv
