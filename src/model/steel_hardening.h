#pragma once
// The strain hardening of a steel grade under the confined law set of the
// moment-curvature run to failure: the end of the yield plateau εsh, the
// strain εsu at the ultimate strength fsu, and fsu / fy. A grade without
// values of its own takes the defaults of what it is used for: bars or
// hot-rolled steel shapes.

#include <optional>
#include <string>

namespace nuv {

struct SteelHardening {
    double eps_sh = 0.0;
    double eps_su = 0.0;
    double fsu_ratio = 0.0;  // fsu / fy

    bool operator==(const SteelHardening&) const = default;
};

enum class SteelUse { kBars, kShapes };

// Reinforcing bars: a short plateau, fsu at 10 %.
inline constexpr SteelHardening kBarHardening{0.008, 0.10, 1.35};
// Hot-rolled structural steel: a longer plateau (about 6εy of S355) and a
// lower fu / fy, fsu at 15 %.
inline constexpr SteelHardening kShapeHardening{0.015, 0.15, 1.30};

SteelHardening default_hardening(SteelUse use);

// "bars 0.008, 0.10, 1.35; steel shapes 0.015, 0.15, 1.30": εsh, εsu and
// fsu/fy of each use.
std::string default_hardening_text();

// "bars", "steel shapes".
std::string steel_use_text(SteelUse use);

// What makes the values impossible for a steel of yield strain
// `yield_strain`, or nothing: εsh not a positive number, εsu not above εsh,
// fsu / fy below 1, or a yield strain not below εsh (no plateau).
std::optional<std::string> hardening_problem(const SteelHardening& h, double yield_strain);

}  // namespace nuv
