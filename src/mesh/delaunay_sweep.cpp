#include "mesh/delaunay_sweep.h"

#include <algorithm>
#include <cmath>

namespace nuv {

InsertionSweep::InsertionSweep(TDelaunay& d, int nvert, double xmin, double ymin, double xmax, double ymax)
    : d_(d), nvert_(nvert), book_(xmin, ymin, xmax, ymax, nvert) {
    // A planar triangulation of n points has fewer than 2n + 3 triangles;
    // the vector still grows if an insertion needs more.
    d_.Triangle.assign(static_cast<std::size_t>(2) * nvert + 8, dTriangle{});
    d_.Triangle[1] = {nvert + 1, nvert + 2, nvert + 3, 0, 0.0, 0.0, 0.0};
    open_.insert(1);
    fresh_.push_back(book_.create(1, is_flat(nvert + 1, nvert + 2, nvert + 3)));
}

bool InsertionSweep::is_flat(int a, int b, int c) const {
    const std::vector<dVertex>& v = d_.Vertex;
    return std::fabs(v[a].y - v[b].y) < kCoincidentEps && std::fabs(v[b].y - v[c].y) < kCoincidentEps;
}

InsertionSweep::Outcome InsertionSweep::examine(int j) {
    dTriangle& t = d_.Triangle[j];
    const int id = book_.id_of[j];
    bool inside;
    bool first_circle = false;
    if (t.PreCalc == 1) {  // the common case, kept inline
        xc_ = t.xc;
        yc_ = t.yc;
        r_ = t.r;
        const double dx = xp_ - xc_, dy = yp_ - yc_;
        inside = dx * dx + dy * dy <= r_ * r_;
    } else {
        inside = d_.PointInCircumcircle(xp_, yp_, t, xc_, yc_, r_);
        first_circle = t.PreCalc == 1;
    }
    if (xc_ + r_ < xp_) {
        open_.erase(j);
        book_.close(id, TriangleBook::kComplete);
        return kRetired;
    }
    if (!inside) {
        if (first_circle) book_.circle_known(id, t.xc, t.yc, t.r);
        return kLeft;
    }
    edges_.push(t.vv0, t.vv1);
    edges_.push(t.vv1, t.vv2);
    edges_.push(t.vv2, t.vv0);
    book_.close(id, TriangleBook::kGone);
    d_.Triangle[j] = d_.Triangle[ntri_];
    book_.move(ntri_, j);
    if (open_.contains(ntri_)) open_.insert(j);
    else open_.erase(j);
    open_.erase(ntri_);
    d_.Triangle[ntri_].PreCalc = 0;
    --ntri_;
    return kRemoved;
}

void InsertionSweep::plain_sweep() {
    int j = 0;
    while (true) {
        const int slot = open_.next(j + 1);
        if (slot < 0 || slot > ntri_) break;
        j = slot;
        if (examine(j) == kRemoved) --j;  // the moved triangle is next
        if (j >= ntri_) break;
    }
}

// The plain sweep's outcome, visiting only the triangles that change: the
// new ones (circle not yet known), those due to retire and those whose
// circle holds the point. The others would only be looked at, which matters
// solely to the circle a flat triangle inherits; so this runs only while no
// flat triangle is open. The circle it leaves for the next insertion is that
// of the last triangle it looked at, which may not be the plain sweep's last:
// that is harmless, because a flat triangle made now is looked at first next
// time only if no older triangle is left open, and then every open triangle
// was due here and looked at in the plain sweep's order.
void InsertionSweep::due_sweep(int insertion) {
    due_ = fresh_;
    while (!book_.retire_queue.empty() && book_.retire_queue.top().first < xp_) {
        due_.push_back(book_.retire_queue.top().second);
        book_.retire_queue.pop();
    }
    book_.circles.holding(xp_, yp_, [&](int id) { return book_.is_open(id); }, due_);
    due_slots_.clear();
    for (int id : due_) {
        if (!book_.is_open(id) || book_.mark[id] == insertion) continue;
        book_.mark[id] = insertion;
        due_slots_.push_back(book_.slot_of[id]);
    }
    std::sort(due_slots_.begin(), due_slots_.end());

    for (const int slot : due_slots_) {
        if (slot > ntri_) break;  // moved down and done already
        const int j = slot;
        bool ended = false;
        // A triangle moved into slot j is looked at next if it is due.
        while (open_.contains(j) && book_.mark[book_.id_of[j]] == insertion) {
            book_.mark[book_.id_of[j]] = 0;
            const bool last_slot = j == ntri_;
            if (examine(j) != kRemoved) break;
            if (last_slot) {
                ended = true;
                break;
            }
        }
        if (ended) break;
    }
}

void InsertionSweep::insert(int i) {
    xp_ = d_.Vertex[i].x;
    yp_ = d_.Vertex[i].y;
    edges_.clear();
    if (book_.open_flat > 0) plain_sweep();
    else due_sweep(i);

    edges_.cancel_shared();

    fresh_.clear();
    for (int k = 1; k <= edges_.count; ++k) {
        if (edges_.cancelled(k)) continue;
        const int a = edges_.first[k], b = edges_.second[k];
        ++ntri_;
        if (static_cast<std::size_t>(ntri_) >= d_.Triangle.size()) d_.Triangle.resize(d_.Triangle.size() * 2);
        d_.Triangle[ntri_] = {a, b, i, 0, 0.0, 0.0, 0.0};
        open_.insert(ntri_);
        fresh_.push_back(book_.create(ntri_, is_flat(a, b, i)));
    }
}

int InsertionSweep::finish() {
    std::vector<dTriangle>& tri = d_.Triangle;
    int i = 0;
    do {
        ++i;
        const dTriangle& t = tri[i];
        if (t.vv0 > nvert_ || t.vv1 > nvert_ || t.vv2 > nvert_) {
            tri[i].vv0 = tri[ntri_].vv0;
            tri[i].vv1 = tri[ntri_].vv1;
            tri[i].vv2 = tri[ntri_].vv2;
            --i;
            --ntri_;
        }
    } while (i < ntri_);
    return ntri_;
}

}  // namespace nuv
