// Meshing the default Rectangle Column (800 x 1000, core polyline, 12 bars)
// at ever finer mesh sizes.

#include <benchmark/benchmark.h>

#include "mesh/mesh_section.h"
#include "model/properties.h"

namespace {

nuv::TPOLYSHAPE polygon(std::initializer_list<nuv::TPOS> pts) {
    nuv::TPOLYSHAPE p;
    nuv::resize_polygon(p, static_cast<int>(pts.size()));
    std::copy(pts.begin(), pts.end(), p.PT.begin());
    return p;
}

void rectangle_column(nuv::Model& m) {
    m.CONC_POLY = polygon({{-400, -500}, {-400, 0}, {-400, 500}, {0, 500}, {400, 500}, {400, 0}, {400, -500}, {0, -500}});
    m.REBAR_POLY.resize(2);
    m.REBAR_POLY[1] = polygon({{-365, -465}, {0, -465}, {365, -465}, {365, 0}, {365, 465}, {0, 465}, {-365, 465}, {-365, 0}});
    m.NREBARPOLY = 1;
    const double x = -365 + 730.0 / 3, y = 465 - 930.0 / 3;
    const nuv::TPOS bars[] = {{x, 465},   {x, -465},   {-x, 465},    {-x, -465},  {-365, y},  {365, -y},
                              {-365, -y}, {365, y},    {-365, -465}, {365, -465}, {365, 465}, {-365, 465}};
    m.NBAR = 12;
    m.BAR.assign(13, nuv::TBAR{});
    for (int b = 1; b <= 12; ++b) m.BAR[b] = {bars[b - 1].X, bars[b - 1].Y, 25.0, 0, 0};
    nuv::CALC_POLY_CENTER_POINT(m);
}

void BM_MeshRectangleColumn(benchmark::State& state) {
    const double mesh_size = 100.0 / static_cast<double>(state.range(0));
    nuv::Model m;
    rectangle_column(m);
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
