/*
 * Turns the typed texts of a moment-curvature run into its settings, stopping at the first text
 * that does not convert; the size of a number is not judged here.
 */
#include "commands/failure_curve_inputs.h"

#include "commands/typed_box.h"

namespace nuv {

FailureCurveSettings read_failure_curve_settings(BendingDirection direction, const FailureCurveTexts& typed) {
    FailureCurveSettings s;
    s.direction = direction;
    s.axial_force = typed_real("Axial Force (kN)", typed.axial_force);
    s.steps = typed_whole("Num of Steps", typed.steps);
    s.laws.concrete_factor = typed_real("f'c Factor", typed.concrete_factor);
    s.laws.steel_factor = typed_real("fy Factor", typed.steel_factor);
    s.laws.spalling_strain = typed_real("Spalling Strain", typed.spalling_strain);
    // These three may be blank, which leaves the setting empty rather than zero, so a blank box
    // and a typed 0 stay distinct.
    s.laws.hardening_strain = typed_optional_real("Hardening Strain esh", typed.hardening_strain);
    s.laws.ultimate_strain = typed_optional_real("Ultimate Strain esu", typed.ultimate_strain);
    s.laws.ultimate_ratio = typed_optional_real("fsu/fy", typed.ultimate_ratio);
    return s;
}

}  // namespace nuv
