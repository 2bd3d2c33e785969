/*
 * Collects shapes as ids in a grid of one integer per pixel, then turns the grid into a single
 * picture for the canvas. The fill methods overwrite, so where shapes overlap the later call wins,
 * and dots have to be filled after the triangles they mark. Colours play no part until draw, which
 * reads the ids without changing them.
 */
#include "reports/fibre_raster.h"

#include <algorithm>
#include <cmath>

#include "common/rgb_image.h"

namespace nuv {

FibreRaster::FibreRaster(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      ids_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void FibreRaster::fill_triangle(double ax, double ay, double bx, double by, double cx, double cy, int id) {
    const double left = std::min({ax, bx, cx}), right = std::max({ax, bx, cx});
    const double top = std::min({ay, by, cy}), bottom = std::max({ay, by, cy});
    // Has to come before the casts below: with right known to be at least 0, cutting off its
    // fraction rounds down.
    if (!(right >= 0.0 && left < width_ && bottom >= 0.0 && top < height_)) return;  // off the surface, or NaN
    // Whole numbers between the bounds are the pixel centres: left 2.3 and right 5.8 give columns
    // 3 to 5.
    const int x0 = std::max(0, static_cast<int>(std::ceil(left))), x1 = std::min(width_ - 1, static_cast<int>(right));
    const int y0 = std::max(0, static_cast<int>(std::ceil(top))), y1 = std::min(height_ - 1, static_cast<int>(bottom));
    // Signed edge tests, inclusive, whichever way round the corners go.
    const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    // Corners (0,0), (0,4), (4,0) give area -16, so s is -1 and the inner point (1,1) gets e1 = 4
    // instead of -4. A centre on a shared edge passes for both triangles and keeps the id filled
    // last.
    const double s = area < 0.0 ? -1.0 : 1.0;
    for (int y = y0; y <= y1; ++y) {
        std::int32_t* row = ids_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = x0; x <= x1; ++x) {
            const double e1 = s * ((bx - ax) * (y - ay) - (by - ay) * (x - ax));
            const double e2 = s * ((cx - bx) * (y - by) - (cy - by) * (x - bx));
            const double e3 = s * ((ax - cx) * (y - cy) - (ay - cy) * (x - cx));
            if (e1 >= 0.0 && e2 >= 0.0 && e3 >= 0.0) row[x] = id;
        }
    }
}

void FibreRaster::fill_dot(int x, int y, int radius, int id) {
    // Most dots of a zoomed-in fine mesh lie off the surface: clip first.
    const int y0 = std::max(y - radius, 0), y1 = std::min(y + radius, height_ - 1);
    const int x0 = std::max(x - radius, 0), x1 = std::min(x + radius, width_ - 1);
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            const int dx = px - x, dy = py - y;
            // The added radius rounds the dot: for radius 2 the limit is 6, so offset (1,2) with 5
            // is in and (2,2) with 8 is out.
            if (dx * dx + dy * dy <= radius * radius + radius)
                ids_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) + px] = id;
        }
}

void FibreRaster::draw(Canvas& canvas, const std::function<Color(int id)>& colour_of,
                       const std::optional<Color>& edges) const {
    // Reads 0 beyond the right and bottom ends, so a triangle cut off there still gets its
    // outline.
    const auto id_at = [this](int x, int y) {
        return x < width_ && y < height_ ? ids_[static_cast<std::size_t>(y) * width_ + x] : 0;
    };
    const auto value = [](const Color& c) { return rgb(c.r, c.g, c.b); };
    constexpr std::uint32_t kNothing = 0xFF000000;  // no colour has these bits
    RgbImage picture(width_, height_, kNothing);
    std::int32_t last_id = 0;
    std::uint32_t last_value = kNothing;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const int id = id_at(x, y);
            if (id == 0) continue;
            // Looking only right and down makes the line between two triangles one pixel wide, not
            // two.
            if (edges && id > 0 && (id_at(x + 1, y) != id || id_at(x, y + 1) != id)) {
                picture.at(x, y) = value(*edges);
                continue;
            }
            // Neighbours mostly share an id, so colour_of is asked again only when the id changes.
            // The starting last_id of 0 cannot match, as id 0 was skipped above.
            if (id != last_id) {
                last_id = id;
                last_value = value(colour_of(id));
            }
            picture.at(x, y) = last_value;
        }
    canvas.draw_pixels(0, 0, picture, kNothing);
}

}  // namespace nuv
