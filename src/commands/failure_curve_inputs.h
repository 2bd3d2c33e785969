#pragma once
// The inputs of the moment-curvature run to failure as typed, for the M-Phi
// window and the command line alike.

#include <string>

#include "analysis/failure_curve.h"

namespace nuv {

// The boxes: "Axial Force (kN)", "Num of Steps" and the confined laws'
// "f'c Factor", "fy Factor", "Spalling Strain", "Hardening Strain esh",
// "Ultimate Strain esu" and "fsu/fy". The last three start blank: each
// steel grade runs on its own values; a typed value overrides them all.
struct FailureCurveTexts {
    std::string axial_force = "1000";
    std::string steps = "20";
    std::string concrete_factor = "1.0";
    std::string steel_factor = "1.0";
    std::string spalling_strain = "0.005";
    std::string hardening_strain;
    std::string ultimate_strain;
    std::string ultimate_ratio;
};

// Converts the boxes in the order above (ConversionError naming the box);
// the run refuses values it cannot take.
FailureCurveSettings read_failure_curve_settings(BendingDirection direction, const FailureCurveTexts& typed);

}  // namespace nuv
