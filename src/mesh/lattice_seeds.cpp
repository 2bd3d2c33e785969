/*
 * Lays a triangular lattice over the box of the model's polygons and keeps the points that lie in
 * material and clear of the edges. The edges are first sampled into a point hash, and each lattice
 * point is then tested against the samples near it. The point count comes from the same box and
 * row height without laying anything, so the cost can be judged beforehand.
 */
#include "mesh/lattice_seeds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mesh/mesh_fibres.h"
#include "mesh/point_hash.h"

namespace nuv {

namespace {

// Edge samples this many to a spacing: a point half a spacing from every
// sample is at least 0.48 spacings from every edge.
constexpr double kSamplesPerSpacing = 4.0;

template <class Visit>
void for_each_polygon(const Model& m, Visit visit) {
    visit(m.CONC_POLY);
    for (int k = 1; k <= m.NREBARPOLY; ++k) visit(m.REBAR_POLY[k]);
    for (int k = 1; k <= m.NSTEELSEC; ++k) visit(m.STEEL_SEC[k]);
    for (int k = 1; k <= m.NOPENING; ++k) visit(m.OPEN_SEC[k]);
}

int vertex_count(const TPOLYSHAPE& p) { return std::min(p.NPOINT, static_cast<int>(p.PT.size())); }

struct Box {
    // Starts inside out, so the first point sets all four bounds and a box no point has widened
    // counts as empty. The initialisers read earlier members, so the declaration order matters.
    double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    void widen(const TPOS& p) {
        xmin = std::min(xmin, p.X);
        xmax = std::max(xmax, p.X);
        ymin = std::min(ymin, p.Y);
        ymax = std::max(ymax, p.Y);
    }
    bool empty() const { return !(xmin < xmax) || !(ymin < ymax); }
};

Box polygons_box(const Model& m) {
    Box box;
    for_each_polygon(m, [&](const TPOLYSHAPE& p) {
        for (int i = 0; i < vertex_count(p); ++i) box.widen(p.PT[i]);
    });
    return box;
}

double row_height(double spacing) { return spacing * std::sqrt(3.0) / 2.0; }

}  // namespace

std::vector<TPOS> lattice_seeds(const Model& m, double spacing) {
    const double clearance = spacing / 2.0;
    PointHash samples(clearance);
    std::vector<TPOS> sampled;
    for_each_polygon(m, [&](const TPOLYSHAPE& p) {
        const int n = vertex_count(p);
        for (int i = 0; i < n; ++i) {
            const TPOS &a = p.PT[i], &b = p.PT[(i + 1) % n];
            // An edge of 100 at spacing 30 gives ceil(13.3) = 14 steps, about 7.1 apart. Both ends
            // are sampled.
            const double steps = std::ceil(std::hypot(b.X - a.X, b.Y - a.Y) * kSamplesPerSpacing / spacing);
            for (double s = 0; s <= steps; ++s) {
                // An edge of no length has zero steps and still gets one sample, without dividing
                // by zero.
                const double t = steps > 0 ? s / steps : 0.0;
                samples.add(static_cast<int>(sampled.size()), a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t);
                // The id given to the hash is this element's index, so both must grow together.
                sampled.push_back({a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t});
            }
        }
    });

    std::vector<TPOS> seeds;
    const Box box = polygons_box(m);
    if (box.empty()) return seeds;
    const FibreKinds kinds(m);
    const double row = row_height(spacing);
    const long long rows = static_cast<long long>((box.ymax - box.ymin) / row);
    for (long long r = 1; r <= rows; ++r) {
        const double y = box.ymin + static_cast<double>(r) * row;
        // With xmin 0 and spacing 10, odd rows run 5, 15, 25 and even rows 10, 20, 30.
        for (double x = box.xmin + (r % 2 ? spacing / 2.0 : spacing); x < box.xmax; x += spacing) {
            const bool near_edge = samples.any_near(x, y, [&](int id) {
                const TPOS& q = sampled[static_cast<size_t>(id)];
                return std::hypot(q.X - x, q.Y - y) < clearance;
            });
            if (!near_edge && kinds.at({x, y}) != 0) seeds.push_back({x, y});
        }
    }
    return seeds;
}

double lattice_point_count(const Model& m, double spacing) {
    const Box box = polygons_box(m);
    if (box.empty()) return 0.0;
    // A box 100 by 50 at spacing 10 gives 5 * 10 = 50, against 48 points tried, as the even rows
    // hold one fewer.
    return std::floor((box.ymax - box.ymin) / row_height(spacing)) * std::ceil((box.xmax - box.xmin) / spacing);
}

}  // namespace nuv
