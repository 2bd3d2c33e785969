// Meshing the default Rectangle Column (800 x 1000, core polyline, 12 bars)
// at ever finer mesh sizes.

#include <benchmark/benchmark.h>

#include <string>

#include "builders/typical_section.h"
#include "mesh/mesh_section.h"

namespace {

void BM_MeshRectangleColumn(benchmark::State& state) {
    const double mesh_size = 100.0 / static_cast<double>(state.range(0));
    nuv::Model m;
    nuv::build_default_rectangle_column(m);
    nuv::NullMessages quiet;
    const std::string text = std::to_string(mesh_size);
    for (auto _ : state) nuv::mesh_section(m, text, quiet);
    state.counters["mesh_size"] = mesh_size;
    state.counters["nodes"] = m.NMESHNODE;
    state.counters["triangles"] = m.NSHELL;
}
// Mesh sizes 100, 50, 25, 12.5 and 6.25.
BENCHMARK(BM_MeshRectangleColumn)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
