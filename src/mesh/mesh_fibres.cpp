/*
 * Turns the merged nodes into triangles, sorts these by the kind of material under their
 * centroids, and makes fibres of the ones kept and of the bars. The steps pass their results on
 * through the Model: triangulation fills SHELL, the area and kind steps complete each entry, and
 * the fibre step reads them all, so it has to come last. FibreKinds holds the rule for which
 * polygon wins at a point.
 */
#include "mesh/mesh_fibres.h"

#include <cmath>

#include "mesh/delaunay.h"
#include "mesh/geometer.h"

namespace nuv {

TPOS fibre_origin(const Model& m) {
    if (m.CONC_POLY.NPOINT > 0) return {m.CONC_POLY.CX, m.CONC_POLY.CY};
    if (m.NSTEELSEC > 0) return {m.STEEL_CX, m.STEEL_CY};
    return {0.0, 0.0};
}

void GEN_MESH_TRIANGLE(Model& m, Messages& messages, const SweepProgress& progress) {
    TDelaunay d(messages);
    d.progress = progress;
    const int n = m.NMESHNODE;
    // Slot 0 is unused, and the three slots after the n nodes are for the corners of the
    // super-triangle.
    d.Vertex.resize(static_cast<size_t>(n) + 4);
    for (int i = 1; i <= n; ++i) d.Vertex[i] = {m.MESH_NODE[i].PX, m.MESH_NODE[i].PY};
    // One past the last node, not the number of nodes.
    d.tPoints = n + 1;
    d.Mesh();
    if (progress) progress(n);  // the hull is covered too; the copy below takes a while at a fine mesh
    m.NSHELL = d.HowMany;
    m.SHELL.assign(static_cast<size_t>(m.NSHELL) + 1, TSHELL{});
    for (int j = 1; j <= m.NSHELL; ++j) {
        const dTriangle& t = d.Triangle[j];
        TSHELL& s = m.SHELL[j];
        s.AX = d.Vertex[t.vv0].x;
        s.AY = d.Vertex[t.vv0].y;
        s.BX = d.Vertex[t.vv1].x;
        s.BY = d.Vertex[t.vv1].y;
        s.CX = d.Vertex[t.vv2].x;
        s.CY = d.Vertex[t.vv2].y;
        s.OX = (s.AX + s.BX + s.CX) / 3.0;
        s.OY = (s.AY + s.BY + s.CY) / 3.0;
        s.USED = false;
    }
}

void CALC_TRI_AREA(Model& m) {
    for (int j = 1; j <= m.NSHELL; ++j) {
        TSHELL& s = m.SHELL[j];
        // The shoelace formula, where the absolute value makes the turn of the corners irrelevant:
        // (0, 0), (4, 0), (0, 3) gives 12 / 2 = 6.
        s.AREA = std::fabs(s.AX * s.BY - s.BX * s.AY + s.BX * s.CY - s.CX * s.BY + s.CX * s.AY - s.AX * s.CY) / 2.0;
    }
}

FibreKinds::FibreKinds(const Model& m) : m_(m), outline_(m.CONC_POLY) {
    // The model's lists start at 1 and the indexes at 0, so polygon k is found at k - 1.
    const auto index_all = [](const std::vector<TPOLYSHAPE>& polys, int count, std::vector<PolygonIndex>& into) {
        into.reserve(static_cast<size_t>(count));
        for (int k = 1; k <= count; ++k) into.emplace_back(polys[k]);
    };
    index_all(m.REBAR_POLY, m.NREBARPOLY, core_);
    index_all(m.STEEL_SEC, m.NSTEELSEC, steel_);
    index_all(m.OPEN_SEC, m.NOPENING, openings_);
}

// The last match wins, so the order of the tests is the rule itself. A point on a polygon's
// boundary does not count as inside it.
int FibreKinds::at(const TPOS& q) const {
    const auto inside = [&q](const PolygonIndex& p) { return p.side(q) == kInsidePolygon; };
    int kind = 0;
    const bool in_outline = inside(outline_);
    if (in_outline) kind = kCoverConcrete;
    for (int k = 1; k <= m_.NREBARPOLY; ++k)
        if (m_.REBAR_POLY[k].NPOINT > 0 && inside(core_[static_cast<size_t>(k) - 1])) kind = kCoreConcrete;
    // Without any rebar polygon the whole outline is core, so cover exists only in sections that
    // have one.
    if (m_.NREBARPOLY == 0 && in_outline) kind = kCoreConcrete;
    for (const PolygonIndex& steel : steel_)
        if (inside(steel)) kind = kStructuralSteel;
    // Openings come last because they cut through steel as well as concrete.
    for (const PolygonIndex& opening : openings_)
        if (inside(opening)) kind = 0;
    return kind;
}

double FibreKinds::edges_per_query() const {
    double edges = outline_.edges_per_query();
    for (const auto* set : {&core_, &steel_, &openings_})
        for (const PolygonIndex& p : *set) edges += p.edges_per_query();
    return edges;
}

// Indexes every polygon for a single point; loops should keep one FibreKinds instead.
int fibre_kind_at(const Model& m, const TPOS& q) { return FibreKinds(m).at(q); }

namespace {
// A fine mesh takes a second here; a report every so many keeps its
// progress moving.
constexpr int kTrianglesPerReport = 1 << 16;
}  // namespace

void CHECK_MESH_AREA(Model& m, const SweepProgress& progress) {
    // Materials are stored one above the model's USE_ values, which leaves 0 for a dropped
    // triangle.
    const auto material = [&m](int kind) {
        switch (kind) {
            case kCoreConcrete: return m.USE_CONC + 1;
            case kCoverConcrete: return m.USE_COVER + 1;
            case kStructuralSteel: return m.USE_STEEL + 1;
            default: return 0;
        }
    };
    const FibreKinds kinds(m);
    for (int j = 1; j <= m.NSHELL; ++j) {
        TSHELL& s = m.SHELL[j];
        const int kind = kinds.at({s.OX, s.OY});
        s.USED = kind != 0;
        s.MAT = material(kind);
        s.MATTY = kind;
        if (progress && j % kTrianglesPerReport == 0) progress(j);
    }
}

void GEN_USER_DEFINE_SECTION(Model& m) {
    int used = 0;
    // Counted first so that FIB gets its exact size; the fill loop below must skip by the same
    // flag.
    for (int j = 1; j <= m.NSHELL; ++j)
        if (m.SHELL[j].USED) ++used;
    m.NFIB = used + m.NBAR;
    m.NCFIB = m.NKEYNODE;
    const TPOS o = fibre_origin(m);
    const int rebar = m.USE_REBAR + 1;

    m.FIB.assign(static_cast<size_t>(m.NFIB) + 1, TFIB{});
    int k = 0;
    for (int j = 1; j <= m.NSHELL; ++j) {
        const TSHELL& s = m.SHELL[j];
        if (!s.USED) continue;
        TFIB& f = m.FIB[++k];
        f.AREA = s.AREA;
        f.POS[1] = {s.AX - o.X, s.AY - o.Y};
        f.POS[2] = {s.BX - o.X, s.BY - o.Y};
        f.POS[3] = {s.CX - o.X, s.CY - o.Y};
        f.X = s.OX - o.X;
        f.Y = s.OY - o.Y;
        f.SHAPE = kShapeTriangle;
        f.TY = s.MATTY;
        f.MAT = s.MAT;
    }
    for (int b = 1; b <= m.NBAR; ++b) {
        const TBAR& bar = m.BAR[b];
        TFIB& f = m.FIB[++k];
        f.TY = kRebar;
        // With this factor a bar of 20 has 314 mm2, while polygon_kind_areas takes full pi and
        // gets 314.16, a difference far below kFibreAreaTolerance.
        f.AREA = kBarAreaPi * bar.DB * bar.DB / 4.0;
        f.X = bar.X - o.X;
        f.Y = bar.Y - o.Y;
        f.DB = bar.DB;
        f.SHAPE = kShapeBar;
        f.MAT = rebar;
    }

    m.CFIB.assign(static_cast<size_t>(m.NCFIB) + 1, TCFIB{});
    // Control point c stays key node c, repeated vertices included.
    for (int c = 1; c <= m.NKEYNODE; ++c) m.CFIB[c] = {m.KEY_NODE[c].PX - o.X, m.KEY_NODE[c].PY - o.Y, 0.0};
}

}  // namespace nuv
