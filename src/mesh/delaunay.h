#pragma once
// Delaunay triangulation by incremental insertion into a super-triangle
// (Bowyer-Watson), with the points inserted in x order.
//
// The triangle order of the result is part of the contract: the fibre
// numbering of a meshed section follows it. Every step below (the sort, the
// sweep over the triangle slots, the overwrite-with-last removal, the order
// of the new triangles) is therefore done in one fixed order.
//
// The circle and side tests are exact (mesh/predicates.h), so the
// triangulation never contradicts itself. A point exactly on a triangle's
// circle counts as inside it: every later point is taken to lie a vanishing
// bit inside the circles of the earlier ones, which decides every tie the
// same way. A point that repeats an earlier one takes its place. What the
// super-triangle takes of the points' hull is added after the other
// triangles (mesh/hull_pockets.h), so the result covers the hull exactly
// once (mesh/triangulation_check.h, checked in debug builds).

#include <functional>
#include <vector>

#include "platform/messages.h"

namespace nuv {

// Triangle corners closer than this in y lie on one row.
constexpr double kCoincidentEps = 0.000001;

struct dVertex {
    double x = 0.0;
    double y = 0.0;
};

// Corners clockwise, as indices into the sorted vertex array.
struct dTriangle {
    int vv0 = 0, vv1 = 0, vv2 = 0;
};

// Raises the coincident-points message when t's corners share one row.
void warn_if_on_one_row(const std::vector<dVertex>& v, const dTriangle& t, Messages& messages);

// Whether the exact tests can take the point; other points are not
// triangulated (coordinates not finite, or too large or too small).
bool triangulable(const dVertex& v);

// Puts the super-triangle into v[nvert + 1 .. nvert + 3]: corners
// (xmid - 2 dmax, ymid - dmax), (xmid, ymid + 2 dmax), (xmid + 2 dmax,
// ymid - dmax) about the whole-number centre of the triangulable points'
// bounding box, dmax its larger side times `scale`, grown while it does not
// hold every such point strictly inside. False when no point is
// triangulable.
bool place_super_triangle(std::vector<dVertex>& v, int nvert, double scale = 1.0);

// Receives the number of points inserted so far.
using SweepProgress = std::function<void(int inserted)>;

class TDelaunay {
public:
    // Coincident-point warnings go to `messages`.
    explicit TDelaunay(Messages& messages);

    // Points in Vertex[1..tPoints-1]; Mesh sorts them in place and appends
    // the super-triangle's corners after them. Storage grows as needed.
    std::vector<dVertex> Vertex;
    // Result: Triangle[1..HowMany].
    std::vector<dTriangle> Triangle;
    int HowMany = 0;
    int tPoints = 1;
    // When set, hears how many of the sorted points have been inserted.
    SweepProgress progress;

    // Sorts the points by x and triangulates them when there are at least
    // three; with fewer, HowMany keeps its value.
    void Mesh();

    // Sorts A[Low..High] by x in place (not stable; ties end up in the order
    // this partition scheme gives them).
    static void QuickSort(std::vector<dVertex>& A, int Low, int High);

private:
    int BuildTriangles(int nvert);

    Messages& messages_;
};

}  // namespace nuv
