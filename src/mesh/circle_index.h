#pragma once
// Circumcircles of open triangles bucketed by the cells of the points'
// bounding box, so that an insertion finds the circles that may hold its
// point without testing every open triangle. A circle is filed under every
// cell its disc may reach within the box; one reaching too many cells (or
// not finite) goes to a list that every query scans.

#include <cstddef>
#include <vector>

namespace nuv {

struct IndexedCircle {
    int id;
    double xc, yc, r;
};

class CircleIndex {
public:
    // Cells over xmin..xmax x ymin..ymax, sized for about `points` points.
    CircleIndex(double xmin, double ymin, double xmax, double ymax, int points);

    void add(const IndexedCircle& c);

    // Appends to `out` the id of every stored circle that holds (x, y)
    // (in or on it, the triangulator's test) and whose triangle is still
    // open; circles of closed triangles are dropped on the way.
    template <class IsOpen>
    void holding(double x, double y, IsOpen is_open, std::vector<int>& out) {
        int* link = &head_[cell_index(cell_x(x), cell_y(y))];
        while (*link >= 0) {
            Entry& e = pool_[*link];
            if (!is_open(e.circle.id)) {
                const int gone = *link;
                *link = e.next;
                pool_[gone].next = free_;
                free_ = gone;
                continue;
            }
            if (holds(e.circle, x, y)) out.push_back(e.circle.id);
            link = &e.next;
        }
        for (std::size_t k = 0; k < wide_.size();) {
            if (!is_open(wide_[k].id)) {
                wide_[k] = wide_.back();
                wide_.pop_back();
                continue;
            }
            if (holds(wide_[k], x, y)) out.push_back(wide_[k].id);
            ++k;
        }
    }

private:
    struct Entry {
        IndexedCircle circle;
        int next;
    };

    static bool holds(const IndexedCircle& c, double x, double y) {
        const double dx = x - c.xc, dy = y - c.yc;
        return dx * dx + dy * dy <= c.r * c.r;
    }
    int cell_x(double x) const;
    int cell_y(double y) const;
    int cell_index(int i, int j) const { return j * nx_ + i; }
    void file(int cell, const IndexedCircle& c);

    double xmin_, ymin_, xmax_, ymax_;
    int nx_ = 1, ny_ = 1;
    double cw_ = 0.0, ch_ = 0.0;
    std::vector<int> head_;  // first entry of each cell, -1 when empty
    std::vector<Entry> pool_;
    int free_ = -1;
    std::vector<IndexedCircle> wide_;
};

}  // namespace nuv
