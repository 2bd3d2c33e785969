#include "reports/fibre_raster.h"

#include <algorithm>
#include <cmath>

namespace nuv {

FibreRaster::FibreRaster(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void FibreRaster::fill_triangle(double ax, double ay, double bx, double by, double cx, double cy, std::uint8_t index) {
    const double left = std::min({ax, bx, cx}), right = std::max({ax, bx, cx});
    const double top = std::min({ay, by, cy}), bottom = std::max({ay, by, cy});
    if (!(right >= 0.0 && left < width_ && bottom >= 0.0 && top < height_)) return;  // off the surface, or NaN
    const int x0 = std::max(0, static_cast<int>(std::ceil(left))), x1 = std::min(width_ - 1, static_cast<int>(right));
    const int y0 = std::max(0, static_cast<int>(std::ceil(top))), y1 = std::min(height_ - 1, static_cast<int>(bottom));
    // Signed edge tests, inclusive, whichever way round the corners go.
    const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    const double s = area < 0.0 ? -1.0 : 1.0;
    for (int y = y0; y <= y1; ++y) {
        std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = x0; x <= x1; ++x) {
            const double e1 = s * ((bx - ax) * (y - ay) - (by - ay) * (x - ax));
            const double e2 = s * ((cx - bx) * (y - by) - (cy - by) * (x - bx));
            const double e3 = s * ((ax - cx) * (y - cy) - (ay - cy) * (x - cx));
            if (e1 >= 0.0 && e2 >= 0.0 && e3 >= 0.0) row[x] = index;
        }
    }
}

void FibreRaster::draw(Canvas& canvas, const std::vector<Color>& palette) const {
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = 0; x < width_;) {
            const std::uint8_t index = row[x];
            int end = x + 1;
            while (end < width_ && row[end] == index) ++end;
            if (index != 0 && index < palette.size()) {
                canvas.set_pen({palette[index], 1, PenStyle::Solid, PenMode::Copy});
                canvas.set_brush({palette[index], BrushStyle::Solid});
                canvas.rectangle(x, y, end, y + 1);
            }
            x = end;
        }
    }
}

}  // namespace nuv
