#include "mesh/delaunay_sweep.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "mesh/predicates.h"

namespace nuv {

namespace {

// The edge of `t` that starts at corner v.
int edge_from(const dTriangle& t, int v) { return t.vv0 == v ? 0 : (t.vv1 == v ? 1 : 2); }

class InsertionSweep {
public:
    // Triangulates the points of v[1..nvert] into t[1..], starting from the
    // super-triangle on v[nvert + 1 .. nvert + 3]; coincident-point warnings
    // go to `messages`.
    InsertionSweep(const std::vector<dVertex>& v, std::vector<dTriangle>& t, int nvert, Messages& messages);

    // Inserts point i; points go in index order.
    void insert(int i);

    // Drops every triangle on a corner of the super-triangle and returns the
    // number of triangles left; `open_edges` receives the edges they leave
    // without a neighbour.
    int finish(std::vector<std::pair<int, int>>& open_edges);

private:
    // An edge of a gone triangle that faces a triangle that stays (`outside`,
    // -1 at the super-triangle's rim).
    struct RimEdge {
        int a, b, outside;
    };

    int locate(const dVertex& p) const;
    int walk_start(const dVertex& p) const;
    bool live(int id) const {
        return id >= 0 && id < static_cast<int>(slot_of_.size()) && slot_of_[id] <= ntri_ && id_of_[slot_of_[id]] == id;
    }
    bool holds(int id, const dVertex& p) const;
    void find_cavity(int start, const dVertex& p, int insertion);
    void remove_cavity(int insertion);
    void remove_slot(int slot, int insertion);
    void fan_out(int i);
    int new_triangle(int a, int b, int c);
    bool on_super_triangle(const dTriangle& t) const { return t.vv0 > nvert_ || t.vv1 > nvert_ || t.vv2 > nvert_; }
    const dTriangle& corners(int id) const { return tri_[slot_of_[id]]; }

