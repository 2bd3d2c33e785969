#pragma once
// Triangle fibres drawn as the pixels they cover. A fine mesh has more
// triangles than the drawing has pixels, and even zoomed in it shows tens of
// thousands: one polygon each would take seconds, the pixels they cover
// take milliseconds and look the same.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/canvas.h"

namespace nuv {

class FibreRaster {
public:
    FibreRaster(int width, int height);

    // Gives the pixels whose centres lie in the triangle (screen
    // coordinates, not rounded) to triangle `id` (1 or more). Triangles
    // that tile an area leave no pixel of it out.
    void fill_triangle(double ax, double ay, double bx, double by, double cx, double cy, int id);

    // Gives the pixels within `radius` of (x, y) to `id`, a dot drawn over
    // the triangles (an id below 0 is never outlined).
    void fill_dot(int x, int y, int radius, int id);

    // Draws the given pixels as runs of one colour along each row, one
    // rectangle per run: each triangle's pixels in colour_of(id), and, when
    // `edges` is given, the last pixel of a triangle before the next one to
    // the right or below in that colour, so that the mesh shows as it does
    // with outlined polygons.
    void draw(Canvas& canvas, const std::function<Color(int id)>& colour_of, const std::optional<Color>& edges) const;

private:
    int width_;
    int height_;
    std::vector<std::int32_t> ids_;  // 0: nothing drawn
};

}  // namespace nuv
