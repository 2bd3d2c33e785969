#include "mesh/predicates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "mesh/exact_sign.h"

namespace nuv {
namespace {

using test::exact_in_circle;
using test::exact_orientation;

// Where the floating-point determinant cannot be trusted: points on one
// line or one circle as rounding leaves them, at offsets and scales that
// make the differences of coordinates inexact.
struct Placement {
    double cx, cy, r;
};
const Placement kPlacements[] = {
    {0.0, 0.0, 400.0}, {1234.5678, -987.654321, 0.125}, {3e7, 1e-3, 1.5e-2}, {-1e-9, 2e-9, 1e-12}, {5e40, -5e40, 3e38},
};

TEST(PredicatesTest, OrientationOfNearlyCollinearPointsIsExact) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    int zeros = 0, decided = 0;
    for (const Placement& pl : kPlacements) {
        for (int k = 0; k < 4000; ++k) {
            double ax = pl.cx + pl.r * u(rng), ay = pl.cy + pl.r * u(rng);
            double bx = pl.cx + pl.r * u(rng), by = pl.cy + pl.r * u(rng);
            const double t = u(rng) * 3.0;
            double cx = ax + t * (bx - ax), cy = ay + t * (by - ay);
            if (k % 3 == 0) ay = ax, by = bx, cy = cx;  // on y = x: exactly collinear
            if (k % 3 == 1) cx = std::nextafter(cx, 1e300);
            if (k % 3 == 2) cy = std::nextafter(cy, -1e300);
            const int expected = exact_orientation(ax, ay, bx, by, cx, cy);
            ASSERT_EQ(orientation(ax, ay, bx, by, cx, cy), expected) << pl.cx << " " << k;
            ASSERT_EQ(orientation(bx, by, ax, ay, cx, cy), -expected);
            zeros += expected == 0;
            decided += expected != 0;
        }
    }
    EXPECT_GT(zeros, 0);  // the exact path met both answers
    EXPECT_GT(decided, 0);
}

TEST(PredicatesTest, InCircleOfNearlyCocircularPointsIsExact) {
    std::mt19937 rng(4);
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
    int signs[3] = {0, 0, 0};
    for (const Placement& pl : kPlacements) {
        for (int k = 0; k < 3000; ++k) {
            double p[4][2];
            for (auto& q : p) {
                const double a = angle(rng);
                q[0] = pl.cx + pl.r * std::cos(a);
                q[1] = pl.cy + pl.r * std::sin(a);
            }
            if (k % 4 == 1) p[3][0] = std::nextafter(p[3][0], 1e300);
            const int expected = exact_in_circle(p[0][0], p[0][1], p[1][0], p[1][1], p[2][0], p[2][1], p[3][0], p[3][1]);
            ASSERT_EQ(in_circle(p[0][0], p[0][1], p[1][0], p[1][1], p[2][0], p[2][1], p[3][0], p[3][1]), expected)
                << pl.cx << " " << k;
            ASSERT_EQ(in_circle(p[1][0], p[1][1], p[0][0], p[0][1], p[2][0], p[2][1], p[3][0], p[3][1]), -expected);
            ++signs[expected + 1];
        }
    }
    EXPECT_GT(signs[0], 0);
    EXPECT_GT(signs[2], 0);
}

// Corners of rectangles with inexact coordinates, as a mesh grid makes them,
// lie exactly on one circle; so do points on one line with the fourth point.
TEST(PredicatesTest, ExactlyCocircularCornersGiveZero) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(-500.0, 500.0);
    for (int k = 0; k < 2000; ++k) {
        const double x0 = u(rng) / 7.0, x1 = u(rng) / 9.0, y0 = u(rng) / 11.0, y1 = u(rng) / 13.0;
        EXPECT_EQ(in_circle(x0, y0, x1, y0, x1, y1, x0, y1), 0) << k;
        EXPECT_EQ(in_circle(x1, y1, x0, y0, x0, y1, x1, y0), 0) << k;
    }
    // Grid nodes placed as the mesher places them.
    const double xmin = -400, xmax = 400, ymin = -500, ymax = 500;
    auto gx = [&](int m) { return xmin + m * (xmax - xmin) / 9; };
    auto gy = [&](int o) { return ymin + o * (ymax - ymin) / 11; };
    for (int m = 0; m + 1 < 10; ++m)
        for (int o = 0; o + 1 < 12; ++o)
            ASSERT_EQ(in_circle(gx(m), gy(o), gx(m), gy(o + 1), gx(m + 1), gy(o), gx(m + 1), gy(o + 1)), 0);
}

TEST(PredicatesTest, ClearCasesAndRange) {
    EXPECT_EQ(orientation(0, 0, 1, 0, 0, 1), 1);
    EXPECT_EQ(orientation(0, 0, 0, 1, 1, 0), -1);
    EXPECT_EQ(in_circle(0, 0, 1, 0, 0, 1, 0.5, 0.5), 1);
    EXPECT_EQ(in_circle(0, 0, 1, 0, 0, 1, 2, 2), -1);
    EXPECT_EQ(in_circle(0, 0, 0, 1, 1, 0, 0.5, 0.5), -1);  // clockwise
    EXPECT_TRUE(in_exact_range(0.0));
    EXPECT_TRUE(in_exact_range(-400.0));
    EXPECT_FALSE(in_exact_range(1e300));
    EXPECT_FALSE(in_exact_range(1e-300));
    EXPECT_FALSE(in_exact_range(std::nan("")));
    EXPECT_FALSE(in_exact_range(INFINITY));
}

}  // namespace
}  // namespace nuv
