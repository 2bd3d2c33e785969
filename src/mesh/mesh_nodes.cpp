/*
 * Makes the nodes a section is triangulated from: a regular grid over its extent, points along the
 * polygon edges, and the polygon vertices. Each generator sizes and fills its own list in the
 * Model, counted from 1. CHECK_MESH_POINT then decides which grid nodes stay, and
 * GEN_MEHS_MASS_NODE merges everything still in use into MESH_NODE without repeats, so the
 * generators run first, then the check, then the merge. The grid's layout is worked out anew in
 * each of these steps, so the extents and MESH_SIZE must not change in between.
 */
#include "mesh/mesh_nodes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/format.h"
#include "mesh/geometer.h"
#include "mesh/lattice_seeds.h"
#include "mesh/point_hash.h"
#include "mesh/polygon_index.h"

namespace nuv {

namespace {

int edge_count(const TPOLYSHAPE& p) { return p.NPOINT; }

// Edge k of a polygon: vertex k - 1 to vertex k, the closing edge last.
void edge_ends(const TPOLYSHAPE& p, int k, TPOS& a, TPOS& b) {
    if (k < p.NPOINT) {
        a = p.PT[k - 1];
        b = p.PT[k];
    } else {
        a = p.PT[p.NPOINT - 1];
        b = p.PT[0];
    }
}

double edge_length(const TPOS& a, const TPOS& b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// The node lists are sized from this sum, so it has to count exactly what append_edge_points
// writes. It is a double so that an absurdly fine size can be counted without overflow.
double polygon_points(const TPOLYSHAPE& p, double mesh_size) {
    double total = 0.0;
    for (int k = 1; k <= edge_count(p); ++k) {
        TPOS a, b;
        edge_ends(p, k, a, b);
        total += static_cast<double>(edge_interior_points(edge_length(a, b), mesh_size));
    }
    return total;
}

// `count` is the last slot filled and runs on from polygon to polygon; `nodes` must already have
// room.
void append_edge_points(const TPOLYSHAPE& p, double mesh_size, std::vector<TNODE>& nodes, int& count) {
    for (int k = 1; k <= edge_count(p); ++k) {
        TPOS a, b;
        edge_ends(p, k, a, b);
        const double L = edge_length(a, b);
        const long long inner = edge_interior_points(L, mesh_size);
        // An edge of 100 at mesh size 30 has 2 inner points, so d is 33.3 and they land at 33.3
        // and 66.7. The end points are left to the key nodes. An edge of no length has no inner
        // points, so the division by L below is not reached.
        const double d = L / static_cast<double>(inner + 1);
        for (long long h = 1; h <= inner; ++h) {
            TNODE& n = nodes[++count];
            n.PX = a.X + (b.X - a.X) * (static_cast<double>(h) * d) / L;
            n.PY = a.Y + (b.Y - a.Y) * (static_cast<double>(h) * d) / L;
            n.USED = true;
        }
    }
}

double conc_line_points(const Model& m, double mesh_size) {
    double total = polygon_points(m.CONC_POLY, mesh_size);
    for (int k = 1; k <= m.NOPENING; ++k) total += polygon_points(m.OPEN_SEC[k], mesh_size);
    for (int k = 1; k <= m.NREBARPOLY; ++k) total += polygon_points(m.REBAR_POLY[k], mesh_size);
    return total;
}

double steel_line_points(const Model& m, double mesh_size) {
    double total = 0.0;
    for (int k = 1; k <= m.NSTEELSEC; ++k) total += polygon_points(m.STEEL_SEC[k], mesh_size);
    return total;
}

// An extent of 100 at mesh size 30 gives 3 + 2 = 5 lines, 25 apart. Rounding takes off at most a
// half and one interval is added, so the gaps stay below the mesh size. Even an extent of zero has
// two lines, which keeps the divisor n - 1 above zero.
long long grid_divisions(double extent, double mesh_size) { return round_half_even(extent / mesh_size) + 2; }

// The grid GEN_MESH_GRID_NODE lays: columns outer, rows inner, so node
// (i, j) is GRID_NODE[i * ny + j + 1].
struct GridLayout {
    int nx, ny;
    double x0, x1, y0, y1;

    explicit GridLayout(const Model& m)
        : nx(static_cast<int>(grid_divisions(m.XMAX - m.XMIN, m.MESH_SIZE))),
          ny(static_cast<int>(grid_divisions(m.YMAX - m.YMIN, m.MESH_SIZE))), x0(m.XMIN), x1(m.XMAX), y0(m.YMIN),
          y1(m.YMAX) {}

    double x(int i) const { return x0 + i * (x1 - x0) / (nx - 1); }
    double y(int j) const { return y0 + j * (y1 - y0) / (ny - 1); }
    int index(int i, int j) const { return i * ny + j + 1; }

    // The first and last of n lines from `from` to `to` that may lie within
    // `reach` of v, one more each way for rounding; none for a v not finite.
    static std::pair<int, int> lines_near(double v, double reach, double from, double to, int n) {
        // The last line lies before the first, so a caller's loop does not run.
        if (!std::isfinite(v)) return {0, -1};
        const double step = (to - from) / (n - 1);
        // With no extent the lines coincide, and all of them are candidates.
        if (!(step > 0.0)) return {0, n - 1};
        const double lo = std::floor((v - reach - from) / step) - 1.0, hi = std::ceil((v + reach - from) / step) + 1.0;
        const double last = n - 1.0;
        // Clamped while still a double, as a far-off v could exceed the range of int. Such a v
        // yields lines at the border, which the exact test then rejects.
        return {static_cast<int>(std::clamp(lo, 0.0, last)), static_cast<int>(std::clamp(hi, 0.0, last))};
    }
    std::pair<int, int> columns_near(double v, double reach) const { return lines_near(v, reach, x0, x1, nx); }
    std::pair<int, int> rows_near(double v, double reach) const { return lines_near(v, reach, y0, y1, ny); }
};

void append_vertices(const TPOLYSHAPE& p, std::vector<TNODE>& nodes, int& count) {
    for (int i = 0; i < p.NPOINT; ++i) nodes[++count] = {p.PT[i].X, p.PT[i].Y, true};
}

}  // namespace

// The edge is cut into the rounded number of pieces, at least one: length 100 at size 30 gives 3
// pieces and 2 inner points, length 10 gives 1 piece and none.
long long edge_interior_points(double L, double mesh_size) {
    const long long s = round_half_even(L / mesh_size);
    const long long g = s < 2 ? 1 : s;
    return g - 1;
}

// An estimate for any mesh size, made without touching the node lists. It counts grid nodes before
// any are cleared and leaves out the polygon vertices.
double planned_node_count(const Model& m, double mesh_size) {
    double grid = static_cast<double>(grid_divisions(m.XMAX - m.XMIN, mesh_size)) *
                  static_cast<double>(grid_divisions(m.YMAX - m.YMIN, mesh_size));
    // The conforming lattice also spans steel and openings outside the outline.
    if (m.MESHER == Mesher::kConforming) grid = std::max(grid, lattice_point_count(m, mesh_size));
    double lines = 0.0;
    if (m.CONC_POLY.NPOINT > 0) lines += conc_line_points(m, mesh_size);
    if (m.NSTEELSEC > 0) lines += steel_line_points(m, mesh_size);
    return grid + lines;
}

void GEN_MESH_GRID_NODE(Model& m) {
    const GridLayout grid(m);
    m.NGRIDNODE = grid.nx * grid.ny;
    // Index 0 stays unused in every node list, hence the extra element.
    m.GRID_NODE.assign(static_cast<size_t>(m.NGRIDNODE) + 1, TNODE{});
    for (int i = 0; i < grid.nx; ++i)
        for (int j = 0; j < grid.ny; ++j) m.GRID_NODE[grid.index(i, j)] = {grid.x(i), grid.y(j), true};
}

void GEN_MESH_CONC_LINE_NODE(Model& m) {
    // Counted with the same polygons and mesh size as the appends below, which write without
    // checking the size.
    m.NCONCNODE = static_cast<int>(conc_line_points(m, m.MESH_SIZE));
    m.CONC_NODE.assign(static_cast<size_t>(m.NCONCNODE) + 1, TNODE{});
    int count = 0;
    append_edge_points(m.CONC_POLY, m.MESH_SIZE, m.CONC_NODE, count);
    for (int k = 1; k <= m.NOPENING; ++k) append_edge_points(m.OPEN_SEC[k], m.MESH_SIZE, m.CONC_NODE, count);
    for (int k = 1; k <= m.NREBARPOLY; ++k) append_edge_points(m.REBAR_POLY[k], m.MESH_SIZE, m.CONC_NODE, count);
}

void GEN_MESH_STEEL_LINE_NODE(Model& m) {
    m.NSTEELNODE = static_cast<int>(steel_line_points(m, m.MESH_SIZE));
    m.STEEL_NODE.assign(static_cast<size_t>(m.NSTEELNODE) + 1, TNODE{});
    int count = 0;
    for (int k = 1; k <= m.NSTEELSEC; ++k) append_edge_points(m.STEEL_SEC[k], m.MESH_SIZE, m.STEEL_NODE, count);
}

// Vertices shared by several polygons are all kept here, and their order matters:
// GEN_USER_DEFINE_SECTION makes control point c from key node c. Repeats are dropped only in the
// merged list.
void GEN_MESH_KEY_NODE(Model& m) {
    int total = m.CONC_POLY.NPOINT;
    for (int k = 1; k <= m.NREBARPOLY; ++k) total += m.REBAR_POLY[k].NPOINT;
    for (int k = 1; k <= m.NSTEELSEC; ++k) total += m.STEEL_SEC[k].NPOINT;
    for (int k = 1; k <= m.NOPENING; ++k) total += m.OPEN_SEC[k].NPOINT;
    m.NKEYNODE = total;
    m.KEY_NODE.assign(static_cast<size_t>(total) + 1, TNODE{});
    int count = 0;
    append_vertices(m.CONC_POLY, m.KEY_NODE, count);
    for (int k = 1; k <= m.NREBARPOLY; ++k) append_vertices(m.REBAR_POLY[k], m.KEY_NODE, count);
    for (int k = 1; k <= m.NSTEELSEC; ++k) append_vertices(m.STEEL_SEC[k], m.KEY_NODE, count);
    for (int k = 1; k <= m.NOPENING; ++k) append_vertices(m.OPEN_SEC[k], m.KEY_NODE, count);
}

void CHECK_MESH_POINT(Model& m) {
    // Grid nodes have to earn their place by lying strictly inside the outline, while edge and
    // vertex nodes are used from the start.
    for (int i = 1; i <= m.NGRIDNODE; ++i) m.GRID_NODE[i].USED = false;
    for (int i = 1; i <= m.NCONCNODE; ++i) m.CONC_NODE[i].USED = true;
    for (int i = 1; i <= m.NSTEELNODE; ++i) m.STEEL_NODE[i].USED = true;
    for (int i = 1; i <= m.NKEYNODE; ++i) m.KEY_NODE[i].USED = true;

    const PolygonIndex outline(m.CONC_POLY);
    for (int i = 1; i <= m.NGRIDNODE; ++i) {
        TNODE& g = m.GRID_NODE[i];
        if (outline.side({g.PX, g.PY}) == kInsidePolygon) g.USED = true;
    }

    // Every grid node within the clearance of a boundary or vertex node goes;
    // the grid's own layout narrows down the candidates for the exact test.
    const double clearance = kNodeClearance * m.MESH_SIZE;
    // Must match the layout GEN_MESH_GRID_NODE used, or index() would point at other nodes.
    const GridLayout grid(m);
    auto clear_around = [&](const std::vector<TNODE>& nodes, int count) {
        for (int k = 1; k <= count; ++k) {
            const TNODE& p = nodes[k];
            const auto [i0, i1] = grid.columns_near(p.PX, clearance);
            const auto [j0, j1] = grid.rows_near(p.PY, clearance);
            for (int i = i0; i <= i1; ++i)
                for (int j = j0; j <= j1; ++j) {
                    TNODE& g = m.GRID_NODE[grid.index(i, j)];
                    const double dx = g.PX - p.PX, dy = g.PY - p.PY;
                    if (std::sqrt(dx * dx + dy * dy) <= clearance) g.USED = false;
                }
        }
    };
    // These passes only ever clear flags, so their order does not matter, but they must follow the
    // outline test, which sets them.
    clear_around(m.KEY_NODE, m.NKEYNODE);
    clear_around(m.CONC_NODE, m.NCONCNODE);
    clear_around(m.STEEL_NODE, m.NSTEELNODE);
}

void GEN_MEHS_MASS_NODE(Model& m) {
    // Starts with the unused slot 0, so the indexes given to the hash are those of MESH_NODE.
    std::vector<TNODE> kept(1);
    kept.reserve(static_cast<size_t>(m.NGRIDNODE) + m.NCONCNODE + m.NSTEELNODE + m.NKEYNODE + 1);
    PointHash seen(2.0 * kDuplicateTolerance);
    auto merge = [&](const std::vector<TNODE>& nodes, int count, bool hashed) {
        for (int k = 1; k <= count; ++k) {
            const TNODE& p = nodes[k];
            if (!p.USED) continue;
            // Nodes repeat when both coordinates differ by less than the tolerance. The one merged
            // first stays, so an edge point wins over a vertex in the same place.
            const bool repeat = hashed && seen.any_near(p.PX, p.PY, [&](int i) {
                return std::fabs(kept[i].PX - p.PX) < kDuplicateTolerance &&
                       std::fabs(kept[i].PY - p.PY) < kDuplicateTolerance;
            });
            if (repeat) continue;
            kept.push_back(p);
            if (hashed) seen.add(static_cast<int>(kept.size()) - 1, p.PX, p.PY);
        }
    };
    // Grid lines farther apart than the tolerance hold no repeats, and
    // CHECK_MESH_POINT cleared the grid nodes near every other node: the
    // million nodes of a fine grid then need no hashing.
    const GridLayout grid(m);
    const double apart = 2.0 * kDuplicateTolerance;
    // When this holds, the grid nodes never enter the hash and later nodes are not compared with
    // them. The last condition allows that: any grid node left is farther from those nodes than
    // the tolerance. A grid with no width or height fails the test and is hashed like the rest.
    const bool grid_distinct = m.NGRIDNODE > 0 && (grid.x1 - grid.x0) / (grid.nx - 1) > apart &&
                               (grid.y1 - grid.y0) / (grid.ny - 1) > apart &&
                               kNodeClearance * m.MESH_SIZE > apart;
    merge(m.GRID_NODE, m.NGRIDNODE, !grid_distinct);
    merge(m.CONC_NODE, m.NCONCNODE, true);
    merge(m.STEEL_NODE, m.NSTEELNODE, true);
    merge(m.KEY_NODE, m.NKEYNODE, true);
    // Slot 0 is not a node, and the size must be read before the list is moved away.
    m.NMESHNODE = static_cast<int>(kept.size()) - 1;
    m.MESH_NODE = std::move(kept);
}

}  // namespace nuv
