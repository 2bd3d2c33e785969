#pragma once
// A set of small non-negative integers with a fast "next member from here"
// query: a bit per member and a summary bit per 64-member word, so a sweep
// over the members skips empty stretches 4096 at a time.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nuv {

class SlotSet {
public:
    void insert(int slot);
    void erase(int slot);
    bool contains(int slot) const;
    // The smallest member >= from, or -1 when there is none.
    int next(int from) const {
        const std::size_t word = static_cast<std::size_t>(from) >> 6;
        if (word < words_.size()) {
            const std::uint64_t here = words_[word] & (~std::uint64_t{0} << (from & 63));
            if (here != 0) return static_cast<int>((word << 6) + std::countr_zero(here));
        }
        return next_after_word(word);
    }

private:
    int next_after_word(std::size_t word) const;
    void reserve_for(int slot);
    std::vector<std::uint64_t> words_;
    std::vector<std::uint64_t> summary_;
};

}  // namespace nuv
