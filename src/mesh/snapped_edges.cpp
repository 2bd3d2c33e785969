/*
 * Turns the section's polygons into edge pieces that share a vertex wherever they nearly touch. A
 * first pass snaps the vertices of all polygons, and a second splits each edge at the kept
 * vertices close to it. The passes cannot be merged, because an edge of the first polygon may have
 * to bend through a vertex of the last.
 */
#include "mesh/snapped_edges.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "mesh/mesh_nodes.h"
#include "mesh/point_hash.h"

namespace nuv {

namespace {

// The ids in the hash are indices into kept_, so the two must grow together and kept vertices are
// neither moved nor removed.
class VertexSnap {
public:
    VertexSnap() : hash_(kDuplicateTolerance) {}

    TPOS operator()(const TPOS& q) {
        int found = -1;
        hash_.any_near(q.X, q.Y, [&](int id) {
            const TPOS& p = kept_[static_cast<size_t>(id)];
            // A difference of exactly the tolerance keeps two vertices apart. Comparison is with
            // kept vertices only, so chains do not drift: of points at 0, 0.8 and 1.6 tolerances
            // on a line, the second becomes the first and the third is kept.
            if (std::fabs(p.X - q.X) >= kDuplicateTolerance || std::fabs(p.Y - q.Y) >= kDuplicateTolerance)
                return false;
            found = id;
            return true;
        });
        if (found >= 0) return kept_[static_cast<size_t>(found)];
        hash_.add(static_cast<int>(kept_.size()), q.X, q.Y);
        kept_.push_back(q);
        return q;
    }

    // The kept vertices, by x.
    std::vector<TPOS> sorted() const {
        std::vector<TPOS> v = kept_;
        std::sort(v.begin(), v.end(), [](const TPOS& p, const TPOS& q) { return p.X < q.X; });
        return v;
    }

private:
    PointHash hash_;
    std::vector<TPOS> kept_;
};

// The vertices strictly between a and b that lie within the tolerance of
// the edge, with their position along it.
std::vector<std::pair<double, TPOS>> near_vertices(const TPOS& a, const TPOS& b, const std::vector<TPOS>& by_x) {
    std::vector<std::pair<double, TPOS>> found;
    const double dx = b.X - a.X, dy = b.Y - a.Y, length2 = dx * dx + dy * dy;
    // An edge whose ends were snapped together has no direction, and dividing by its length would
    // fail below.
    if (!(length2 > 0.0)) return found;
    const double x0 = std::min(a.X, b.X) - kDuplicateTolerance, x1 = std::max(a.X, b.X) + kDuplicateTolerance;
    const double y0 = std::min(a.Y, b.Y) - kDuplicateTolerance, y1 = std::max(a.Y, b.Y) + kDuplicateTolerance;
    // The search needs by_x sorted by X; it limits the work to vertices in the edge's x range.
    auto it = std::lower_bound(by_x.begin(), by_x.end(), x0, [](const TPOS& p, double x) { return p.X < x; });
    for (; it != by_x.end() && it->X <= x1; ++it) {
        const TPOS& v = *it;
        if (v.Y < y0 || v.Y > y1 || (v.X == a.X && v.Y == a.Y) || (v.X == b.X && v.Y == b.Y)) continue;
        // The projection t runs from 0 at a to 1 at b; a vertex at or beyond either end does not
        // split the edge.
        const double t = ((v.X - a.X) * dx + (v.Y - a.Y) * dy) / length2;
        if (!(t > 0.0 && t < 1.0)) continue;
        const double off = std::fabs((v.X - a.X) * dy - (v.Y - a.Y) * dx) / std::sqrt(length2);
        if (off < kDuplicateTolerance) found.push_back({t, v});
    }
    std::sort(found.begin(), found.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
    return found;
}

}  // namespace

std::vector<EdgePiece> snapped_edges(const Model& m) {
    VertexSnap snap;
    std::vector<std::vector<TPOS>> polygons;
    const auto take = [&](const TPOLYSHAPE& p) {
        std::vector<TPOS>& v = polygons.emplace_back();
        for (int i = 0; i < std::min(p.NPOINT, static_cast<int>(p.PT.size())); ++i) v.push_back(snap(p.PT[i]));
    };
    take(m.CONC_POLY);
    for (int k = 1; k <= m.NREBARPOLY; ++k) take(m.REBAR_POLY[k]);
    for (int k = 1; k <= m.NSTEELSEC; ++k) take(m.STEEL_SEC[k]);
    for (int k = 1; k <= m.NOPENING; ++k) take(m.OPEN_SEC[k]);

    const std::vector<TPOS> by_x = snap.sorted();
    std::vector<EdgePiece> pieces;
    for (const std::vector<TPOS>& v : polygons) {
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) {
            TPOS from = v[i];
            // Rising t makes the pieces run from one end to the other, each starting where the
            // last stopped. The modulo closes the ring, so a single vertex yields one piece with
            // equal ends.
            for (const auto& [t, through] : near_vertices(v[i], v[(i + 1) % n], by_x)) {
                pieces.push_back({from, through});
                from = through;
            }
            pieces.push_back({from, v[(i + 1) % n]});
        }
    }
    return pieces;
}

}  // namespace nuv
