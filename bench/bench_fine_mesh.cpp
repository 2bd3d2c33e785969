// The desktop program at a fine mesh: the default column cut into about 1.5
// million fibres. Repainting the drawing after a zoom or a pan, adding a bar
// (what the window does after an edit: the undo step, the unsaved-changes
// test, the mesh's state and the repaint), and the memory the undo history
// keeps after 50 edits, the memory in use after meshing coarse again, and
// how long meshing at that size goes without a word of progress.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>

#include <QImage>
#include <QPainter>

#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"
#include "model/mesh_revision.h"
#include "model/model_history.h"
#include "model/rebar_tools.h"
#include "model/saved_state.h"
#include "reports/section_drawing.h"
#include "offscreen_drawing.h"
#include "ui/painter_canvas.h"
#include "view/view_fit.h"
#include "view/view_transform.h"

namespace {

using nuv::bench::kHeight;
using nuv::bench::kWidth;

const nuv::Model& fine_column() {
    static const nuv::Model m = [] {
        nuv::Model column;
        nuv::build_default_rectangle_column(column);
        nuv::CALC_POLY_ZONE(column, kWidth, kHeight);
        nuv::NullMessages quiet;
        nuv::mesh_section(column, nuv::read_mesh_size("1.03"), quiet);
        return column;
    }();
    return m;
}

void repaint(const nuv::Model& m, QImage& image) {
    QPainter painter(&image);
    nuv::PainterCanvas canvas(painter, kWidth, kHeight);
    nuv::DRAW_STRU(m, canvas);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

// One zoom step in or out, alternately, then the repaint.
void BM_ZoomAndRepaint(benchmark::State& state) {
    nuv::bench::offscreen_application();
    nuv::Model m = fine_column();
    for (int i = 0; i < state.range(0); ++i) nuv::zoom_in(m);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    bool in = true;
    for (auto _ : state) {
        if (in) nuv::zoom_in(m);
        else nuv::zoom_out(m);
        in = !in;
        repaint(m, image);
    }
    state.counters["fibres"] = m.NFIB;
}
BENCHMARK(BM_ZoomAndRepaint)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_PanAndRepaint(benchmark::State& state) {
    nuv::bench::offscreen_application();
    nuv::Model m = fine_column();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    double step = 10.0;
    for (auto _ : state) {
        m.VIEW_X0 += step;
        step = -step;
        repaint(m, image);
    }
}
BENCHMARK(BM_PanAndRepaint)->Unit(benchmark::kMillisecond);

// A bar added: the mesh goes out of date, it is not cut again.
void BM_AddBarAndRepaint(benchmark::State& state) {
    nuv::bench::offscreen_application();
    nuv::Model m = fine_column();
    nuv::ModelHistory history(m);
    nuv::SavedState saved(m);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    int added = 0;
    for (auto _ : state) {
        nuv::ADD_SINGLE_REBAR(m, -300.0 + added % 600, 0.0, 20.0);
        ++added;
        history.record(m, "Add Single Point Rebar");
        benchmark::DoNotOptimize(saved.changed(m));
        benchmark::DoNotOptimize(nuv::mesh_is_stale(m, m));
        repaint(m, image);
    }
    state.counters["fibres"] = m.NFIB;
}
BENCHMARK(BM_AddBarAndRepaint)->Unit(benchmark::kMillisecond);

// What 50 undo steps keep at this mesh.
void BM_HistoryOfFiftyEdits(benchmark::State& state) {
    nuv::Model m = fine_column();
    std::size_t bytes = 0;
    for (auto _ : state) {
        nuv::ModelHistory history(m);
        for (int i = 1; i <= 50; ++i) {
            nuv::ADD_SINGLE_REBAR(m, i, 0.0, 20.0);
            history.record(m, "Add Single Point Rebar");
        }
        bytes = history.bytes();
    }
    state.counters["history_MB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["fibres"] = m.NFIB;
}
BENCHMARK(BM_HistoryOfFiftyEdits)->Iterations(1)->Unit(benchmark::kMillisecond);

// Meshing at 1.5 million fibres: the longest time between two reports of
// progress (the start and the end included), which a progress bar shows
// as a standstill.
void BM_RemeshLongestSilence(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    nuv::Model m;
    nuv::build_default_rectangle_column(m);
    nuv::NullMessages quiet;
    double longest_ms = 0.0;
    for (auto _ : state) {
        Clock::time_point last = Clock::now();
        const auto heard = [&] {
            const Clock::time_point now = Clock::now();
            longest_ms = std::max(longest_ms, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        };
        nuv::Progress progress([&](int) { heard(); });
        nuv::mesh_section(m, nuv::read_mesh_size("1.03"), quiet, &progress);
        heard();
    }
    state.counters["longest_silence_ms"] = longest_ms;
    state.counters["fibres"] = m.NFIB;
}
BENCHMARK(BM_RemeshLongestSilence)->Iterations(1)->Unit(benchmark::kMillisecond);

double megabytes_in_use() {
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

// The memory in use with the column meshed coarse, fresh and after the fine
// mesh: the fine one must leave nothing behind.
void BM_MemoryAfterCoarseRemesh(benchmark::State& state) {
    nuv::NullMessages quiet;
    double fresh = 0.0, after_fine = 0.0;
    const nuv::Model& fine = fine_column();  // kept by the benchmarks, so counted in neither figure
    for (auto _ : state) {
        const double empty = megabytes_in_use();
        {
            nuv::Model m;
            nuv::build_default_rectangle_column(m);
            nuv::mesh_section(m, nuv::read_mesh_size("25"), quiet);
            fresh = megabytes_in_use() - empty;
        }
        {
            nuv::Model m = fine;
            nuv::mesh_section(m, nuv::read_mesh_size("25"), quiet);
            after_fine = megabytes_in_use() - empty;
        }
    }
    state.counters["fresh_MB"] = fresh;
    state.counters["after_fine_MB"] = after_fine;
}
BENCHMARK(BM_MemoryAfterCoarseRemesh)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
