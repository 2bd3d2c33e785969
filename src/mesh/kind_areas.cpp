#include "mesh/kind_areas.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "mesh/mesh_fibres.h"

namespace nuv {

namespace {

// A polygon edge that is not vertical, from left to right.
struct Edge {
    TPOS a;
    TPOS b;
    double y_at(double x) const {
        if (x == a.X) return a.Y;
        if (x == b.X) return b.Y;
        return a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
    }
};

void add_edges(const TPOLYSHAPE& p, std::vector<Edge>& edges) {
    const int n = std::min(p.NPOINT, static_cast<int>(p.PT.size()));
    for (int i = 0; i < n; ++i) {
        TPOS a = p.PT[i];
        TPOS b = p.PT[(i + 1) % n];
        if (a.X == b.X) continue;  // adds no area to any slab
        if (a.X > b.X) std::swap(a, b);
        edges.push_back({a, b});
    }
}

std::vector<Edge> section_edges(const Model& m) {
    std::vector<Edge> edges;
    add_edges(m.CONC_POLY, edges);
    for (int k = 1; k <= m.NREBARPOLY; ++k) add_edges(m.REBAR_POLY[k], edges);
    for (int k = 1; k <= m.NSTEELSEC; ++k) add_edges(m.STEEL_SEC[k], edges);
    for (int k = 1; k <= m.NOPENING; ++k) add_edges(m.OPEN_SEC[k], edges);
    return edges;
}

double cross(double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; }

// The x of every vertex and of every crossing of two edges: between two
// neighbours no edges cross, so each slab splits into trapezoids.
std::vector<double> slab_bounds(std::vector<Edge>& edges) {
    std::sort(edges.begin(), edges.end(), [](const Edge& u, const Edge& v) { return u.a.X < v.a.X; });
    std::vector<double> xs;
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& u = edges[i];
        xs.push_back(u.a.X);
        xs.push_back(u.b.X);
        for (size_t j = i + 1; j < edges.size() && edges[j].a.X < u.b.X; ++j) {
            const Edge& v = edges[j];
            const double dux = u.b.X - u.a.X, duy = u.b.Y - u.a.Y;
            const double dvx = v.b.X - v.a.X, dvy = v.b.Y - v.a.Y;
            const double den = cross(dux, duy, dvx, dvy);
            if (den == 0.0) continue;  // parallel: never crossing inside a slab
            const double wx = v.a.X - u.a.X, wy = v.a.Y - u.a.Y;
            const double t = cross(wx, wy, dvx, dvy) / den;
            const double s = cross(wx, wy, dux, duy) / den;
            if (t > 0.0 && t < 1.0 && s > 0.0 && s < 1.0) xs.push_back(u.a.X + t * dux);
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

}  // namespace

KindAreas fibre_kind_areas(const Model& m) {
    KindAreas areas{};
    for (int k = 1; k <= m.NFIB; ++k) {
        const TFIB& f = m.FIB[k];
        if (f.TY >= 1 && f.TY <= 4) areas[f.TY] += f.AREA;
    }
    return areas;
}

KindAreas polygon_kind_areas(const Model& m) {
    KindAreas areas{};
    std::vector<Edge> edges = section_edges(m);
    const std::vector<double> xs = slab_bounds(edges);
    const FibreKinds kinds(m);
    // The edges across the slab, in the order of `edges` (sorted by their
    // left end): those begun at or before x0 and not ended by then. Every
    // end is a slab bound, so such an edge spans the whole slab.
    std::vector<const Edge*> across, active;
    size_t next = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const double x0 = xs[i], x1 = xs[i + 1], xm = 0.5 * (x0 + x1);
        while (next < edges.size() && edges[next].a.X <= x0) across.push_back(&edges[next++]);
        std::erase_if(across, [x0](const Edge* e) { return e->b.X <= x0; });
        active = across;
        std::sort(active.begin(), active.end(),
                  [xm](const Edge* u, const Edge* v) { return u->y_at(xm) < v->y_at(xm); });
        for (size_t j = 0; j + 1 < active.size(); ++j) {
            const Edge& lo = *active[j];
            const Edge& hi = *active[j + 1];
            const double area = (x1 - x0) * ((hi.y_at(x0) - lo.y_at(x0)) + (hi.y_at(x1) - lo.y_at(x1))) / 2.0;
            if (!(area > 0.0)) continue;
            const int kind = kinds.at({xm, 0.5 * (lo.y_at(xm) + hi.y_at(xm))});
            if (kind != 0) areas[kind] += area;
        }
    }
    for (int k = 1; k <= m.NBAR; ++k) areas[kRebar] += std::numbers::pi * m.BAR[k].DB * m.BAR[k].DB / 4.0;
    return areas;
}

}  // namespace nuv
