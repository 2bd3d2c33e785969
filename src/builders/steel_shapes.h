#pragma once
// Polygons of the structural steel shapes, built about the origin, and the
// turn of the placed steel shape.

#include "builders/polygon_points.h"
#include "model/model.h"

namespace nuv {

// Steel shapes by their position in the steel builder's list.
enum SteelShape : int {
    kSteelRectangle = 0,
    kSteelHollowRectangle = 1,
    kSteelCircle = 2,
    kSteelI = 3,
    kSteelT = 4,
    kSteelChannel = 5,
    kSteelAngle = 6,
    kSteelCross = 7,
    kSteelTube = 8,
    kSteelGeneralI = 9,
};

// Dimensions of a steel shape, named by their parameter letters: D depth
// (vertical), W width (horizontal), T flange or wall, t web or side wall.
struct SteelDims {
    double D = 0, W = 0, T = 0, t = 0;
    double Wt = 0, Wb = 0, Tt = 0, Tb = 0;
};

// Polygon of steel shape k (0..9).
TPOLYSHAPE steel_shape_polygon(int k, const SteelDims& g);

// Two I sections crossed: section 1 upright (flange width w1 along x, depth
// h1 along y), section 2 lying down (depth h2 along x, flange width w2 along y).
TPOLYSHAPE steel_cruciform_polygon(double w1, double h1, double t_f1, double t_w1, double w2,
                                   double h2, double t_f2, double t_w2);

// Turns steel polygon 1 about its centroid (CX, CY) by ANG degrees; a
// positive angle turns it clockwise with y up. Nothing happens without steel.
void ROTATE_STEEL_SEC(Model& m, double ANG);

}  // namespace nuv
