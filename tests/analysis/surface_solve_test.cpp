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
        bool first;       // the load found is where its ray first meets the surface
    } cases[] = {{0.0, 0.0, true}, {1000.0, 90.0, true}, {-400.0, 30.0, true}, {2500.0, 200.0, true},
                 // Near the tension capacity a one-sided state (nothing
                 // compressed, the most stretched point at the limit) lies
                 // on the ray before the state with a compressed corner.
                 {-800.0, 300.0, false}};
    Model m = test::small_column();
    for (const Case& c : cases) {
        AnalysisWorkingSet ws;
        RecordingMessages msgs;
        const double dx = std::sin(c.angle * M_PI / 180.0), dy = std::cos(c.angle * M_PI / 180.0);
        const StrainLimit limit = load_fraction_limit(m.SEC_KIND);
        const SolveResult r = solve_moment_at_axial_force(m, ws, limit, c.N, dx, dy, msgs);
        ASSERT_TRUE(r.converged) << c.N;
        EXPECT_GT(r.LAMDA, 0.0) << c.N;
        // The fibres carry N exactly (to a few newtons) and the moment in
        // the direction asked.
        const Vector3 S = test::fibre_resultants(m);
        EXPECT_NEAR(S[1], 1000.0 * c.N, 10.0) << c.N;
        EXPECT_NEAR(S[2], 1e6 * r.LAMDA * dx, 1e-6 * 1e6 * r.LAMDA) << c.N;
        EXPECT_NEAR(S[3], 1e6 * r.LAMDA * dy, 1e-6 * 1e6 * r.LAMDA) << c.N;

        int passes = 0;
        EXPECT_EQ(first_meets_surface(m, ws, limit, passes, msgs), c.first) << c.N;
        const double fraction = test::converged_plain(m, ws, c.N, r.LAMDA * dx, r.LAMDA * dy).LAMDA;
        if (c.first)
            EXPECT_NEAR(fraction, 1.0, 5e-4) << c.N;
        else
            EXPECT_LT(fraction, 0.99) << c.N;
    }
}

TEST(MomentAtAxialForceTest, BeyondTheSquashLoadItFindsNothing) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    EXPECT_FALSE(solve_moment_at_axial_force(m, ws, load_fraction_limit(1), 6000.0, 0.0, 1.0, msgs).converged);
}

TEST(AxialRangeTest, FromTheTensionCapacityToTheUniformlyCompressedSection) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    CALC_NMAX(m, ws);
    double squash = 0.0;
    for (int i = 1; i <= m.NFIB; ++i) squash += (m.FIB[i].TY == kRebar ? m.FIB[i].FY1 : m.FIB[i].FC) * m.FIB[i].AREA;
    const AxialRange range = axial_range(ws.section, load_fraction_limit(m.SEC_KIND));
    EXPECT_DOUBLE_EQ(range.stretched[1] / 1000.0, ws.P_MIN);
    EXPECT_NEAR(range.compressed[1], squash, 1e-9 * squash);
    EXPECT_FALSE(range.contains(ws.P_MIN));
    EXPECT_TRUE(range.contains(0.999 * ws.P_MIN));
    EXPECT_TRUE(range.contains(0.999 * squash / 1000.0));
    // Outside, a search with 1 % on the axial force takes the nearer end.
    EXPECT_EQ(range.nearest_end(1.005 * squash / 1000.0, 0.01), range.compressed);
    EXPECT_EQ(range.nearest_end(1.005 * ws.P_MIN, 0.01), range.stretched);
    EXPECT_EQ(range.nearest_end(1.02 * squash / 1000.0, 0.01), std::nullopt);
}

TEST(TensionCapacityTest, EverySteelFibreYieldsAndTheConcreteIsCracked) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    CALC_NMAX(m, ws);
    RecordingMessages msgs;
    const SolveResult r = solve_tension_capacity(m, ws, load_fraction_limit(m.SEC_KIND), msgs);
    EXPECT_TRUE(r.converged);
    for (int i = 1; i <= m.NFIB; ++i)
        EXPECT_EQ(m.FIB[i].STRESS, m.FIB[i].TY == kRebar ? -m.FIB[i].FY1 : 0.0) << i;
    EXPECT_DOUBLE_EQ(ws.S[1] / 1000.0, ws.P_MIN);
    EXPECT_NEAR(r.EMIN, -0.005, 1e-15);
}

}  // namespace
}  // namespace nuv
