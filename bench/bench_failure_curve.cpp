// The moment-curvature run to failure under the confined laws: 200
// curvature steps of the default column with hoops, meshed at 25 mm.

#include <benchmark/benchmark.h>

#include "analysis/failure_curve.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"

namespace {

using namespace nuv;

Model hooped_default_column() {
    Model m;
    build_default_rectangle_column(m);
    m.TRANSVERSE = {TransverseKind::kHoops, 12.0, 100.0, 500.0, 4, 4};
    NullMessages quiet;
    mesh_section(m, read_mesh_size("25"), quiet);
    return m;
}

void BM_FailureCurve200Steps(benchmark::State& state) {
    const Model m = hooped_default_column();
    FailureCurveSettings settings;
    settings.axial_force = 3000.0;
    settings.steps = 200;
    int passes = 0;
    for (auto _ : state) {
        const FailureCurve c = run_failure_curve(m, settings);
        passes = c.passes;
        benchmark::DoNotOptimize(c.points.data());
    }
    state.counters["fibres"] = m.NFIB;
    state.counters["passes"] = passes;
}
BENCHMARK(BM_FailureCurve200Steps)->Unit(benchmark::kMillisecond);

}  // namespace
