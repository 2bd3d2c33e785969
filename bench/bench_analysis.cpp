// The fibre analysis: the section pass against a floor kernel, the curve
// runs of the analysis windows and a member-check style loop of solves,
// each with the fast solver and the plain iteration side by side.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/interaction_curves.h"
#include "analysis/load_fraction.h"
#include "analysis/moment_curvature.h"
#include "analysis/pmm_surface.h"
#include "analysis/section_response.h"
#include "commands/mesh_size_input.h"
#include "reports/pmm_scene.h"
#include "builders/typical_section.h"
#include "mesh/mesh_section.h"

namespace {

using namespace nuv;

Model meshed_default_column(const std::string& mesh_size) {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, read_mesh_size(mesh_size), quiet);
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

// Benchmarks of whole runs take the solver as their first argument: 0 the
// fast solver, 1 the plain iteration, so the two read side by side.
SolverKind solver_of(benchmark::State& state) {
    const SolverKind kind = state.range(0) == 0 ? SolverKind::kFast : SolverKind::kPlain;
    state.SetLabel(kind == SolverKind::kFast ? "fast" : "plain");
    return kind;
}

// The fast solver's pass: resultants and tangent stiffness together.
void BM_SectionForceAndTangent(benchmark::State& state) {
    AnalysisWorkingSet ws;
    pack_section(column_at("10"), ws);
    Vector3 S{};
    Matrix3 Kt{};
    for (auto _ : state) {
        section_force_and_tangent(ws.section, kPlane, S, Kt);
        benchmark::DoNotOptimize(S);
        benchmark::DoNotOptimize(Kt);
    }
    set_fibre_counter(state, ws.section.fibre_count());
}
BENCHMARK(BM_SectionForceAndTangent)->Unit(benchmark::kMicrosecond);

// One P-M run at mesh 25; the second argument is the run angle ANG.
void BM_PmRun(benchmark::State& state) {
    Model m = column_at("25");
    AnalysisWorkingSet ws;
    ws.solver = solver_of(state);
    NullMessages quiet;
    for (auto _ : state) benchmark::DoNotOptimize(RUN_PM_CURVE_ANALYSIS(m, ws, -static_cast<double>(state.range(1)), quiet));
    state.counters["fibres"] = m.NFIB;
}
BENCHMARK(BM_PmRun)
    ->ArgNames({"plain", "angle"})
    ->Args({0, 0})
    ->Args({0, 30})
    ->Args({0, 90})
    ->Args({1, 0})
    ->Args({1, 30})
    ->Unit(benchmark::kMillisecond);

void BM_MmRun(benchmark::State& state) {
    Model m = column_at("25");
    AnalysisWorkingSet ws;
    ws.solver = solver_of(state);
    NullMessages quiet;
    for (auto _ : state) benchmark::DoNotOptimize(RUN_MM_CURVE_ANALYSIS(m, ws, 1000.0, quiet));
}
BENCHMARK(BM_MmRun)->ArgName("plain")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MPhiRun(benchmark::State& state) {
    Model m = column_at("25");
    AnalysisWorkingSet ws;
    ws.solver = solver_of(state);
    NullMessages quiet;
    const MPhiSettings defaults;
    for (auto _ : state) benchmark::DoNotOptimize(run_m_phi_analysis(m, ws, defaults, quiet));
}
BENCHMARK(BM_MPhiRun)->ArgName("plain")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PmmSurfaceData(benchmark::State& state) {
    Model m = column_at("25");
    AnalysisWorkingSet ws;
    ws.solver = solver_of(state);
    NullMessages quiet;
    for (auto _ : state) {
        const PmmSurface s = run_pmm_surface(m, ws, quiet);
        PmmScene scene;
        GEN_PMM_NODE(s, m, scene);
        GEN_PMM_LINE(s, scene);
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BM_PmmSurfaceData)->ArgName("plain")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1,000 biaxial combinations from compression to far beyond the tension
// capacity, solved as the member check does (packed once); the second
// argument is the minimum magnitude given to P, MX and MY. Counters: the
// median and largest number of section passes per solve and the solves that
// did not reach R < 1e-4.
void BM_MemberCheckLoop(benchmark::State& state) {
    Model m = column_at("25");
    AnalysisWorkingSet ws;
    ws.solver = solver_of(state);
    NullMessages quiet;
    const double minimum = static_cast<double>(state.range(1));
    std::vector<int> passes(1000);
    int unconverged = 0;
    for (auto _ : state) {
        pack_section(m, ws);
        double sum = 0.0;
        unconverged = 0;
        for (int i = 0; i < 1000; ++i) {
            const double t = i * 0.7853981633974483 * 0.37;
            const double p = -3000.0 + 15.0 * (i % 1000);
            const SolveResult r = load_fraction_type1(m, ws, -p, 800.0 * std::sin(t), 1500.0 * std::cos(t), minimum,
                                                      minimum, minimum, quiet);
            sum += r.LAMDA;
            passes[i] = r.passes;
            unconverged += r.converged ? 0 : 1;
        }
        benchmark::DoNotOptimize(sum);
    }
    std::sort(passes.begin(), passes.end());
    state.counters["median_passes"] = passes[passes.size() / 2];
    state.counters["max_passes"] = passes.back();
    state.counters["unconverged"] = unconverged;
}
BENCHMARK(BM_MemberCheckLoop)
    ->ArgNames({"plain", "minima"})
    ->Args({0, 1000})
    ->Args({0, 0})
    ->Args({1, 1000})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
