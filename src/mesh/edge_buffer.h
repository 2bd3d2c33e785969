#pragma once
// The cavity edges buffered while one point is inserted into the
// triangulation, and their cancelling in pairs.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace nuv {

// Edges first[k] -> second[k] for k = 1..count; a cancelled edge holds two
// zeros (vertex indices start at 1).
struct EdgeBuffer {
    std::vector<int> first{0};
    std::vector<int> second{0};
    int count = 0;

    void clear() { count = 0; }
    void push(int a, int b) {
        ++count;
        if (static_cast<std::size_t>(count) >= first.size()) {
            first.resize(first.size() * 2 + 8);
            second.resize(second.size() * 2 + 8);
        }
        first[count] = a;
        second[count] = b;
    }
    bool cancelled(int k) const { return first[k] == 0 && second[k] == 0; }
    void cancel(int k) { first[k] = second[k] = 0; }

    // Every edge, in order, cancels together with the first later edge still
    // standing that runs the other way; edges met twice in the same direction
    // stay.
    void cancel_shared();

private:
    void cancel_pairwise();
    void cancel_sorted();
    std::vector<std::pair<std::uint64_t, int>> order_;  // (from, to) key and position
};

}  // namespace nuv
