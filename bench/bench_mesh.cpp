// Meshing sections, and triangulating point sets whose circle and line tests
// are degenerate: rows of points, duplicates, points (nearly) on one circle.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "builders/concrete_layouts.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/delaunay.h"
#include "mesh/mesh_section.h"
#include "model/properties.h"

namespace {

void report(benchmark::State& state, const nuv::Model& m) {
    state.counters["nodes"] = m.NMESHNODE;
    state.counters["triangles"] = m.NSHELL;
}

void mesh_rectangle_column(benchmark::State& state, nuv::Mesher mesher) {
    const double mesh_size = 100.0 / static_cast<double>(state.range(0));
    nuv::Model m;
    nuv::build_default_rectangle_column(m);
    m.MESHER = mesher;
    nuv::NullMessages quiet;
    const nuv::MeshSize size = nuv::read_mesh_size(std::to_string(mesh_size));
    for (auto _ : state) nuv::mesh_section(m, size, quiet);
    state.counters["mesh_size"] = mesh_size;
    report(state, m);
}

// The default Rectangle Column at mesh sizes 100, 50, 25, 12.5 and 6.25.
void BM_MeshRectangleColumn(benchmark::State& state) { mesh_rectangle_column(state, nuv::Mesher::kGrid); }
BENCHMARK(BM_MeshRectangleColumn)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// The same with the conforming mesher; at 6.25 it should take at most twice
// the time of the grid mesher.
void BM_MeshRectangleColumnConforming(benchmark::State& state) {
    mesh_rectangle_column(state, nuv::Mesher::kConforming);
}
BENCHMARK(BM_MeshRectangleColumnConforming)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// A regular polygon of radius 400 as outline, its vertices as the builders
// compute them: at mesh sizes near the diameter the vertices are all the
// nodes, all on one circle.
void BM_MeshRegularPolygon(benchmark::State& state) {
    nuv::Model m;
    m.CONC_POLY = nuv::circle_outline(400.0, static_cast<int>(state.range(0)));
    nuv::CALC_POLY_CENTER_POINT(m);
    nuv::NullMessages quiet;
    const nuv::MeshSize size = nuv::read_mesh_size(std::to_string(state.range(1)));
    for (auto _ : state) nuv::mesh_section(m, size, quiet);
    report(state, m);
}
BENCHMARK(BM_MeshRegularPolygon)
    ->Args({24, 350})
    ->Args({100, 1000})
    ->Args({150, 800})
    ->Args({200, 800})
    ->Args({200, 25})
    ->Unit(benchmark::kMillisecond);

// A circle of 100,000 vertices, radius 400, at mesh sizes 100 and 25: the
// fibre kinds are told against the edges near each centroid, so the time
// grows with the vertex count, not with its square (under 5 s).
void BM_MeshCircle100k(benchmark::State& state) {
    nuv::Model m;
    m.CONC_POLY = nuv::circle_outline(400.0, 100000);
    nuv::CALC_POLY_CENTER_POINT(m);
    nuv::NullMessages quiet;
    const nuv::MeshSize size = nuv::read_mesh_size(std::to_string(state.range(0)));
    for (auto _ : state) nuv::mesh_section(m, size, quiet);
    report(state, m);
}
BENCHMARK(BM_MeshCircle100k)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(1);

void triangulate(benchmark::State& state, const std::vector<nuv::dVertex>& points) {
    nuv::NullMessages quiet;
    int triangles = 0;
    for (auto _ : state) {
        nuv::TDelaunay d(quiet);
        d.Vertex.resize(points.size() + 4);
        std::copy(points.begin(), points.end(), d.Vertex.begin() + 1);
        d.tPoints = static_cast<int>(points.size()) + 1;
        d.Mesh();
        triangles = d.HowMany;
    }
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["triangles"] = triangles;
}

// n points 1 mm apart on one row, and one point above and one below it.
void BM_TriangulateRow(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<nuv::dVertex> points;
    for (int i = 0; i < n; ++i) points.push_back({static_cast<double>(i), 0.0});
    points.push_back({n / 2.0, 100.0});
    points.push_back({n / 3.0, -100.0});
    triangulate(state, points);
}
BENCHMARK(BM_TriangulateRow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// n points on the 10 x 10 lattice of a 1 mm square: every point repeated
// n / 100 times, in scattered order.
void BM_TriangulateDuplicates(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<nuv::dVertex> points;
    unsigned seed = 1;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int cell = static_cast<int>((seed >> 8) % 100);
        points.push_back({0.1 * (cell % 10), 0.1 * (cell / 10)});
    }
    triangulate(state, points);
}
BENCHMARK(BM_TriangulateDuplicates)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Rings of 200 points on circles of radius 100, 200, ..., about one centre
// point, with the vertices computed as the builders compute them.
void BM_TriangulateRings(benchmark::State& state) {
    const int rings = static_cast<int>(state.range(0));
    constexpr int kPerRing = 200;
    std::vector<nuv::dVertex> points{{0.0, 0.0}};
    for (int k = 1; k <= rings; ++k)
        for (int i = 0; i < kPerRing; ++i) {
            const double a = 2.0 * std::numbers::pi * i / kPerRing;
            points.push_back({100.0 * k * std::cos(a), 100.0 * k * std::sin(a)});
        }
    triangulate(state, points);
}
BENCHMARK(BM_TriangulateRings)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// Every point with whole coordinates on a circle of radius r: points exactly
// on one circle, where each new point lies on the circle of every triangle
// so far and, counting as inside, makes all of them anew.
void BM_TriangulateLatticeRing(benchmark::State& state) {
    const long long r = state.range(0);
    std::vector<nuv::dVertex> points;
    for (long long x = -r; x <= r; ++x) {
        const long long y = std::llround(std::sqrt(static_cast<double>(r * r - x * x)));
        if (x * x + y * y != r * r) continue;
        points.push_back({static_cast<double>(x), static_cast<double>(y)});
        if (y != 0) points.push_back({static_cast<double>(x), static_cast<double>(-y)});
    }
    triangulate(state, points);
}
// 108 and 324 points.
BENCHMARK(BM_TriangulateLatticeRing)->Arg(5 * 13 * 17)->Arg(5 * 13 * 17 * 29)->Unit(benchmark::kMillisecond);

}  // namespace
