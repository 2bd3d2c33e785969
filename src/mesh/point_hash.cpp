#include "mesh/point_hash.h"

#include <algorithm>
#include <cmath>

namespace nuv {

namespace {
// Cell numbers are clamped here; far-off points then share border cells,
// which costs time but never a wrong answer.
constexpr double kCellLimit = 1e15;
constexpr std::size_t kFirstTableSize = 64;
}  // namespace

bool PointHash::cell_of(double x, double y, long long& cx, long long& cy) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const double qx = std::clamp(std::floor(x / cell_), -kCellLimit, kCellLimit);
    const double qy = std::clamp(std::floor(y / cell_), -kCellLimit, kCellLimit);
    cx = static_cast<long long>(qx);
    cy = static_cast<long long>(qy);
    return true;
}

// The slot holding `key`, or the free slot where it would go (linear probing
// from a mixed hash: neighbouring cells have neighbouring keys).
std::size_t PointHash::slot_of(std::uint64_t key) const {
    const std::size_t mask = cells_.size() - 1;
    std::size_t s = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 17) & mask;
    while (cells_[s].first >= 0 && cells_[s].key != key) s = (s + 1) & mask;
    return s;
}

int PointHash::first_in(std::uint64_t key) const {
    if (cells_.empty()) return -1;
    return cells_[slot_of(key)].first;
}

void PointHash::grow() {
    std::vector<Cell> old = std::move(cells_);
    cells_.assign(std::max(kFirstTableSize, 2 * old.size()), Cell{});
    for (const Cell& c : old)
        if (c.first >= 0) cells_[slot_of(c.key)] = c;
}

void PointHash::add(int id, double x, double y) {
    long long cx = 0, cy = 0;
    if (!cell_of(x, y, cx, cy)) return;
    if (2 * (used_cells_ + 1) > cells_.size()) grow();
    const int entry = static_cast<int>(entries_.size());
    entries_.push_back({id, -1});
    const std::uint64_t k = key(cx, cy);
    Cell& c = cells_[slot_of(k)];
    if (c.first < 0) {
        c = {k, entry, entry};
        ++used_cells_;
        return;
    }
    entries_[static_cast<std::size_t>(c.last)].next = entry;
    c.last = entry;
}

}  // namespace nuv
