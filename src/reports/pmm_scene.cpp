/*
 * Turns a computed PMM surface and the load combinations into numbered points and lines for the
 * 3-D view. Each level holds twelve consecutive nodes, so the line builder finds its ends by
 * arithmetic alone and never reads the nodes. The two builders must therefore be given the same
 * surface, and both must have run before the scene is drawn. Each throws when the surface has no
 * levels.
 */
#include "reports/pmm_scene.h"

#include <algorithm>
#include <cmath>

#include "analysis/load_fraction.h"

namespace nuv {

namespace {

pmm::TPMMNODE surface_node(const PmmSurface& s, int row, int i) {
    return pmm::TPMMNODE{s.PMM_MX[row][i], s.PMM_MY[row][i], s.PMM_P[row][i], 0, 0};
}

// Spans 1.1 times the surface extents, so it needs them set first: −200 to 300 becomes −220 to
// 330.
void build_reference_frame(PmmScene& sc) {
    const double a = 1.1;
    const double x0 = a * sc.PMM_XMIN, x1 = a * sc.PMM_XMAX;
    const double y0 = a * sc.PMM_YMIN, y1 = a * sc.PMM_YMAX;
    const double z0 = a * sc.PMM_ZMIN, z1 = a * sc.PMM_ZMAX;
    const double ends[15][6] = {
        {x0, 0, 0, x1, 0, 0},   {0, y0, 0, 0, y1, 0},   {x0, 0, z0, x1, 0, z0}, {0, y1, z0, 0, y0, z0},
        {x0, 0, z1, x1, 0, z1}, {0, y1, z1, 0, y0, z1}, {x1, y0, 0, x1, y1, 0}, {x0, y0, 0, x0, y1, 0},
        {x1, y0, 0, x0, y0, 0}, {x1, y1, 0, x0, y1, 0}, {0, 0, z0, 0, 0, z1},   {x1, 0, z1, x1, 0, z0},
        {x0, 0, z1, x0, 0, z0}, {0, y1, z1, 0, y1, z0}, {0, y0, z1, 0, y0, z0},
    };
    for (int line = 1; line <= 15; ++line) {
        const double* e = ends[line - 1];
        sc.FRAME_NODE[2 * line - 1] = pmm::TPMMNODE{e[0], e[1], e[2], 0, 0};
        sc.FRAME_NODE[2 * line] = pmm::TPMMNODE{e[3], e[4], e[5], 0, 0};
        sc.FRAME_LINE[line] = pmm::TFRAME{2 * line - 1, 2 * line, pmm::kReferenceFrame};
    }
}

}  // namespace

void GEN_PMM_NODE(const PmmSurface& surface, const Model& m, PmmScene& sc) {
    const int n = surface.n;
    if (n <= 0) throw AnalysisRefused("There is no PMM surface yet: press Run first.");
    // Larger than needed: n = 10 gives 170 entries, of which 1 to 132 are used.
    sc.PMM_NODE.assign(13 * n + 40, pmm::TPMMNODE{});
    int j = 0;
    // The two halves are walked from opposite ends. With n = 10, level 0 takes points 1 and 22 of
    // each curve, and level 10 takes points 11 and 12.
    for (int k = 0; k <= n; ++k) {
        for (int row = 0; row <= 5; ++row) sc.PMM_NODE[++j] = surface_node(surface, row, k + 1);
        for (int row = 0; row <= 5; ++row) sc.PMM_NODE[++j] = surface_node(surface, row, 2 * n + 2 - k);
    }
    sc.NPMMNODE = 12 * (n + 1);

    // Starting from a real node rather than zero keeps the origin from widening the extents.
    const pmm::TPMMNODE& first = sc.PMM_NODE[1];
    sc.PMM_XMAX = sc.PMM_XMIN = first.X;
    sc.PMM_YMAX = sc.PMM_YMIN = first.Y;
    sc.PMM_ZMAX = sc.PMM_ZMIN = first.Z;
    for (int i = 1; i <= sc.NPMMNODE; ++i) {
        const pmm::TPMMNODE& p = sc.PMM_NODE[i];
        sc.PMM_XMAX = std::max(sc.PMM_XMAX, p.X);
        sc.PMM_XMIN = std::min(sc.PMM_XMIN, p.X);
        sc.PMM_YMAX = std::max(sc.PMM_YMAX, p.Y);
        sc.PMM_YMIN = std::min(sc.PMM_YMIN, p.Y);
        sc.PMM_ZMAX = std::max(sc.PMM_ZMAX, p.Z);
        sc.PMM_ZMIN = std::min(sc.PMM_ZMIN, p.Z);
    }
    const double rx = std::fabs(sc.PMM_XMAX - sc.PMM_XMIN);
    const double ry = std::fabs(sc.PMM_YMAX - sc.PMM_YMIN);
    const double rz = std::fabs(sc.PMM_ZMAX - sc.PMM_ZMIN);
    const double r = std::max({rx, ry, rz});
    // An axis without extent is drawn flat: its factor would not be finite.
    auto factor = [r](double extent) { return extent > 0.0 ? r / extent : 1.0; };
    sc.AUTO_SCALE_X = factor(rx);
    sc.AUTO_SCALE_Y = factor(ry);
    sc.AUTO_SCALE_Z = factor(rz);

    sc.NLOADNODE = m.NFORCE;
    sc.LOAD_NODE.assign(m.NFORCE + 1, pmm::TPMMNODE{});
    for (int f = 1; f <= m.NFORCE; ++f)
        sc.LOAD_NODE[f] = pmm::TPMMNODE{m.FORCE[f].MX, m.FORCE[f].MY, -m.FORCE[f].P, 0, 0};

    build_reference_frame(sc);
}

void GEN_PMM_LINE(const PmmSurface& surface, PmmScene& sc) {
    const int n = surface.n;
    if (n <= 0) throw AnalysisRefused("There is no PMM surface yet: press Run first.");
    sc.PMM_LINE.assign(26 * n + 53, pmm::TFRAME{});
    int i = 0;
    // Level 2 holds nodes 25 to 36; its closing segment runs from 36 back to 25.
    for (int a = 0; a <= n; ++a)
        for (int j = 1; j <= 12; ++j)
            sc.PMM_LINE[++i] = j < 12 ? pmm::TFRAME{12 * a + j, 12 * a + j + 1, pmm::kRingSegment}
                                      : pmm::TFRAME{12 * a + j, 12 * a + 1, pmm::kClosingRingSegment};
    // Stops one level early, because the last level has no next ring to join.
    for (int a = 0; a <= n - 1; ++a)
        for (int j = 1; j <= 12; ++j) sc.PMM_LINE[++i] = pmm::TFRAME{12 * a + j, 12 * a + j + 12, pmm::kMeridianSegment};
    sc.NPMMLINE = i;
}

}  // namespace nuv
