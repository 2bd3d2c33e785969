#pragma once
// Outlines and core polylines of the typical shapes 3 to 14 (I, T, channel,
// angle, taper, ellipse, general I, taper T, taper angle, taper I, stadium,
// rounded rectangle). Each shape reads only its own dimensions.

#include "builders/polygon_points.h"

namespace nuv {

// Dimensions of a typical shape, named by their parameter letters.
struct TypicalDims {
    double D = 0, W = 0, T = 0, t = 0;
    double Wt = 0, Wb = 0, Tt = 0, Tb = 0, tt = 0, tb = 0;
    double d = 0, w = 0;
};

// Outline of shape k (3..14).
TPOLYSHAPE typical_shape_outline(int k, const TypicalDims& g);
// Core polyline of shape k (3..14): the outline's vertex sequence d1 inside
// the concrete faces.
TPOLYSHAPE typical_shape_core(int k, const TypicalDims& g, double d1);

}  // namespace nuv
