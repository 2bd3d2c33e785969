/*
 * Keeps two levels of bits in step: word w holds members 64w to 64w + 63, and summary bit w is set
 * exactly while that word is non-zero. Growth enlarges both levels together, and the search trusts
 * a set summary bit to lead to a non-empty word.
 */
#include "mesh/slot_set.h"

#include <bit>
#include <cstddef>

namespace nuv {

void SlotSet::reserve_for(int slot) {
    const std::size_t word = static_cast<std::size_t>(slot) >> 6;
    if (word < words_.size()) return;
    // Doubling from 64 words keeps resizes rare when slots are inserted in rising order.
    std::size_t size = words_.empty() ? 64 : words_.size();
    while (size <= word) size *= 2;
    words_.resize(size, 0);
    summary_.resize((size + 63) >> 6, 0);
}

void SlotSet::insert(int slot) {
    reserve_for(slot);
    const std::size_t word = static_cast<std::size_t>(slot) >> 6;
    words_[word] |= std::uint64_t{1} << (slot & 63);
    summary_[word >> 6] |= std::uint64_t{1} << (word & 63);
}

void SlotSet::erase(int slot) {
    const std::size_t word = static_cast<std::size_t>(slot) >> 6;
    if (word >= words_.size()) return;
    words_[word] &= ~(std::uint64_t{1} << (slot & 63));
    // The summary bit has to stay while another member shares the word, or the search would skip
    // that member.
    if (words_[word] == 0) summary_[word >> 6] &= ~(std::uint64_t{1} << (word & 63));
}

bool SlotSet::contains(int slot) const {
    const std::size_t word = static_cast<std::size_t>(slot) >> 6;
    return word < words_.size() && (words_[word] >> (slot & 63)) & 1;
}

int SlotSet::next_after_word(std::size_t word) const {
    if (word >= words_.size()) return -1;
    // Find the next non-empty word through the summary.
    ++word;
    std::size_t block = word >> 6;
    if (block >= summary_.size()) return -1;
    // The mask drops words already passed. From word 1 with 200 as the next member, the search
    // starts at bit 2, finds word 3 and returns 192 + 8.
    std::uint64_t bits = summary_[block] & (~std::uint64_t{0} << (word & 63));
    while (bits == 0) {
        if (++block >= summary_.size()) return -1;
        bits = summary_[block];
    }
    const std::size_t found = (block << 6) + std::countr_zero(bits);
    return static_cast<int>((found << 6) + std::countr_zero(words_[found]));
}

}  // namespace nuv
