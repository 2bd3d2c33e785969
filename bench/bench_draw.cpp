// Repainting the main window's picture of a section of 20,000 triangle
// fibres and 40 bars into an offscreen image the size of the drawing area.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "model/model.h"
#include "model/properties.h"
#include "model/rebar_tools.h"
#include "view/view_fit.h"
#include "reports/section_drawing.h"
#include "offscreen_drawing.h"
#include "ui/painter_canvas.h"

namespace {

using nuv::bench::kHeight;
using nuv::bench::kWidth;

// A 1000 x 1000 outline cut into 100 x 100 squares of two triangles each.
nuv::Model fibre_section() {
    nuv::Model m;
    nuv::resize_polygon(m.CONC_POLY, 4);
    m.CONC_POLY.PT[0] = {-500, -500};
    m.CONC_POLY.PT[1] = {500, -500};
    m.CONC_POLY.PT[2] = {500, 500};
    m.CONC_POLY.PT[3] = {-500, 500};
    nuv::CALC_POLY_CENTER_POINT(m);
    nuv::CALC_POLY_ZONE(m, kWidth, kHeight);
    constexpr int n = 100;
    constexpr double step = 1000.0 / n;
    // Sized before filling, as f below refers into the vector. Fibres count from 1, so 20,000 of
    // them need 20,001 slots.
    m.FIB.resize(2 * n * n + 1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double x = -500 + i * step, y = -500 + j * step;
            for (int half = 0; half < 2; ++half) {
                nuv::TFIB& f = m.FIB[++m.NFIB];
                f.SHAPE = nuv::kShapeTriangle;
                // Both halves of a square share a kind. Cover falls on every third diagonal of
                // squares, 3,334 of the 10,000, so the kinds are mixed over the whole section.
                f.TY = (i + j) % 3 == 0 ? nuv::kCoverConcrete : nuv::kCoreConcrete;
                f.MAT = 1;
                f.POS[1] = {x, y};
                // The halves meet along the diagonal from (x, y), and both run counter-clockwise.
                // In the first square half 0 has corners (-500, -500), (-490, -500) and (-490,
                // -490), with its centroid near (-493.3, -496.7).
                f.POS[2] = half == 0 ? nuv::TPOS{x + step, y} : nuv::TPOS{x + step, y + step};
                f.POS[3] = half == 0 ? nuv::TPOS{x + step, y + step} : nuv::TPOS{x, y + step};
                f.X = (f.POS[1].X + f.POS[2].X + f.POS[3].X) / 3;
                f.Y = (f.POS[1].Y + f.POS[2].Y + f.POS[3].Y) / 3;
            }
        }
    }
    for (int k = 0; k < 40; ++k) nuv::ADD_SINGLE_REBAR(m, -450 + 22.5 * k, -450, 25);
    return m;
}

void BM_RepaintSection(benchmark::State& state) {
    // Comes before any painting, since QPainter needs a Qt GUI application to draw text.
    nuv::bench::offscreen_application();
    const nuv::Model m = fibre_section();
    // One image serves every pass, so its allocation is not timed, while making the painter and
    // canvas is.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        nuv::PainterCanvas canvas(painter, kWidth, kHeight);
        nuv::DRAW_STRU(m, canvas);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["fibres"] = m.NFIB;
}
BENCHMARK(BM_RepaintSection)->Unit(benchmark::kMillisecond);

}  // namespace
