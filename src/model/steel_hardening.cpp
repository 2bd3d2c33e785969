/*
 * Supplies the default hardening values of bars and steel shapes, puts them into words, and tests
 * a set of values against a yield strain.
 */
#include "model/steel_hardening.h"

#include <cmath>

#include "common/format.h"

namespace nuv {

SteelHardening default_hardening(SteelUse use) { return use == SteelUse::kShapes ? kShapeHardening : kBarHardening; }

std::string default_hardening_text() {
    std::string text;
    for (const SteelUse use : {SteelUse::kBars, SteelUse::kShapes}) {
        const SteelHardening h = default_hardening(use);
        text += (text.empty() ? "" : "; ") + steel_use_text(use) + " " + format_fixed(h.eps_sh, 3) + ", " +
                format_fixed(h.eps_su, 2) + ", " + format_fixed(h.fsu_ratio, 2);
    }
    return text;
}

std::string steel_use_text(SteelUse use) { return use == SteelUse::kShapes ? "steel shapes" : "bars"; }

std::optional<std::string> hardening_problem(const SteelHardening& h, double yield_strain) {
    // The conditions are written as negations so that a NaN fails them. This test comes first
    // because the later ones measure eps_su and the yield strain against eps_sh.
    if (!(std::isfinite(h.eps_sh) && h.eps_sh > 0.0)) return "the hardening strain eps_sh must be a positive number";
    if (!(std::isfinite(h.eps_su) && h.eps_su > h.eps_sh))
        return "the ultimate strain eps_su must be above the hardening strain eps_sh";
    if (!(std::isfinite(h.fsu_ratio) && h.fsu_ratio >= 1.0)) return "fsu/fy must be at least 1";
    // For fy = 355 and Es = 200000 the yield strain is 0.001775, which passes against an eps_sh of
    // 0.015. Equality is refused.
    if (!(yield_strain < h.eps_sh))
        return "the yield strain fy/Es " + format_fixed(yield_strain, 6) +
               " must lie below the hardening strain eps_sh";
    return std::nullopt;
}

}  // namespace nuv
