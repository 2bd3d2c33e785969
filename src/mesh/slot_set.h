#pragma once
// A set of small non-negative integers with a fast "next member from here"
// query: a bit per member and a summary bit per 64-member word, so a sweep
// over the members skips empty stretches 4096 at a time.

#include <cstdint>
#include <vector>

namespace nuv {

class SlotSet {
public:
    void insert(int slot);
    void erase(int slot);
    bool contains(int slot) const;
    // The smallest member >= from, or -1 when there is none.
    int next(int from) const;

private:
    void reserve_for(int slot);
    std::vector<std::uint64_t> words_;
    std::vector<std::uint64_t> summary_;
};

}  // namespace nuv
