#include "analysis/load_fraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/section_response.h"
#include "fibre_fixtures.h"
#include "plain_reference.h"

namespace nuv {
namespace {

struct Solve {
    double lf;
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
};

Solve solve(Model& m, double P, double MX, double MY, double kp = 0, double kmx = 0, double kmy = 0,
            SolverKind solver = SolverKind::kFast) {
    Solve s;
    s.ws.solver = solver;
    pack_section(m, s.ws);
    s.lf = CALC_LOAD_FRACTION_TYPE1(m, s.ws, P, MX, MY, kp, kmx, kmy, s.msgs);
    return s;
}

// Extreme control-point strains of the last evaluated plane, recovered from
// the strains of fibres a, b (same Y) and c (same X as a).
std::pair<double, double> control_extremes(const Model& m, int a = 1, int b = 2, int c = 13) {
    const TFIB &fa = m.FIB[a], &fb = m.FIB[b], &fc = m.FIB[c];
    const double kx = (fb.EPS - fa.EPS) / (fb.X - fa.X);
    const double ky = (fc.EPS - fa.EPS) / (fc.Y - fa.Y);
    const double e0 = fa.EPS - kx * fa.X - ky * fa.Y;
    double hi = -1.0, lo = 1.0;
    for (int j = 1; j <= m.NCFIB; ++j) {
        const double e = e0 + kx * m.CFIB[j].X + ky * m.CFIB[j].Y;
        hi = std::max(hi, e);
        lo = std::min(lo, e);
    }
    return {hi, lo};
}

TEST(LoadFractionTest, MinimumMagnitudesShapeTheReferenceLoad) {
    struct Case {
        double P, MX, MY, K;
        double L1, L2, L3;
    } cases[] = {
        {0, 100, 100, 1000, 0, 1e9, 1e9},              // a zero axial force stays zero
        {500, 0, 0, 1000, 1e6, 1e9, 1e9},              // zero moments become the positive minimum
        {-50, -10, -2500, 1000, -1e6, -1e9, -2.5e9},   // signs kept, magnitudes raised
        {-500, 10, -20, 0, -5e5, 1e7, -2e7},           // no minima: the load as given
    };
    Model m = test::small_column();
    for (const auto& c : cases) {
        const Solve s = solve(m, c.P, c.MX, c.MY, c.K, c.K, c.K);
        EXPECT_EQ(s.ws.L[1], c.L1) << c.P;
        EXPECT_EQ(s.ws.L[2], c.L2) << c.MX;
        EXPECT_EQ(s.ws.L[3], c.L3) << c.MY;
        EXPECT_TRUE(std::isfinite(s.lf));
        EXPECT_TRUE(s.msgs.texts.empty());
    }
}

TEST(LoadFractionTest, PureCompressionSquashesEveryFibreIncludingCover) {
    for (SolverKind solver : {SolverKind::kFast, SolverKind::kPlain}) {
        Model m = test::small_column();
        const Solve s = solve(m, 1000.0, 0.0, 0.0, 0, 0, 0, solver);
        double squash = 0.0;
        for (int i = 1; i <= m.NFIB; ++i) {
            const TFIB& f = m.FIB[i];
            const double strength = f.TY == kRebar ? f.FY1 : f.FC;
            squash += strength * f.AREA;
            EXPECT_NEAR(f.EPS, 0.005, 1e-12) << i;
            EXPECT_DOUBLE_EQ(f.STRESS, strength) << i;
        }
        EXPECT_NEAR(s.lf, squash / (1000.0 * 1000.0), 1e-9 * s.lf);
        // The control points keep the elastic plane before its scaling.
        for (int j = 1; j <= m.NCFIB; ++j) EXPECT_EQ(m.CFIB[j].EPS, m.CFIB[1].EPS);
    }
}

TEST(LoadFractionTest, DoubledLoadHalvesTheFractionAndTheStateSitsAtTheLimit) {
    Model m = test::small_column();
    const Solve once = solve(m, 1500.0, 120.0, -260.0);
    const auto [hi, lo] = control_extremes(m);
    const Solve twice = solve(m, 3000.0, 240.0, -520.0);
    EXPECT_NEAR(twice.lf, once.lf / 2.0, 1e-6 * once.lf);
    EXPECT_GT(once.lf, 0.0);
    EXPECT_NEAR(hi, 0.005, 1e-12);
    EXPECT_LT(lo, 0.0);
    // At convergence the resultants are the scaled load.
    const double norm = std::hypot(twice.ws.S[1], twice.ws.S[2], twice.ws.S[3]);
    for (int p = 1; p <= 3; ++p) EXPECT_NEAR(twice.ws.S[p], twice.lf * twice.ws.L[p], 1e-4 * norm);
}

TEST(LoadFractionTest, SteelOnlyPureBendingReachesBothLimits) {
    Model m = test::steel_i_section();
    const Solve s = solve(m, 0.0, 0.0, 100.0);
    const auto [hi, lo] = control_extremes(m, 1, 2, 31);
    EXPECT_NEAR(hi, 0.005, 1e-9);
    EXPECT_NEAR(lo, -0.005, 1e-9);
    // At ±0.005 over 400 mm the flanges yield and the web is elastic within
    // 87 mm of the axis (stress 5 MPa per mm there).
    const double flanges = 435.0 * 300 * 20 * 190 * 2;
    const double web = 2 * 12 * (5.0 * 87 * 87 * 87 / 3 + 435.0 * (180.0 * 180 - 87.0 * 87) / 2);
    EXPECT_NEAR(s.lf * 100.0, (flanges + web) / 1e6, 1e-3 * (flanges + web) / 1e6);
}

TEST(LoadFractionTest, ThePlainIterationBringsTheOtherExtremeToTheLimit) {
    // Tension on a concrete section: no control point is compressed.
    Model column = test::small_column();
    const Solve tension = solve(column, -100.0, 0.0, 0.0, 0, 0, 0, SolverKind::kPlain);
    EXPECT_TRUE(tension.msgs.texts.empty());
    EXPECT_NEAR(tension.lf * 100.0, 4 * M_PI * 25 * 25 / 4 * 435.0 / 1000.0, 1e-6);
    EXPECT_NEAR(control_extremes(column).second, -0.005, 1e-9);

    // Compression on a steel-only section: no control point is stretched.
    Model steel = test::steel_i_section();
    const Solve squash = solve(steel, 100.0, 0.0, 0.0, 0, 0, 0, SolverKind::kPlain);
    EXPECT_NEAR(squash.lf * 100.0, (2 * 300 * 20 + 12 * 360) * 435.0 / 1000.0, 1e-6);
    EXPECT_NEAR(control_extremes(steel, 1, 2, 31).first, 0.005, 1e-9);
}

TEST(LoadFractionTest, TheFastSolveLeavesTheStateItReturns) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    const SolveResult r = load_fraction_type1(m, ws, 1500.0, 120.0, -260.0, 0, 0, 0, msgs);
    EXPECT_TRUE(r.converged);
    EXPECT_LE(r.passes, 15);
    // The fibres carry the resultants left in S, and LAMDA is their
    // projection on the load in the metric of the inverse stiffness.
    const Vector3 fibres = test::fibre_resultants(m);
    for (int p = 1; p <= 3; ++p) EXPECT_NEAR(fibres[p], ws.S[p], 1e-9 * std::fabs(ws.S[2])) << p;
    EXPECT_DOUBLE_EQ(r.LAMDA, CALC_SKL(3, ws.KK, ws.S, ws.L) / CALC_LKL(3, ws.KK, ws.L));
    EXPECT_LT(r.residual, 1e-8);
    // The control points lie on the fibres' plane, the most compressed at the limit.
    const auto [hi, lo] = control_extremes(m);
    double cp_hi = -1.0;
    for (int j = 1; j <= m.NCFIB; ++j) cp_hi = std::max(cp_hi, m.CFIB[j].EPS);
    EXPECT_NEAR(cp_hi, hi, 1e-12);
    EXPECT_NEAR(hi, 0.005, 1e-12);
    EXPECT_EQ(r.EMAX, cp_hi);
    EXPECT_LT(lo, 0.0);
}

TEST(LoadFractionTest, ACutShortSolveSaysSoAndReturnsItsBestIterate) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    ws.fast_passes = {2, 3, 0};
    RecordingMessages msgs;
    const SolveResult r = load_fraction_type1(m, ws, 1500.0, 120.0, -260.0, 0, 0, 0, msgs);
    EXPECT_FALSE(r.converged);
    EXPECT_LE(r.passes, 5);
    EXPECT_GE(r.residual, kResidualTolerance);
    EXPECT_TRUE(std::isfinite(r.LAMDA));
    // What it leaves is the iterate it returns.
    EXPECT_DOUBLE_EQ(r.residual, relative_residual(r.LAMDA, ws.L, ws.S));
    EXPECT_TRUE(msgs.texts.empty());
    // Given its passes it converges to the same state as the plain
    // iteration run on.
    ws.fast_passes = FastSolverPasses{};
    const SolveResult full = load_fraction_type1(m, ws, 1500.0, 120.0, -260.0, 0, 0, 0, msgs);
    EXPECT_TRUE(full.converged);
    EXPECT_NEAR(full.LAMDA, test::converged_plain(m, ws, 1500.0, 120.0, -260.0).LAMDA, 1e-6 * full.LAMDA);
}

TEST(LoadFractionTest, SectionWithoutFibresIsSingular) {
    Model m;
    test::add_corners(m, 100, 100);
    const Solve s = solve(m, 100.0, 10.0, 10.0);
    EXPECT_EQ(s.msgs.distinct(), std::vector<std::string>{"Singular matrix."});
    EXPECT_FALSE(std::isfinite(s.lf));
    EXPECT_THROW(require_fibres(m), AnalysisRefused);
}

TEST(LoadFractionTest, SectionKindFollowsTheOutline) {
    Model m;
    set_sec_kind(m);
    EXPECT_EQ(m.SEC_KIND, 2);
    resize_polygon(m.CONC_POLY, 4);
    set_sec_kind(m);
    EXPECT_EQ(m.SEC_KIND, 1);
}

}  // namespace
}  // namespace nuv
