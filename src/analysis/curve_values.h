#pragma once
// What every curve result shares.

#include <cmath>
#include <initializer_list>
#include <vector>

namespace nuv {

// The message shown for a curve with points that are not numbers.
inline constexpr const char* kNonFiniteCurveMessage =
    "The curve has points that are not numbers: the section cannot carry the loads (singular matrix).";

// True when every value of the arrays is a finite number.
inline bool all_finite(std::initializer_list<const std::vector<double>*> arrays) {
    for (const std::vector<double>* a : arrays)
        for (const double v : *a)
            if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace nuv
