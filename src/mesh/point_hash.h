#pragma once
// Points bucketed by square cells, for "which points lie near here" queries.
// Any two points closer than the cell size in both directions fall in the
// same or neighbouring cells, so a query looks at the 3 x 3 cells around it
// and the caller applies its own exact test to the candidates.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace nuv {

class PointHash {
public:
    explicit PointHash(double cell_size) : cell_(cell_size) {}

    // Points that are not finite are never near anything and are not stored.
    void add(int id, double x, double y);

    // Calls visit(id) for every stored point in the cells around (x, y),
    // in the order the points were added per cell; stops early when visit
    // returns true, and then returns true.
    template <class Visit>
    bool any_near(double x, double y, Visit visit) const {
        long long cx = 0, cy = 0;
        if (!cell_of(x, y, cx, cy)) return false;
        for (long long i = cx - 1; i <= cx + 1; ++i)
            for (long long j = cy - 1; j <= cy + 1; ++j) {
                auto it = cells_.find(key(i, j));
                if (it == cells_.end()) continue;
                for (int id : it->second)
                    if (visit(id)) return true;
            }
        return false;
    }

private:
    bool cell_of(double x, double y, long long& cx, long long& cy) const;
    static std::uint64_t key(long long cx, long long cy) {
        return (static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint64_t>(cy) ^
               (static_cast<std::uint64_t>(cx) >> 32) * 0x9E3779B97F4A7C15ull;
    }

    double cell_;
    // Several cells may share a key; the exact test of the caller sorts
    // out the extra candidates.
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
};

}  // namespace nuv
