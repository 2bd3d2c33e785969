#pragma once
// A section that can be analysed but is most likely not what was meant:
// bars outside every concrete and steel polygon, bars overlapping another
// bar, a rebar ratio above kLikelyRebarRatioLimit. Each warning is one line
// naming the first bars concerned.

#include <string>
#include <vector>

#include "model/model.h"

namespace nuv {

// Rebar ratios above this (%) are far beyond what any design code allows.
constexpr double kLikelyRebarRatioLimit = 8.0;

std::vector<std::string> section_warnings(const Model& m);

}  // namespace nuv
