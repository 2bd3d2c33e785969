// "Check Member" on the default column with 10,000 combinations: the whole
// check, and the longest wait between two moves of the progress bar (the
// window repaints it at every move).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "analysis/working_set.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "loads/member_check.h"
#include "mesh/mesh_section.h"

namespace {

using namespace nuv;
using Clock = std::chrono::steady_clock;

Model default_column_with_combinations(int count, const std::string& mesh_size) {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, read_mesh_size(mesh_size.empty() ? m.MESH_SIZE_TEXT : mesh_size), quiet);
    m.FORCE.assign(static_cast<size_t>(count) + 1, TFORCE{});
    for (int i = 1; i <= count; ++i) {
        const double t = i * 0.7853981633974483 * 0.37;
        m.FORCE[i] = {-3000.0 + 0.9 * (i % 10000), 800.0 * std::sin(t), 1500.0 * std::cos(t), "C"};
    }
    m.NFORCE = count;
    return m;
}

// Arguments: the solver (0 fast, 1 the plain iteration) and the mesh
// size (0 for the section's own).
void BM_CheckMember10000(benchmark::State& state) {
    Model m = default_column_with_combinations(10000, state.range(1) == 0 ? "" : std::to_string(state.range(1)));
    AnalysisWorkingSet ws;
    ws.solver = state.range(0) == 0 ? SolverKind::kFast : SolverKind::kPlain;
    state.SetLabel(ws.solver == SolverKind::kFast ? "fast" : "plain");
    NullMessages quiet;
    double longest_gap_ms = 0.0;
    for (auto _ : state) {
        Clock::time_point last = Clock::now();
        int shown = -1;
        Progress progress([&](int percent) {
            if (percent == shown) return;
            const Clock::time_point now = Clock::now();
            longest_gap_ms = std::max(longest_gap_ms, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            shown = percent;
        });
        check_member(m, ws, CheckMinima{}, quiet, &progress);
    }
    state.counters["fibres"] = m.NFIB;
    state.counters["longest_progress_gap_ms"] = longest_gap_ms;
}
BENCHMARK(BM_CheckMember10000)
    ->ArgNames({"plain", "mesh"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 25})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
