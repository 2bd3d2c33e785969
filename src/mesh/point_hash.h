#pragma once
// Points bucketed by square cells, for "which points lie near here" queries.
// Any two points closer than the cell size in both directions fall in the
// same or neighbouring cells, so a query looks at the 3 x 3 cells around it
// and the caller applies its own exact test to the candidates.
//
// A fine mesh puts a million points in here: the cells live in one open-
// addressed table and the points of a cell in one array, chained, so that
// adding a point allocates nothing but the occasional doubling.

#include <cstddef>
#include <cstdint>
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
            for (long long j = cy - 1; j <= cy + 1; ++j)
                for (int e = first_in(key(i, j)); e >= 0; e = entries_[static_cast<std::size_t>(e)].next)
                    if (visit(entries_[static_cast<std::size_t>(e)].id)) return true;
        return false;
    }

private:
    struct Entry {
        int id;
        int next;  // the next entry of the same cell, or -1
    };
    struct Cell {
        std::uint64_t key = 0;
        int first = -1;  // -1: the slot is free
        int last = -1;
    };

    bool cell_of(double x, double y, long long& cx, long long& cy) const;
    static std::uint64_t key(long long cx, long long cy) {
        return (static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint64_t>(cy) ^
               (static_cast<std::uint64_t>(cx) >> 32) * 0x9E3779B97F4A7C15ull;
    }
    std::size_t slot_of(std::uint64_t key) const;
    int first_in(std::uint64_t key) const;
    void grow();

    double cell_;
    // Several cells may share a key; the exact test of the caller sorts
    // out the extra candidates.
    std::vector<Cell> cells_;  // a power of two long, at most half full
    std::size_t used_cells_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace nuv
