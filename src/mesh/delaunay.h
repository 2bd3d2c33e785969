#pragma once
// Delaunay triangulation by incremental insertion into a super-triangle
// (Bowyer-Watson), with the points swept in x order so that triangles whose
// circumcircle lies wholly to the left of the sweep are retired early.
//
// The triangle order of the result is part of the contract: the fibre
// numbering of a meshed section follows it. Every step below (the sort, the
// sweep over the open triangles, the overwrite-with-last removal, the edge
// cancelling) is therefore done in one fixed order.

#include <vector>

#include "platform/messages.h"

namespace nuv {

// Triangle corners closer than this in y lie on one row: no circumcircle.
constexpr double kCoincidentEps = 0.000001;

struct dVertex {
    double x = 0.0;
    double y = 0.0;
};

struct dTriangle {
    int vv0 = 0, vv1 = 0, vv2 = 0;  // indices into the sorted vertex array
    int PreCalc = 0;                // 1 when xc, yc, r hold the circumcircle
    double xc = 0.0, yc = 0.0, r = 0.0;
};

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

    // Sorts the points by x and triangulates them when there are at least
    // three; with fewer, HowMany keeps its value.
    void Mesh();

    // Sorts A[Low..High] by x in place (not stable; ties end up in the order
    // this partition scheme gives them).
    static void QuickSort(std::vector<dVertex>& A, int Low, int High);

private:
    friend class InsertionSweep;
    int BuildTriangles(int nvert);
    // Whether (xp, yp) lies in or on the triangle's circumcircle; the circle
    // goes to xc, yc, r (cached in the triangle). For a triangle whose corners
    // share one y the circle is undefined: a message is raised, the answer is
    // false and xc, yc, r keep what the previous call left there.
    bool PointInCircumcircle(double xp, double yp, dTriangle& t, double& xc, double& yc, double& r);

    Messages& messages_;
};

}  // namespace nuv
