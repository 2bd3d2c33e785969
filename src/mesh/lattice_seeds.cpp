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

}  // namespace

std::vector<TPOS> lattice_seeds(const Model& m, double spacing) {
    const double clearance = spacing / 2.0;
    PointHash samples(clearance);
    std::vector<TPOS> sampled;
    double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    for_each_polygon(m, [&](const TPOLYSHAPE& p) {
        const int n = vertex_count(p);
        for (int i = 0; i < n; ++i) {
            const TPOS &a = p.PT[i], &b = p.PT[(i + 1) % n];
            xmin = std::min(xmin, a.X);
            xmax = std::max(xmax, a.X);
            ymin = std::min(ymin, a.Y);
            ymax = std::max(ymax, a.Y);
            const double steps = std::ceil(std::hypot(b.X - a.X, b.Y - a.Y) * kSamplesPerSpacing / spacing);
            for (double s = 0; s <= steps; ++s) {
                const double t = steps > 0 ? s / steps : 0.0;
                samples.add(static_cast<int>(sampled.size()), a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t);
                sampled.push_back({a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t});
            }
        }
    });

    std::vector<TPOS> seeds;
    if (!(xmin < xmax) || !(ymin < ymax)) return seeds;
    const FibreKinds kinds(m);
    const double row = spacing * std::sqrt(3.0) / 2.0;
    const long long rows = static_cast<long long>((ymax - ymin) / row);
    for (long long r = 1; r <= rows; ++r) {
        const double y = ymin + static_cast<double>(r) * row;
        for (double x = xmin + (r % 2 ? spacing / 2.0 : spacing); x < xmax; x += spacing) {
            const bool near_edge = samples.any_near(x, y, [&](int id) {
                const TPOS& q = sampled[static_cast<size_t>(id)];
                return std::hypot(q.X - x, q.Y - y) < clearance;
            });
            if (!near_edge && kinds.at({x, y}) != 0) seeds.push_back({x, y});
        }
    }
    return seeds;
}

}  // namespace nuv
