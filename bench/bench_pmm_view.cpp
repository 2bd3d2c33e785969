// The PMM view redraws on every pointer move while a button is held: one
// drawing of the default column's surface by the software renderer at the
// panel's size should take well under a frame.

#include <benchmark/benchmark.h>

#include "analysis/pmm_surface.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"
#include "reports/pmm_drawing.h"
#include "view/software_gl11.h"

namespace {

using namespace nuv;

PmmScene default_column_scene() {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, read_mesh_size(m.MESH_SIZE_TEXT), quiet);
    AnalysisWorkingSet ws;
    const PmmSurface s = run_pmm_surface(m, ws, quiet);
    PmmScene scene;
    GEN_PMM_NODE(s, m, scene);
    GEN_PMM_LINE(s, scene);
    return scene;
}

void BM_DrawPmmScene(benchmark::State& state) {
    const PmmScene scene = default_column_scene();
    SoftwareGl11 gl(609, 521);
    INIT_PMM_SCENE(gl);
    PmmDrawSettings settings;
    PmmCamera camera;
    camera.VIEW_SCALE3D = fitting_view_scale(scene, settings);
    for (auto _ : state) {
        camera.XRot += 1.0f;
        camera.YRot += 2.0f;
        DRAW_PMM_SCENE(gl, scene, camera, settings);
        benchmark::DoNotOptimize(gl.image().pixels.data());
    }
}
BENCHMARK(BM_DrawPmmScene)->Unit(benchmark::kMillisecond);

}  // namespace
