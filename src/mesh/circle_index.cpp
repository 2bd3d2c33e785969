#include "mesh/circle_index.h"

#include <algorithm>
#include <cmath>

namespace nuv {

namespace {
constexpr int kMaxCellsPerSide = 2048;
// A circle reaching more cells than this is scanned on every query instead.
constexpr int kMaxCellsPerCircle = 64;

int cells_along(double extent, double cell) {
    if (!(extent > 0.0) || !(cell > 0.0) || !std::isfinite(extent / cell)) return 1;
    return static_cast<int>(std::clamp(std::ceil(extent / cell), 1.0, static_cast<double>(kMaxCellsPerSide)));
}
}  // namespace

CircleIndex::CircleIndex(double xmin, double ymin, double xmax, double ymax, int points)
    : xmin_(xmin), ymin_(ymin), xmax_(xmax), ymax_(ymax) {
    const double w = xmax - xmin, h = ymax - ymin;
    // About two points per cell side on a regular layout.
    const double cell = 2.0 * std::sqrt(w * h / std::max(points, 1));
    nx_ = cells_along(w, cell);
    ny_ = cells_along(h, cell);
    if (!(w * h > 0.0)) nx_ = ny_ = 1;
    cw_ = w / nx_;
    ch_ = h / ny_;
    head_.assign(static_cast<std::size_t>(nx_) * ny_, -1);
}

namespace {
// Cell number of a coordinate, clamped to 0..n-1 (0 for NaN).
int cell_along(double v, double origin, double size, int n) {
    if (!(size > 0.0)) return 0;
    const double q = std::floor((v - origin) / size);
    if (!(q > 0.0)) return 0;
    return q >= n - 1.0 ? n - 1 : static_cast<int>(q);
}
}  // namespace

int CircleIndex::cell_x(double x) const { return cell_along(x, xmin_, cw_, nx_); }

int CircleIndex::cell_y(double y) const { return cell_along(y, ymin_, ch_, ny_); }

void CircleIndex::file(int cell, const IndexedCircle& c) {
    int slot = free_;
    if (slot >= 0) {
        free_ = pool_[slot].next;
    } else {
        slot = static_cast<int>(pool_.size());
        pool_.push_back({});
    }
    pool_[slot] = {c, head_[cell]};
    head_[cell] = slot;
}

void CircleIndex::add(const IndexedCircle& c) {
    if (!std::isfinite(c.xc) || !std::isfinite(c.yc) || !std::isfinite(c.r) || nx_ * ny_ == 1) {
        wide_.push_back(c);
        return;
    }
    // The disc is widened generously against the rounding of the in-circle
    // test and of the cell arithmetic; a few extra candidates cost nothing.
    const double scale = std::fabs(c.xc) + std::fabs(c.yc) + c.r + std::fabs(xmin_) + std::fabs(ymin_) +
                         (xmax_ - xmin_) + (ymax_ - ymin_);
    const double margin = 1e-7 * scale;
    const double R = c.r + margin;
    const double x0 = std::max(c.xc - R, xmin_), x1 = std::min(c.xc + R, xmax_);
    if (x0 > x1 || c.yc - R > ymax_ || c.yc + R < ymin_) return;  // no point can fall in it

    const int i0 = cell_x(x0), i1 = cell_x(x1);
    if (i1 - i0 + 1 > kMaxCellsPerCircle) {
        wide_.push_back(c);
        return;
    }
    const int j0 = cell_y(std::max(c.yc - R, ymin_)), j1 = cell_y(std::min(c.yc + R, ymax_));
    if ((i1 - i0 + 1) * (j1 - j0 + 1) <= 4) {  // small: its box will do
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) file(cell_index(i, j), c);
        return;
    }
    // Per column of cells, the rows the disc reaches there.
    struct Rows {
        int i, j0, j1;
    };
    Rows rows[kMaxCellsPerCircle];
    int nrows = 0, cells = 0;
    for (int i = i0; i <= i1; ++i) {
        const double s0 = xmin_ + i * cw_ - margin, s1 = xmin_ + (i + 1) * cw_ + margin;
        const double gap = c.xc < s0 ? s0 - c.xc : (c.xc > s1 ? c.xc - s1 : 0.0);
        if (gap > R) continue;
        const double half = std::sqrt(R * R - gap * gap) + margin;
        const double y0 = std::max(c.yc - half, ymin_), y1 = std::min(c.yc + half, ymax_);
        if (y0 > y1) continue;
        const int j0 = cell_y(y0), j1 = cell_y(y1);
        cells += j1 - j0 + 1;
        if (cells > kMaxCellsPerCircle || nrows == kMaxCellsPerCircle) {
            wide_.push_back(c);
            return;
        }
        rows[nrows++] = {i, j0, j1};
    }
    for (int k = 0; k < nrows; ++k)
        for (int j = rows[k].j0; j <= rows[k].j1; ++j) file(cell_index(rows[k].i, j), c);
}

}  // namespace nuv