    const std::vector<dVertex>& v_;
    std::vector<dTriangle>& tri_;
    int nvert_;
    Messages& messages_;
    int ntri_ = 0;
    // Triangles have lasting ids besides their slots, which change as the
    // last triangle fills a freed slot; ids of gone triangles are reused.
    std::vector<int> id_of_;    // by slot
    std::vector<int> slot_of_;  // by id
    // By id: the triangle across edge (vv0, vv1), (vv1, vv2), (vv2, vv0); -1
    // at the super-triangle's rim.
    std::vector<std::array<int, 3>> across_;
    std::vector<int> mark_;  // by id: the insertion whose cavity holds it
    std::vector<int> free_ids_;
    std::vector<int> cavity_;     // ids
    std::vector<int> slots_;      // the cavity's slots, ascending
    std::vector<RimEdge> rim_;    // in the order the slot sweep meets them
    std::vector<int> fan_from_;   // by vertex: the new triangle on the rim edge starting there
    int last_ = 0;                // a triangle of the last insertion's fan
    // The last few points inserted with a triangle of each one's fan: a walk
    // starts at the one nearest the next point. Points come sorted by X, so
    // the nearest is among them even where the previous point lies across
    // the section (the two arcs of a circle).
    static constexpr int kRecent = 8;
    std::array<std::pair<int, int>, kRecent> recent_{};  // (vertex, triangle id); vertex 0: none
    int recent_next_ = 0;
};

InsertionSweep::InsertionSweep(const std::vector<dVertex>& v, std::vector<dTriangle>& t, int nvert, Messages& messages)
    : v_(v), tri_(t), nvert_(nvert), messages_(messages), fan_from_(static_cast<std::size_t>(nvert) + 4, -1) {
    // A planar triangulation of n points has fewer than 2n + 3 triangles;
    // the vectors still grow if an insertion needs more.
    tri_.assign(static_cast<std::size_t>(2) * nvert + 8, dTriangle{});
    id_of_.assign(tri_.size(), -1);
    last_ = new_triangle(nvert + 1, nvert + 2, nvert + 3);
    across_[last_] = {-1, -1, -1};
}

int InsertionSweep::new_triangle(int a, int b, int c) {
    int id;
    if (free_ids_.empty()) {
        id = static_cast<int>(slot_of_.size());
        slot_of_.push_back(0);
        across_.push_back({});
        mark_.push_back(0);
    } else {
        id = free_ids_.back();
        free_ids_.pop_back();
    }
    if (static_cast<std::size_t>(++ntri_) >= tri_.size()) {
        tri_.resize(tri_.size() * 2);
        id_of_.resize(tri_.size(), -1);
    }
    tri_[ntri_] = {a, b, c};
    id_of_[ntri_] = id;
    slot_of_[id] = ntri_;
    warn_if_on_one_row(v_, tri_[ntri_], messages_);
    return id;
}

// Corners run clockwise, so the point is in or on the circle when the
// in-circle sign is not positive.
bool InsertionSweep::holds(int id, const dVertex& p) const {
    const dTriangle& t = corners(id);
    return in_circle(v_[t.vv0], v_[t.vv1], v_[t.vv2], p) <= 0;
}

// From the last fan, steps across any edge that has p strictly on its far
// side until none has; in a Delaunay triangulation such a walk never comes
// back to a triangle. The super-triangle holds every point, so the walk
// never needs to leave it.
int InsertionSweep::locate(const dVertex& p) const {
    int t = walk_start(p);
    while (true) {
        const dTriangle& c = corners(t);
        const int v[3] = {c.vv0, c.vv1, c.vv2};
        int next = -1;
        for (int k = 0; k < 3 && next < 0; ++k)
            if (orientation(v_[v[k]], v_[v[(k + 1) % 3]], p) > 0) next = across_[t][k];
        if (next < 0) return t;
        t = next;
    }
}

// Where the walk to p starts. Any triangle would do: the cavity that p
// opens is the same whichever triangle holding p the walk ends in; only
// the walk's length depends on it.
int InsertionSweep::walk_start(const dVertex& p) const {
    int start = last_;
    double nearest = 0.0;
    bool found = false;
    for (const auto& [vertex, id] : recent_) {
        if (vertex == 0 || !live(id)) continue;
        const double dx = v_[vertex].x - p.x, dy = v_[vertex].y - p.y;
        const double d = dx * dx + dy * dy;
        if (!found || d < nearest) {
            start = id;
            nearest = d;
            found = true;
        }
    }
    return start;
}

// The triangles whose circle holds p are connected and include the one
// holding p, so spreading from it over neighbours finds them all.
void InsertionSweep::find_cavity(int start, const dVertex& p, int insertion) {
    assert(holds(start, p));
    cavity_.assign(1, start);
    mark_[start] = insertion;
    for (std::size_t q = 0; q < cavity_.size(); ++q)
        for (const int n : across_[cavity_[q]])
            if (n >= 0 && mark_[n] != insertion && holds(n, p)) {
                mark_[n] = insertion;
                cavity_.push_back(n);
            }
}

// The plain sweep's order: ascending slots, and a triangle moved into a
// freed slot is looked at next.
void InsertionSweep::remove_cavity(int insertion) {
    slots_.clear();
    for (const int id : cavity_) slots_.push_back(slot_of_[id]);
    std::sort(slots_.begin(), slots_.end());
    rim_.clear();
    for (const int slot : slots_) {
        if (slot > ntri_) break;  // moved down and gone already
        while (slot <= ntri_ && mark_[id_of_[slot]] == insertion) remove_slot(slot, insertion);
    }
}

void InsertionSweep::remove_slot(int slot, int insertion) {
    const int id = id_of_[slot];
    const dTriangle t = tri_[slot];
    const int v[3] = {t.vv0, t.vv1, t.vv2};
    for (int k = 0; k < 3; ++k) {
        const int n = across_[id][k];
        if (n < 0 || mark_[n] != insertion) rim_.push_back({v[k], v[(k + 1) % 3], n});
    }
    free_ids_.push_back(id);
    tri_[slot] = tri_[ntri_];
    id_of_[slot] = id_of_[ntri_];
    slot_of_[id_of_[slot]] = slot;
    --ntri_;
}

// Each rim edge (a, b) makes (a, b, i); around i the new triangle on the rim
// edge from b follows the one from a.
void InsertionSweep::fan_out(int i) {
    for (const RimEdge& e : rim_) {
        const int id = new_triangle(e.a, e.b, i);
        across_[id] = {e.outside, -1, -1};
        if (e.outside >= 0) across_[e.outside][edge_from(corners(e.outside), e.b)] = id;
        fan_from_[e.a] = id;
    }
    for (const RimEdge& e : rim_) {
        const int id = fan_from_[e.a], next = fan_from_[e.b];
        across_[id][1] = next;
        across_[next][2] = id;
    }
    last_ = fan_from_[rim_.back().a];
    recent_[static_cast<std::size_t>(recent_next_)] = {i, last_};
    recent_next_ = (recent_next_ + 1) % kRecent;
}

void InsertionSweep::insert(int i) {
    const dVertex p = v_[i];
    find_cavity(locate(p), p, i);
    remove_cavity(i);
    fan_out(i);
}

int InsertionSweep::finish(std::vector<std::pair<int, int>>& open_edges) {
    open_edges.clear();
    for (int slot = 1; slot <= ntri_; ++slot) {
        const dTriangle& t = tri_[slot];
        if (on_super_triangle(t)) continue;
        const int v[3] = {t.vv0, t.vv1, t.vv2};
        for (int k = 0; k < 3; ++k)
            if (on_super_triangle(corners(across_[id_of_[slot]][k]))) open_edges.push_back({v[k], v[(k + 1) % 3]});
    }
    int i = 0;
    do {
        ++i;
        if (on_super_triangle(tri_[i])) {
            tri_[i] = tri_[ntri_];
            --i;
            --ntri_;
        }
    } while (i < ntri_);
    return ntri_;
}

}  // namespace

int sweep_points(const std::vector<dVertex>& v, std::vector<dTriangle>& t, int nvert, Messages& messages,
                 std::vector<std::pair<int, int>>& open_edges, const SweepProgress& progress) {
    // Often enough for a progress bar, rarely enough to cost nothing.
    constexpr int kReportEvery = 4096;
    InsertionSweep sweep(v, t, nvert, messages);
    for (int i = 1; i <= nvert; ++i) {
        if (triangulable(v[i])) sweep.insert(i);
        if (progress && i % kReportEvery == 0) progress(i);
    }
    return sweep.finish(open_edges);
}

}  // namespace nuv
