#pragma once
// Polygons for the model and view tests.

#include <algorithm>
#include <vector>

#include "model/model.h"

namespace nuv::test {

inline TPOLYSHAPE polygon(const std::vector<TPOS>& pts) {
    TPOLYSHAPE p;
    resize_polygon(p, static_cast<int>(pts.size()));
    std::copy(pts.begin(), pts.end(), p.PT.begin());
    return p;
}

// w x h about (x0, y0), counter-clockwise.
inline TPOLYSHAPE rectangle(double w, double h, double x0 = 0.0, double y0 = 0.0) {
    return polygon({{x0 - w / 2, y0 - h / 2}, {x0 + w / 2, y0 - h / 2}, {x0 + w / 2, y0 + h / 2}, {x0 - w / 2, y0 + h / 2}});
}

}  // namespace nuv::test
