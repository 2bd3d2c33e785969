/*
 * Cancels buffered edges in opposite pairs, each with the first later match still standing; small
 * buffers are scanned directly, larger ones searched through a sorted index, and both ways leave
 * the same edges.
 */
#include "mesh/edge_buffer.h"

#include <algorithm>

namespace nuv {

namespace {

// Below this many edges the pairwise scan is the quickest.
constexpr int kSortedCancelThreshold = 48;

std::uint64_t edge_key(int a, int b) {
    // The start vertex fills the high half, so keys sort by start, then end.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

}  // namespace

void EdgeBuffer::cancel_shared() {
    if (count > kSortedCancelThreshold) cancel_sorted();
    else cancel_pairwise();
}

void EdgeBuffer::cancel_pairwise() {
    for (int j = 1; j <= count - 1; ++j) {
        if (cancelled(j)) continue;
        for (int k = j + 1; k <= count; ++k) {
            if (cancelled(k)) continue;
            if (first[j] == second[k] && second[j] == first[k]) {
                cancel(j);
                cancel(k);
                break;
            }
        }
    }
}

// The same pairing through the edges sorted by (from, to, position).
void EdgeBuffer::cancel_sorted() {
    order_.clear();
    // Keys are a snapshot: cancelling zeroes the edge but not its entry here, so the search below
    // must still skip cancelled positions.
    for (int k = 1; k <= count; ++k) order_.push_back({edge_key(first[k], second[k]), k});
    std::sort(order_.begin(), order_.end());
    for (int j = 1; j <= count - 1; ++j) {
        if (cancelled(j)) continue;
        const std::uint64_t reverse = edge_key(second[j], first[j]);
        // With j = 2 holding 5 -> 9, the search starts at key (9, 5), position 3, so earlier edges
        // are passed over.
        auto it = std::lower_bound(order_.begin(), order_.end(), std::pair<std::uint64_t, int>{reverse, j + 1});
        while (it != order_.end() && it->first == reverse && cancelled(it->second)) ++it;
        if (it == order_.end() || it->first != reverse) continue;
        cancel(it->second);
        cancel(j);
    }
}

}  // namespace nuv
