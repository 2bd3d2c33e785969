#include "mesh/point_hash.h"

#include <algorithm>
#include <cmath>

namespace nuv {

namespace {
// Cell numbers are clamped here; far-off points then share border cells,
// which costs time but never a wrong answer.
constexpr double kCellLimit = 1e15;
}  // namespace

bool PointHash::cell_of(double x, double y, long long& cx, long long& cy) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const double qx = std::clamp(std::floor(x / cell_), -kCellLimit, kCellLimit);
    const double qy = std::clamp(std::floor(y / cell_), -kCellLimit, kCellLimit);
    cx = static_cast<long long>(qx);
    cy = static_cast<long long>(qy);
    return true;
}

void PointHash::add(int id, double x, double y) {
    long long cx = 0, cy = 0;
    if (cell_of(x, y, cx, cy)) cells_[key(cx, cy)].push_back(id);
}

}  // namespace nuv
