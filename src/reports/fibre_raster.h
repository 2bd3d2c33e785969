#pragma once
// Triangle fibres of a pixel or two, drawn as the pixels they cover. A fine
// mesh has more triangles than the drawing has pixels; one polygon each
// would take seconds, the pixels they cover take milliseconds and look the
// same.

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace nuv {

class FibreRaster {
public:
    FibreRaster(int width, int height);

    // Gives the pixels whose centres lie in the triangle (screen
    // coordinates, not rounded) the colour `index` (1 to 255 into the
    // palette of draw). Triangles that tile an area leave no pixel of it
    // out.
    void fill_triangle(double ax, double ay, double bx, double by, double cx, double cy, std::uint8_t index);

    // Draws the given pixels as runs of one colour along each row, one
    // rectangle per run, with the pen set to the run's colour.
    void draw(Canvas& canvas, const std::vector<Color>& palette) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;  // 0: nothing drawn
};

}  // namespace nuv
