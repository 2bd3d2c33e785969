// The fibre analysis: the section pass against a floor kernel, the curve
// runs of the analysis windows, and a member-check style loop of solves.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "analysis/interaction_curves.h"
#include "analysis/load_fraction.h"
#include "analysis/moment_curvature.h"
#include "analysis/pmm_surface.h"
#include "analysis/section_response.h"
#include "reports/pmm_scene.h"
#include "builders/typical_section.h"
#include "mesh/mesh_section.h"

namespace {

using namespace nuv;

Model meshed_default_column(const std::string& mesh_size) {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, mesh_size, quiet);
    set_sec_kind(m);
    return m;
}

const Model& column_at(const std::string& mesh_size) {
    static const Model at10 = meshed_default_column("10");
    static const Model at25 = meshed_default_column("25");
    return mesh_size == "10" ? at10 : at25;
}

// A plane that puts the column in bending with part of it in tension, part
// of the concrete on the parabola and part on the plateau.
const Vector3 kPlane{0.0, 0.001, 2e-6, 5e-6, 0.0};

void set_fibre_counter(benchmark::State& state, int fibres) {
    state.counters["per_fibre"] = benchmark::Counter(
        fibres, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["fibres"] = fibres;
}

// The floor: the same arithmetic over the same packed arrays and nothing else.
void floor_kernel(const double* x, const double* y, const double* area, const FibreLaw* law, const double* strength,
                  const double* strain, int n, const Vector3& abc, double out[3]) {
    double sn = 0.0, sx = 0.0, sy = 0.0;
    for (int k = 0; k < n; ++k) {
        const double e = abc[2] * x[k] + abc[1] + abc[3] * y[k];
        double s;
        if (law[k] == FibreLaw::kConcrete) {
            const double r = e / strain[k];
            s = e <= 0.0 ? 0.0 : (e <= strain[k] ? (2.0 * r - r * r) * strength[k] : strength[k]);
        } else if (law[k] == FibreLaw::kSteel) {
            s = (-strain[k] <= e && e <= strain[k]) ? 200000.0 * e : (e > 0.0 ? strength[k] : -strength[k]);
        } else {
            s = strength[k];
        }
        const double f = s * area[k];
        sn += f;
        sx += f * x[k];
        sy += f * y[k];
    }
    out[0] = sn;
    out[1] = sx;
    out[2] = sy;
}

void BM_SectionForceFloor(benchmark::State& state) {
    AnalysisWorkingSet ws;
    pack_section(column_at("10"), ws);
    const PackedSection& p = ws.section;
    double out[3];
    for (auto _ : state) {
        floor_kernel(p.x.data(), p.y.data(), p.area.data(), p.law.data(), p.strength.data(), p.strain.data(),
                     p.fibre_count(), kPlane, out);
        benchmark::DoNotOptimize(out);
    }
    set_fibre_counter(state, p.fibre_count());
}
BENCHMARK(BM_SectionForceFloor)->Unit(benchmark::kMicrosecond);

// CALC_SECTION_FORCE: the solvers' pass over the packed section.
void BM_CalcSectionForce(benchmark::State& state) {
    AnalysisWorkingSet ws;
    pack_section(column_at("10"), ws);
    ws.ABC = kPlane;
    for (auto _ : state) {
        CALC_SECTION_FORCE(ws);
        benchmark::DoNotOptimize(ws.S);
    }
    set_fibre_counter(state, ws.section.fibre_count());
}
BENCHMARK(BM_CalcSectionForce)->Unit(benchmark::kMicrosecond);

// The write-back of EPS and STRESS into the fibre records, once per solve.
void BM_WriteFibreState(benchmark::State& state) {
    Model m = column_at("10");
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    for (auto _ : state) {
        write_fibre_state(m, ws.section, kPlane);
        benchmark::ClobberMemory();
    }
    set_fibre_counter(state, m.NFIB);
}
BENCHMARK(BM_WriteFibreState)->Unit(benchmark::kMicrosecond);

void BM_PmRun(benchmark::State& state) {
    Model m = column_at("25");
    AnalysisWorkingSet ws;
    NullMessages quiet;
    for (auto _ : state) benchmark::DoNotOptimize(RUN_PM_CURVE_ANALYSIS(m, ws, 0.0, quiet));
    state.counters["fibres"] = m.NFIB;
}
BENCHMARK(BM_PmRun)->Unit(benchmark::kMillisecond);

void BM_MmRun(benchmark::State& state) {
    Model m = column_at("25");
    AnalysisWorkingSet ws;
    NullMessages quiet;
    for (auto _ : state) benchmark::DoNotOptimize(RUN_MM_CURVE_ANALYSIS(m, ws, 1000.0, quiet));
}
BENCHMARK(BM_MmRun)->Unit(benchmark::kMillisecond);

void BM_MPhiRun(benchmark::State& state) {
    Model m = column_at("25");
    AnalysisWorkingSet ws;
    NullMessages quiet;
    const MPhiSettings defaults;
    for (auto _ : state) benchmark::DoNotOptimize(run_m_phi_analysis(m, ws, defaults, quiet));
}
BENCHMARK(BM_MPhiRun)->Unit(benchmark::kMillisecond);

void BM_PmmSurfaceData(benchmark::State& state) {
    Model m = column_at("25");
    AnalysisWorkingSet ws;
    NullMessages quiet;
    for (auto _ : state) {
        const PmmSurface s = run_pmm_surface(m, ws, quiet);
        PmmScene scene;
        GEN_PMM_NODE(s, m, scene);
        GEN_PMM_LINE(s, scene);
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BM_PmmSurfaceData)->Unit(benchmark::kMillisecond);

// 1,000 combinations spread over load space, solved as the member check
// does: packed once, default minima 1000 kN and 1000 kN·m.
void BM_MemberCheckLoop(benchmark::State& state) {
    Model m = column_at("25");
    AnalysisWorkingSet ws;
    NullMessages quiet;
    for (auto _ : state) {
        pack_section(m, ws);
        double sum = 0.0;
        for (int i = 0; i < 1000; ++i) {
            const double t = i * 0.7853981633974483 * 0.37;
            const double p = -3000.0 + 15.0 * (i % 1000);
            sum += CALC_LOAD_FRACTION_TYPE1(m, ws, -p, 800.0 * std::sin(t), 1500.0 * std::cos(t), 1000.0, 1000.0,
                                            1000.0, quiet);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MemberCheckLoop)->Unit(benchmark::kMillisecond);

}  // namespace
