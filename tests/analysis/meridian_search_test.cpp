// Loads next to the squash load and the tension capacity with tiny moments,
// where Newton stalls on the surface's small facets: the fast solve still
// ends on an ultimate state whose resultants point along the load.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/load_fraction.h"
#include "analysis/meridian_search.h"
#include "analysis/section_response.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"
#include "plain_reference.h"

namespace nuv {
namespace {

NullMessages quiet;

struct CornerLoad {
    double axial;   // of the compressive (> 0) or tensile (< 0) end of the axial range
    double moment;  // of the bending capacity
    double angle;   // rad, of the moment from MY towards MX
};

struct DefaultColumn {
    Model m;
    AnalysisWorkingSet ws;
    double capacity = 0.0;  // kN·m, the larger uniaxial bending capacity

    DefaultColumn() {
        build_default_rectangle_column(m);
        mesh_section(m, read_mesh_size(m.MESH_SIZE_TEXT), quiet);
        set_sec_kind(m);
        pack_section(m, ws);
        CALC_NMAX(m, ws);
        capacity = std::max(load_fraction_type1(m, ws, 0.0, 0.0, 1.0, 0, 0, 0, quiet).LAMDA,
                            load_fraction_type1(m, ws, 0.0, 1.0, 0.0, 0, 0, 0, quiet).LAMDA);
    }

    // P, MX, MY in kN and kN·m.
    std::array<double, 3> load(const CornerLoad& l) const {
        const double M = l.moment * capacity;
        return {l.axial > 0.0 ? l.axial * ws.P_MAX : -l.axial * ws.P_MIN, M * std::sin(l.angle), M * std::cos(l.angle)};
    }
};

// Loads a random sweep found Newton alone not to settle within its passes.
const CornerLoad kCornerLoads[] = {
    {0.3738, 2e-5, 2.590}, {0.5496, 4e-6, 3.898}, {0.8630, 5e-5, 2.325},
    {-0.8733, 1.25e-3, 4.317}, {-0.7199, 1.278e-2, 3.713}, {-0.0720, 7e-5, 3.333},
};

TEST(MeridianSearchTest, LoadsNextToTheCornersEndOnTheSurfaceAlongTheLoad) {
    DefaultColumn c;
    for (const CornerLoad& load : kCornerLoads) {
        const auto [P, MX, MY] = c.load(load);
        const SolveResult r = load_fraction_type1(c.m, c.ws, P, MX, MY, 0, 0, 0, quiet);
        ASSERT_TRUE(r.converged) << P << " " << MX << " " << MY;
        EXPECT_NEAR(r.EMAX, 0.005, 1e-12);  // the compressed extreme at the limit
        EXPECT_GT(r.LAMDA, 0.0);
        // The stresses written on the fibres carry LAMDA times the load.
        const Vector3 S = test::fibre_resultants(c.m);
        const double load_vector[3] = {kForceFactor * P, kMomentFactor * MX, kMomentFactor * MY};
        double unbalance = 0.0, size = 0.0;
        for (int p = 1; p <= 3; ++p) {
            unbalance += std::pow(S[p] - r.LAMDA * load_vector[p - 1], 2);
            size += S[p] * S[p];
        }
        EXPECT_LT(std::sqrt(unbalance / size), 1e-6) << P << " " << MX << " " << MY;
    }
}

TEST(MeridianSearchTest, WithoutItTheyFallBackOnTheSlowIteration) {
    DefaultColumn c;
    for (const CornerLoad& load : kCornerLoads) {
        const auto [P, MX, MY] = c.load(load);
        const SolveResult with = load_fraction_type1(c.m, c.ws, P, MX, MY, 0, 0, 0, quiet);
        c.ws.fast_passes.meridians = 0;
        const SolveResult without = load_fraction_type1(c.m, c.ws, P, MX, MY, 0, 0, 0, quiet);
        c.ws.fast_passes.meridians = FastSolverPasses{}.meridians;
        EXPECT_LT(with.passes, without.passes) << P << " " << MX << " " << MY;
    }
}

// A pure axial load has no moment to search the meridians by.
TEST(MeridianSearchTest, APureAxialLoadIsLeftToTheOtherSearches) {
    DefaultColumn c;
    const MeridianResult r =
        search_meridians(c.ws.section, load_fraction_limit(c.m.SEC_KIND, SolverKind::kFast),
                         Vector3{0.0, kForceFactor * 0.5 * c.ws.P_MAX, 0.0, 0.0, 0.0}, c.ws.KK, 1000);
    EXPECT_FALSE(r.point);
    EXPECT_EQ(r.passes, 0);
}

}  // namespace
}  // namespace nuv
