// The fast solver against the plain iteration continued to convergence,
// over seeded loads on sections of every kind (where the plain iteration
// stops short of the surface the fast solver goes further), with the
// physics every returned state must satisfy: equilibrium of the fibres' stresses with the
// scaled load, and the governing control point at the strain limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/load_fraction.h"
#include "analysis/section_response.h"
#include "analysis/strain_plane_iteration.h"
#include "builders/composite_section.h"
#include "builders/opening_section.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"
#include "plain_reference.h"

namespace nuv {
namespace {

NullMessages quiet;

struct SectionCase {
    std::string name;
    void (*build)(Model&);
    const char* mesh;
};

void default_column(Model& m) { build_default_rectangle_column(m); }
void circular_column(Model& m) { build_typical_section(m, typical_section_defaults(kCircularColumn)); }
void steel_i(Model& m) { build_steel_section(m, steel_section_defaults(kSteelI)); }
void encased_i(Model& m) { build_composite_section(m, composite_section_defaults(kRectSrcColumn)); }
void angle_with_opening(Model& m) {
    build_typical_section(m, typical_section_defaults(6));
    OpeningInput hole = opening_defaults(kRectangleOpening);
    hole.boxes.set("b", "150");
    hole.boxes.set("h", "150");
    hole.boxes.set("X", "300");
    hole.boxes.set("Y", "300");
    build_opening(m, hole);
}

// The strain of the governing control point on the fibres' plane, in
// magnitude: with concrete the most compressed point, or the most stretched
// when none is compressed; steel only, the extreme of smaller magnitude
// when both signs occur.
double governing_strain(const Model& m) {
    const Vector3 plane = test::fibre_plane(m);
    double hi = 0.0, lo = 0.0;
    for (int j = 1; j <= m.NCFIB; ++j) {
        const double e = plane[1] + plane[2] * m.CFIB[j].X + plane[3] * m.CFIB[j].Y;
        hi = std::max(hi, e);
        lo = std::min(lo, e);
    }
    if (m.SEC_KIND == 2 && hi > 0.0 && lo < 0.0) return std::min(hi, -lo);
    return hi > 0.0 ? hi : -lo;
}

class SolverDifferentialTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SolverDifferentialTest, FastAgreesWithThePlainIterationRunToConvergence) {
    Model m;
    GetParam().build(m);
    mesh_section(m, read_mesh_size(GetParam().mesh), quiet);
    set_sec_kind(m);
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    CALC_NMAX(m, ws);
    // Moments are drawn against the section's pure bending capacity, at
    // least a twentieth of it: nearly axial loads ask R < 1e-4 of a moment
    // made by a few fibres just off their plateaus, which neither solver
    // reaches in reasonable time.
    const double capacity = test::converged_plain(m, ws, 0.0, 0.0, 1.0).LAMDA;

    unsigned long long seed = 12345;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    for (double minimum : {1000.0, 0.0}) {
        for (int i = 0; i < 300; ++i) {
            const double P = 1.1 * (ws.P_MIN + (ws.P_MAX - ws.P_MIN) * next());
            const double M = capacity * (0.05 + 1.45 * next()), angle = 6.283185307179586 * next();
            const double MX = M * std::sin(angle), MY = M * std::cos(angle);
            const std::string load = "load " + std::to_string(i) + " minima " + std::to_string(minimum);

            const SolveResult fast = load_fraction_type1(m, ws, P, MX, MY, minimum, minimum, minimum,
                                                         quiet);
            ASSERT_TRUE(fast.converged) << load;
            EXPECT_LT(relative_residual(fast.LAMDA, ws.L, test::fibre_resultants(m)), kResidualTolerance) << load;
            EXPECT_NEAR(governing_strain(m), 0.005, 1e-9) << load;

            const SolveResult plain = test::converged_plain(m, ws, P, MX, MY, minimum);
            ASSERT_LT(plain.residual, 1e-7) << load;
            // Where the plain iteration stops on a plane without its
            // governing extreme, short of the surface, the fast solver goes on.
            const bool short_of_surface = plain.EMAX <= 0.0 || (m.SEC_KIND == 2 && plain.EMIN >= 0.0);
            if (short_of_surface)
                EXPECT_GT(fast.LAMDA, plain.LAMDA * (1.0 - 5e-4)) << load;
            else
                EXPECT_NEAR(fast.LAMDA, plain.LAMDA, 5e-4 * std::fabs(plain.LAMDA)) << load;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, SolverDifferentialTest,
                         ::testing::Values(SectionCase{"DefaultColumn", default_column, "50"},
                                           SectionCase{"CircularColumn", circular_column, "50"},
                                           SectionCase{"SteelI", steel_i, "25"},
                                           SectionCase{"EncasedI", encased_i, "50"},
                                           SectionCase{"AngleWithOpening", angle_with_opening, "50"}),
                         [](const ::testing::TestParamInfo<SectionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace nuv
