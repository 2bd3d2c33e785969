/*
 * Reads the options of a curve to failure in two steps. take_failure_curve_args takes them from
 * the arguments, keeping the numbers as typed text and settling the bending direction at once;
 * failure_curve_settings converts the texts later. Between the two a caller may still change a
 * text, as run_tables does with the axial force.
 */
#include "failure_curve_options.h"

#include "args.h"
#include "cli.h"

namespace nuv::cli {

// A const pointer at namespace scope is local to its source by default; the extern declaration in
// the header is what lets other commands link to it.
const char* const kFailureLawOptionsHelp =
    "  --fc-factor F   expected f'c over specified (default 1.0)\n"
    "  --fy-factor F   expected fy over specified, bars and transverse (default 1.0)\n"
    "  --spalling-strain E   cover stress zero from here (default 0.005)\n"
    "Each steel grade hardens on its own eps_sh, eps_su and fsu/fy, or on the\n"
    "defaults of its use (see materials --help); the report lists them. The next\n"
    "three, when given, override them for every steel grade of the run:\n"
    "  --hardening-strain E  end of the yield plateau eps_sh\n"
    "  --ultimate-strain E   eps_su at fsu, fracture beyond in tension\n"
    "  --fsu-ratio R   fsu/fy\n";

namespace {

// The angle option's name is a parameter because a command may use --angle for something else, as
// tables does. Without axis or angle, or with --axis x, the default angle of BendingDirection
// stays; --axis y --sign - gives -90 degrees and negative true.
BendingDirection direction_of(std::vector<std::string>& args, const std::string& angle_option) {
    const std::optional<std::string> axis = take_option(args, "--axis");
    const std::optional<double> angle = take_real_option(args, angle_option);
    if (axis && angle) throw UsageError("give --axis or " + angle_option + ", not both");
    BendingDirection d;
    if (angle) d.angle_deg = *angle;
    else if (axis && *axis == "y") d.angle_deg = -90.0;
    else if (axis && *axis != "x") throw UsageError("--axis must be x or y, not '" + *axis + "'");
    const std::string sign = take_option(args, "--sign").value_or("+");
    if (sign != "+" && sign != "-") throw UsageError("--sign must be + or -, not '" + sign + "'");
    d.negative = sign == "-";
    return d;
}

// An absent option leaves the text alone, so the default of FailureCurveTexts survives.
void take_text(std::vector<std::string>& args, const std::string& option, std::string& text) {
    if (const auto value = take_real_text_option(args, option)) text = *value;
}

}  // namespace

FailureCurveArgs take_failure_curve_args(std::vector<std::string>& args, const std::string& angle_option) {
    FailureCurveArgs a;
    take_text(args, "--axial", a.typed.axial_force);
    if (const auto steps = take_int_text_option(args, "--steps")) a.typed.steps = *steps;
    take_text(args, "--fc-factor", a.typed.concrete_factor);
    take_text(args, "--fy-factor", a.typed.steel_factor);
    take_text(args, "--spalling-strain", a.typed.spalling_strain);
    take_text(args, "--hardening-strain", a.typed.hardening_strain);
    take_text(args, "--ultimate-strain", a.typed.ultimate_strain);
    take_text(args, "--fsu-ratio", a.typed.ultimate_ratio);
    a.direction = direction_of(args, angle_option);
    return a;
}

FailureCurveSettings failure_curve_settings(const FailureCurveArgs& args) {
    return read_failure_curve_settings(args.direction, args.typed);
}

}  // namespace nuv::cli
