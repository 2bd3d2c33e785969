#include "commands/failure_curve_inputs.h"

#include "analysis/load_fraction.h"
#include "common/parse.h"

namespace nuv {

namespace {

template <typename Parse>
auto convert(const char* caption, const std::string& text, Parse parse) {
    try {
        return parse(text);
    } catch (const ConversionError& e) {
        throw ConversionError(std::string(caption) + ": " + e.what());
    }
}

double real(const char* caption, const std::string& text) {
    return convert(caption, text, [](const std::string& t) { return parse_double(t); });
}

}  // namespace

FailureCurveSettings read_failure_curve_settings(BendingDirection direction, const FailureCurveTexts& typed) {
    FailureCurveSettings s;
    s.direction = direction;
    s.axial_force = real("Axial Force (kN)", typed.axial_force);
    s.steps = convert("Num of Steps", typed.steps, [](const std::string& t) { return parse_int(t); });
    s.laws.concrete_factor = real("f'c Factor", typed.concrete_factor);
    s.laws.steel_factor = real("fy Factor", typed.steel_factor);
    s.laws.spalling_strain = real("Spalling Strain", typed.spalling_strain);
    s.laws.hardening_strain = real("Hardening Strain esh", typed.hardening_strain);
    s.laws.ultimate_strain = real("Ultimate Strain esu", typed.ultimate_strain);
    s.laws.ultimate_ratio = real("fsu/fy", typed.ultimate_ratio);
    if (const auto problem = confined_law_problem(s.laws)) throw AnalysisRefused("Confined laws: " + *problem + ".");
    return s;
}

}  // namespace nuv
