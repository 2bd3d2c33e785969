#pragma once
// One triangulation run of TDelaunay: the points, sorted by x, are inserted
// one by one into the super-triangle. Each insertion looks at the triangles
// not yet complete in slot order: one whose circumcircle lies wholly left of
// the point is complete, one whose circle holds the point goes (the last
// triangle takes its slot and is looked at next), the edges of the gone
// triangles that are not shared become new triangles with the point.

#include <vector>

#include "mesh/delaunay.h"
#include "mesh/edge_buffer.h"
#include "mesh/slot_set.h"
#include "mesh/triangle_book.h"

namespace nuv {

class InsertionSweep {
public:
    // Starts from the super-triangle on vertices nvert + 1 .. nvert + 3; the
    // box is that of the points.
    InsertionSweep(TDelaunay& d, int nvert, double xmin, double ymin, double xmax, double ymax);

    // Inserts point i; points go in index order.
    void insert(int i);

    // Drops every triangle on a corner of the super-triangle and returns the
    // number of triangles left.
    int finish();

private:
    enum Outcome { kLeft, kRetired, kRemoved };
    Outcome examine(int j);
    void plain_sweep();
    void due_sweep(int insertion);
    bool is_flat(int a, int b, int c) const;

    TDelaunay& d_;
    int nvert_;
    int ntri_ = 1;
    SlotSet open_;  // the triangles not yet complete, by slot
    TriangleBook book_;
    EdgeBuffer edges_;
    std::vector<int> fresh_;  // ids of the triangles the last insertion made
    std::vector<int> due_;
    std::vector<int> due_slots_;
    // The circle of the last triangle looked at; a flat triangle inherits it.
    double xc_ = 0.0, yc_ = 0.0, r_ = 0.0;
    double xp_ = 0.0, yp_ = 0.0;  // the point being inserted
};

}  // namespace nuv
