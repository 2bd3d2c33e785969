/*
 * Runs the moment-curvature analysis to failure under the confined laws and writes the curve as
 * text, JSON or a picture. run_mphi_confined collects the typed options in a FailureCurveTexts and
 * the bending axis in a BendingDirection, then meshes the section, and only after that converts
 * both into the settings for run_failure_curve. The result stays in ctx.results.m_phi_failure, and
 * the outputs read it from there.
 */
#include "command_mphi_confined.h"

#include "analysis_options.h"
#include "args.h"
#include "commands/failure_curve_inputs.h"
#include "failure_curve_json.h"
#include "json_output.h"
#include "picture_options.h"
#include "reports/curve_plots.h"
#include "reports/failure_curve_plot.h"
#include "reports/failure_curve_text.h"
#include "section_argument.h"

namespace nuv::cli {

const char* const kConfinedMphiHelp =
    "With --laws confined the curve runs to failure under expected material laws:\n"
    "confined core concrete (its transverse steel from the section, see build and\n"
    "set), spalling cover, hardening steel that fractures at eps_su; the curvature\n"
    "rises in N equal steps to the first of: core concrete at eps_cu, steel at\n"
    "eps_su, the moment down to 80 % of its peak. It reports first yield, the\n"
    "equal-area idealisation (Mn, phi_y), phi_u and the ductility phi_u/phi_y.\n"
    "  --angle A       axis angle in degrees instead of --axis (0 = x, -90 = y)\n"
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

// Turns --axis, --angle and --sign into one direction. --axis y is the same as --angle -90; --axis
// x, or neither option, keeps the angle that BendingDirection starts with. The sign is independent
// of the angle and defaults to positive.
BendingDirection direction_of(std::vector<std::string>& args) {
    const std::optional<std::string> axis = take_option(args, "--axis");
    const std::optional<double> angle = take_real_option(args, "--angle");
    // The test is whether the options were given, not their values, so --angle 0 together with
    // --axis x is refused too, although both mean the X axis.
    if (axis && angle) throw UsageError("give --axis or --angle, not both");
    BendingDirection d;
    if (angle) d.angle_deg = *angle;
    else if (axis && *axis == "y") d.angle_deg = -90.0;
    else if (axis && *axis != "x") throw UsageError("--axis must be x or y, not '" + *axis + "'");
    const std::string sign = take_option(args, "--sign").value_or("+");
    if (sign != "+" && sign != "-") throw UsageError("--sign must be + or -, not '" + sign + "'");
    d.negative = sign == "-";
    return d;
}

// Overwrites the text only when the option was given, so the defaults live in FailureCurveTexts
// and not in this command.
void take_text(std::vector<std::string>& args, const std::string& option, std::string& text) {
    if (const auto value = take_real_text_option(args, option)) text = *value;
}

}  // namespace

int run_mphi_confined(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    // Refused by name, so that the user learns why the option does not apply: the end of this
    // curve comes from the failure events and not from a chosen strain.
    if (take_option(ctx.args, "--eps"))
        throw UsageError("--eps sets the design laws' strain; the confined laws run to failure");
    FailureCurveTexts typed;
    take_text(ctx.args, "--axial", typed.axial_force);
    // Read with the integer reader, which is why it does not go through take_text like its
    // neighbours.
    if (const auto steps = take_int_text_option(ctx.args, "--steps")) typed.steps = *steps;
    take_text(ctx.args, "--fc-factor", typed.concrete_factor);
    take_text(ctx.args, "--fy-factor", typed.steel_factor);
    take_text(ctx.args, "--spalling-strain", typed.spalling_strain);
    // These three apply to every steel grade once given. Left out, they keep their initial text,
    // and each grade follows its own values or the defaults of its use.
    take_text(ctx.args, "--hardening-strain", typed.hardening_strain);
    take_text(ctx.args, "--ultimate-strain", typed.ultimate_strain);
    take_text(ctx.args, "--fsu-ratio", typed.ultimate_ratio);
    const BendingDirection direction = direction_of(ctx.args);
    const PictureOptions picture = take_picture_options(ctx.args, kPlotPictureWidth, kPlotPictureHeight);
    const bool json = take_flag(ctx.args, "--json");
    const std::string section = take_section_argument(ctx.args);
    Model m = open_section_argument(ctx, section);

    RecordingMessages messages;
    // Called for what it does to m; the returned working set is dropped because run_failure_curve
    // takes only the model and the settings.
    prepare_analysis(m, analysis, messages, ctx.progress);
    const FailureCurveSettings settings = read_failure_curve_settings(direction, typed);
    ctx.results.m_phi_failure = run_failure_curve(m, settings);
    const FailureCurve& curve = finite_curve(*ctx.results.m_phi_failure);
    if (picture.file) write_picture(ctx, picture, [&](Canvas& c) { draw_failure_curve_plot(c, curve); });
    if (json) {
        Json doc = json_document(ctx, section, m, analysis);
        doc["mesh"] = mesh_json(m);
        doc["mphi"] = failure_curve_json(curve);
        emit_json(ctx, options, doc, messages);
    } else {
        emit_result(ctx, options, failure_curve_text(curve), messages);
    }
    return kExitOk;
}

}  // namespace nuv::cli
