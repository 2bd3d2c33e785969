// A section turned about its centre resists the same loads turned with it:
// the solvers have no preferred axis.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/interaction_curves.h"
#include "analysis/load_fraction.h"
#include "fibre_fixtures.h"

namespace nuv {
namespace {

constexpr double kTurn = 37.0;  // degrees, counter-clockwise

void turn(double& x, double& y) {
    const double c = std::cos(kTurn * M_PI / 180.0), s = std::sin(kTurn * M_PI / 180.0);
    const double tx = c * x - s * y, ty = s * x + c * y;
    x = tx;
    y = ty;
}

Model turned(Model m) {
    for (int i = 1; i <= m.NFIB; ++i) turn(m.FIB[i].X, m.FIB[i].Y);
    for (int j = 1; j <= m.NCFIB; ++j) turn(m.CFIB[j].X, m.CFIB[j].Y);
    return m;
}

TEST(RotatedSectionTest, LoadFractionsTurnWithTheSection) {
    Model straight = test::small_column(), rotated = turned(straight);
    AnalysisWorkingSet a, b;
    RecordingMessages msgs;
    const double loads[][3] = {{1500, 120, -260}, {-300, 40, 90}, {3000, -15, 10}, {0, 200, 0}, {800, -150, -150}};
    for (const auto& l : loads) {
        double mx = l[1], my = l[2];
        const double f = CALC_LOAD_FRACTION_TYPE1(straight, a, l[0], mx, my, 0, 0, 0, msgs);
        turn(mx, my);
        EXPECT_NEAR(CALC_LOAD_FRACTION_TYPE1(rotated, b, l[0], mx, my, 0, 0, 0, msgs), f, 1e-6 * f) << l[0];
    }
}

TEST(RotatedSectionTest, PmCurvesTurnWithTheSection) {
    // Direction θ is the moment (sin θ, cos θ); turning it by kTurn
    // counter-clockwise in (MX, MY) lowers θ by kTurn.
    Model straight = test::small_column(), rotated = turned(straight);
    straight.PM_STEPS = rotated.PM_STEPS = 8;
    AnalysisWorkingSet a, b;
    RecordingMessages msgs;
    for (double ANG : {0.0, -90.0, 20.0}) {
        const PmCurve c = RUN_PM_CURVE_ANALYSIS(straight, a, ANG, msgs);
        const PmCurve t = RUN_PM_CURVE_ANALYSIS(rotated, b, ANG - kTurn, msgs);
        EXPECT_TRUE(c.unconverged.empty() && t.unconverged.empty()) << ANG;
        for (int i = 1; i <= c.point_count(); ++i) {
            EXPECT_NEAR(t.PM_P[i], c.PM_P[i], 1e-6 * c.P_MAX) << ANG << " point " << i;
            EXPECT_NEAR(t.PM_M[i], c.PM_M[i], 1e-3) << ANG << " point " << i;
        }
    }
}

}  // namespace
}  // namespace nuv
