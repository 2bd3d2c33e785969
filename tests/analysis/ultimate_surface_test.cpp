// The fast solver returns ultimate states only: the governing control point
// at the strain limit, or one of the end states (the tension capacity, the
// squash load of steel alone). The curves it draws lie on that surface:
// every point, taken as a load, has the load fraction 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/interaction_curves.h"
#include "analysis/load_fraction.h"
#include "analysis/section_response.h"
#include "builders/composite_section.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "fibre_fixtures.h"
#include "mesh/mesh_section.h"
#include "plain_reference.h"

namespace nuv {
namespace {

NullMessages quiet;

SolveResult fast_fraction(Model& m, double P, double MX, double MY) {
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    return load_fraction_type1(m, ws, P, MX, MY, 0, 0, 0, quiet);
}

// Tension with a small moment on a symmetric column: every bar yields in
// tension and only the outermost concrete fibres, all at the lever arm y1
// from the centre, are compressed. At axial force N the section then
// carries the moment (N − P_MIN)·y1, so the load (P, M) reaches the surface
// at the fraction −P_MIN / (−P + M / y1).
TEST(UltimateSurfaceTest, TensionWithASmallMomentByHand) {
    struct Case {
        double P, MX, MY;  // kN, kN·m
        double lever;      // m: the outermost concrete fibres' distance from the centre
    } cases[] = {
        {-1000.0, 0.0, 20.0, 0.275},  // the 50 mm cover rows at ±275 mm
        {-600.0, 0.0, -10.0, 0.275},
        {-1000.0, 15.0, 0.0, 0.175},  // the cover columns at ±175 mm
        {-400.0, -5.0, 0.0, 0.175},
    };
    for (const Case& c : cases) {
        Model m = test::small_column();
        AnalysisWorkingSet ws;
        pack_section(m, ws);
        CALC_NMAX(m, ws);
        const double tension = -ws.P_MIN;
        const double moment = std::fabs(c.MX + c.MY);
        const double expected = tension / (-c.P + moment / c.lever);
        const SolveResult r = load_fraction_type1(m, ws, c.P, c.MX, c.MY, 0, 0, 0, quiet);
        ASSERT_TRUE(r.converged) << c.P;
        EXPECT_NEAR(r.LAMDA, expected, 1e-6 * expected) << c.P << " " << c.MX << " " << c.MY;
        EXPECT_NEAR(r.EMAX, 0.005, 1e-12);  // a compressed corner at the limit
        for (int i = 1; i <= m.NFIB; ++i) {
            if (m.FIB[i].TY == kRebar) {
                EXPECT_EQ(m.FIB[i].STRESS, -m.FIB[i].FY1) << i;
            }
        }

        // The plain iteration stops on a plane with nothing compressed,
        // short of the surface.
        const SolveResult plain = test::converged_plain(m, ws, c.P, c.MX, c.MY);
        EXPECT_LT(plain.LAMDA, (1.0 - 1e-4) * expected) << c.P;
        EXPECT_EQ(plain.EMAX, 0.0);
    }
}

TEST(UltimateSurfaceTest, PureAxialLoadsMeetTheEndStates) {
    // Tension on a concrete section: the tension capacity of the bars.
    Model column = test::small_column();
    const SolveResult tension = fast_fraction(column, -100.0, 0.0, 0.0);
    EXPECT_TRUE(tension.converged);
    EXPECT_NEAR(tension.LAMDA * 100.0, 4 * M_PI * 25 * 25 / 4 * 435.0 / 1000.0, 1e-6);
    for (int i = 1; i <= column.NFIB; ++i)
        EXPECT_EQ(column.FIB[i].STRESS, column.FIB[i].TY == kRebar ? -column.FIB[i].FY1 : 0.0) << i;

    // Compression on a steel-only section: its squash load.
    Model steel = test::steel_i_section();
    const SolveResult squash = fast_fraction(steel, 100.0, 0.0, 0.0);
    EXPECT_TRUE(squash.converged);
    EXPECT_NEAR(squash.LAMDA * 100.0, (2 * 300 * 20 + 12 * 360) * 435.0 / 1000.0, 1e-6);
}

TEST(UltimateSurfaceTest, APlaneWithOneSignIsNoUltimateState) {
    // Scaled up from zero these loads first reach the limit with every
    // control point on one side of zero; the fast solver goes on along the
    // ray to the state with a compressed corner (steel: both extremes at or
    // beyond the limit, the smaller at it).
    struct Case {
        Model model;
        double P, MX, MY;
    } cases[] = {
        {test::small_column(), -400.0, 4.456, 2.268},
        {test::steel_i_section(), 1000.0, -15.136, -13.0729},
    };
    for (Case& c : cases) {
        AnalysisWorkingSet ws;
        const SolveResult plain = test::converged_plain(c.model, ws, c.P, c.MX, c.MY);
        const SolveResult fast = fast_fraction(c.model, c.P, c.MX, c.MY);
        ASSERT_TRUE(fast.converged) << c.P;
        EXPECT_GT(fast.LAMDA, plain.LAMDA * 1.001) << c.P;
        EXPECT_GT(fast.EMAX, 0.0) << c.P;
        EXPECT_LT(fast.EMIN, 0.0) << c.P;
        EXPECT_NEAR(c.model.SEC_KIND == 2 ? std::min(fast.EMAX, -fast.EMIN) : fast.EMAX, 0.005, 1e-12) << c.P;
    }
}

struct SectionCase {
    std::string name;
    void (*build)(Model&);
    bool symmetric;
    // The steel I at 50 mm has 32 fibres, so few facets that a ray can meet
    // its surface twice; the solve of a point taken as a load may find the other.
    const char* mesh = "50";
};

void default_column(Model& m) { build_default_rectangle_column(m); }
void circular_column(Model& m) { build_typical_section(m, typical_section_defaults(kCircularColumn)); }
void steel_i(Model& m) { build_steel_section(m, steel_section_defaults(kSteelI)); }
void encased_i(Model& m) { build_composite_section(m, composite_section_defaults(kRectSrcColumn)); }
void unequal_angle(Model& m) {
    SteelSectionInput angle = steel_section_defaults(kSteelAngle);
    angle.boxes.set("D", "300");
    angle.boxes.set("W", "150");
    build_steel_section(m, angle);
}
void l_shaped_column(Model& m) { build_typical_section(m, typical_section_defaults(6)); }

class CurveConsistencyTest : public ::testing::TestWithParam<SectionCase> {};

// Each point drawn, taken as a load, lies on the surface; each P-M point's
// moment lies in its plane; the curve ends where the pure-tension and the
// pure-compression rays meet the surface.
TEST_P(CurveConsistencyTest, EveryPointDrawnHasTheLoadFractionOne) {
    Model m;
    GetParam().build(m);
    mesh_section(m, read_mesh_size(GetParam().mesh), quiet);
    set_sec_kind(m);
    m.PM_STEPS = 12;
    m.MM_STEPS = 12;
    AnalysisWorkingSet ws;
    const auto fraction_of = [&](double P, double MX, double MY) {
        AnalysisWorkingSet own;
        pack_section(m, own);
        const SolveResult r = load_fraction_type1(m, own, P, MX, MY, 0, 0, 0, quiet);
        EXPECT_TRUE(r.converged);
        return r.LAMDA;
    };
    for (const double angle : {0.0, -30.0, -90.0, 135.0, 250.0}) {
        const PmCurve c = RUN_PM_CURVE_ANALYSIS(m, ws, angle, quiet);
        EXPECT_TRUE(c.unconverged.empty()) << angle;
        double largest = 0.0;
        for (int i = 1; i <= c.point_count(); ++i) largest = std::max(largest, std::fabs(c.PM_M[i]));
        const double s = std::sin(angle * M_PI / 180.0), co = std::cos(angle * M_PI / 180.0);
        for (int i = 1; i <= c.point_count(); ++i) {
            const std::string at = "angle " + std::to_string(angle) + " point " + std::to_string(i);
            EXPECT_LT(std::fabs(c.PM_MX[i] * co - c.PM_MY[i] * s), 1e-6 * largest) << at;
            EXPECT_NEAR(fraction_of(c.PM_P[i], c.PM_MX[i], c.PM_MY[i]), 1.0, 1e-4) << at;
        }
        // The ends: no moment (but for rounding), on the pure axial rays.
        const int n = c.steps();
        for (const int end : {1, n + 1, n + 2, 2 * n + 2}) {
            EXPECT_LT(std::fabs(c.PM_MX[end]), 1e-9 * largest) << end;
            EXPECT_LT(std::fabs(c.PM_MY[end]), 1e-9 * largest) << end;
        }
        EXPECT_LT(c.PM_P[1], 0.0);
        if (GetParam().symmetric) {
            EXPECT_NEAR(c.PM_P[1], c.P_MIN, 1e-9 * -c.P_MIN);
        }
    }
    for (const double fraction : {-0.5, 0.0, 0.3, 0.7}) {
        CALC_NMAX(m, ws);
        const double N = fraction * (fraction < 0 ? -ws.P_MIN : ws.P_MAX);
        const MmCurve c = RUN_MM_CURVE_ANALYSIS(m, ws, N, quiet);
        EXPECT_TRUE(c.unconverged.empty()) << N;
        for (size_t i = 0; i < c.MM_MX.size(); ++i) {
            EXPECT_NEAR(fraction_of(c.MM_P[i], c.MM_MX[i], c.MM_MY[i]), 1.0, 1e-4) << N << " point " << i;
            EXPECT_NEAR(c.MM_P[i], N, 0.01 * std::fabs(N)) << N << " point " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, CurveConsistencyTest,
                         ::testing::Values(SectionCase{"DefaultColumn", default_column, true},
                                           SectionCase{"CircularColumn", circular_column, true},
                                           SectionCase{"SteelI", steel_i, true, "20"},
                                           SectionCase{"EncasedI", encased_i, true},
                                           SectionCase{"UnequalAngle", unequal_angle, false},
                                           SectionCase{"LShapedColumn", l_shaped_column, false}),
                         [](const ::testing::TestParamInfo<SectionCase>& info) { return info.param.name; });

TEST(UltimateSurfaceTest, TheDefaultColumnsTensionEndIsItsTensionCapacity) {
    Model m;
    build_default_rectangle_column(m);
    mesh_section(m, read_mesh_size(m.MESH_SIZE_TEXT), quiet);
    set_sec_kind(m);
    AnalysisWorkingSet ws;
    const PmCurve c = RUN_PM_CURVE_ANALYSIS(m, ws, 0.0, quiet);
    EXPECT_NEAR(c.PM_P[1], -2561.06, 0.005);
    EXPECT_EQ(c.PM_M[1], 0.0);
}

}  // namespace
}  // namespace nuv
