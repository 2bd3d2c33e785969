/*
 * Checks the search for the moment a section carries at a fixed axial force, and the range of
 * axial forces within which such a search makes sense. The solve leaves its final state in the
 * model's fibres, whose resultants are compared with the load asked for. A load-fraction solve,
 * which scales axial force and moment together, then serves as a cross-check.
 */
#include "analysis/surface_solve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/load_fraction.h"
#include "analysis/section_response.h"
#include "fibre_fixtures.h"
#include "plain_reference.h"

namespace nuv {
namespace {

TEST(MomentAtAxialForceTest, PutsTheSectionOnTheSurfaceAtExactlyThatForce) {
    struct Case {
        double N, angle;  // kN, degrees of the moment direction (sin, cos)
    } cases[] = {{0.0, 0.0}, {1000.0, 90.0}, {-400.0, 30.0}, {2500.0, 200.0}, {-800.0, 300.0}};
    Model m = test::small_column();
    for (const Case& c : cases) {
        AnalysisWorkingSet ws;
        RecordingMessages msgs;
        const double dx = std::sin(c.angle * M_PI / 180.0), dy = std::cos(c.angle * M_PI / 180.0);
        const StrainLimit limit = load_fraction_limit(m.SEC_KIND, SolverKind::kFast);
        // (dx, dy) has length one, so LAMDA is the moment itself in kN·m, not a load factor.
        const SolveResult r = solve_moment_at_axial_force(m, ws, limit, c.N, dx, dy, msgs);
        ASSERT_TRUE(r.converged) << c.N;
        EXPECT_GT(r.LAMDA, 0.0) << c.N;
        // The fibres carry N exactly (to a few newtons) and the moment in
        // the direction asked.
        const Vector3 S = test::fibre_resultants(m);
        // S is taken before the load-fraction solve below, which writes its own state into the
        // same fibres.
        EXPECT_NEAR(S[1], 1000.0 * c.N, 10.0) << c.N;
        EXPECT_NEAR(S[2], 1e6 * r.LAMDA * dx, 1e-6 * 1e6 * r.LAMDA) << c.N;
        EXPECT_NEAR(S[3], 1e6 * r.LAMDA * dy, 1e-6 * 1e6 * r.LAMDA) << c.N;
        // The load found is where its own ray meets the surface.
        AnalysisWorkingSet own;
        const SolveResult fraction = load_fraction_type1(m, own, c.N, r.LAMDA * dx, r.LAMDA * dy, 0, 0, 0, msgs);
        EXPECT_NEAR(fraction.LAMDA, 1.0, 1e-6) << c.N;
    }
}

TEST(MomentAtAxialForceTest, BeyondTheSquashLoadItFindsNothing) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    EXPECT_FALSE(solve_moment_at_axial_force(m, ws, load_fraction_limit(1, SolverKind::kFast), 6000.0, 0.0, 1.0, msgs).converged);
}

TEST(AxialRangeTest, FromTheTensionCapacityToTheUniformlyCompressedSection) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    CALC_NMAX(m, ws);
    double squash = 0.0;
    // Every concrete fibre counts here, cover included, so the sum is not ws.P_MAX, which leaves
    // the cover out.
    for (int i = 1; i <= m.NFIB; ++i) squash += (m.FIB[i].TY == kRebar ? m.FIB[i].FY1 : m.FIB[i].FC) * m.FIB[i].AREA;
    const AxialRange range = axial_range(ws.section, load_fraction_limit(m.SEC_KIND, SolverKind::kFast));
    EXPECT_DOUBLE_EQ(range.stretched[1] / 1000.0, ws.P_MIN);
    EXPECT_NEAR(range.compressed[1], squash, 1e-9 * squash);
    // The end itself lies outside the range: contains takes kilonewtons and refuses P_MIN, but
    // accepts a force 0.1 % short of it.
    EXPECT_FALSE(range.contains(ws.P_MIN));
    EXPECT_TRUE(range.contains(0.999 * ws.P_MIN));
    EXPECT_TRUE(range.contains(0.999 * squash / 1000.0));
    // Outside, a search with 1 % on the axial force takes the nearer end.
    EXPECT_EQ(range.nearest_end(1.005 * squash / 1000.0, 0.01), range.compressed);
    EXPECT_EQ(range.nearest_end(1.005 * ws.P_MIN, 0.01), range.stretched);
    // 2 % past the end is more than the 1 % allowed, so there is no end to take, unlike the 0.5 %
    // overshoots above.
    EXPECT_EQ(range.nearest_end(1.02 * squash / 1000.0, 0.01), std::nullopt);
}

}  // namespace
}  // namespace nuv
