/*
 * Computes a moment-curvature curve and writes it as text or JSON, with an optional picture.
 * run_mphi looks at --laws first: confined hands the whole run over to run_mphi_confined, while
 * design continues here. The design path takes its options, opens and meshes the section, turns
 * the typed values into settings, and runs the analysis. The text, the JSON and the picture all
 * draw on the one curve kept in ctx.results.m_phi.
 */
#include "commands/analysis_inputs.h"
#include "reports/convergence_notes.h"
#include "reports/curve_text.h"
#include "analysis_options.h"
#include "args.h"
#include "command_mphi_confined.h"
#include "commands.h"
#include "failure_curve_options.h"
#include "json_output.h"
#include "picture_options.h"
#include "reports/curve_plots.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

// Only the lower-case letters are accepted; anything else ends the command with a usage error
// instead of falling back to the default axis.
MPhiAxis axis_choice(const std::string& text) {
    if (text == "x") return MPhiAxis::kAboutX;
    if (text == "y") return MPhiAxis::kAboutY;
    throw UsageError("--axis must be x or y, not '" + text + "'");
}

bool negative_choice(const std::string& text) {
    if (text == "+") return false;
    if (text == "-") return true;
    throw UsageError("--sign must be + or -, not '" + text + "'");
}

}  // namespace

std::string mphi_usage() {
    return std::string("Usage: nuvsec mphi SECTION [--laws design|confined] [--axial P] [--eps E] [--steps N]\n"
                       "                   [--axis x|y] [--sign +|-] [analysis options] [-o FILE]\n\n"
                       "Meshes the section and prints its moment-curvature curve (\"Moment_M,\",\n"
                       "\"Curvature,\"): the extreme compressive strain rises in N equal steps up to E.\n\n"
                       "  --axial P       axial force in kN, compression positive (default 1000)\n"
                       "  --eps E         Max Comp strain (default 0.0035), above 0 and at most 0.1\n"
                       "  --steps N       Num of Steps (default 20)\n"
                       "  --axis x|y      Mxx about X Axis (default) or Myy about Y Axis\n"
                       "  --sign +|-      Positive (default) or Negative moment\n"
                       "  --laws L        design (default): the design laws to the strain E; or confined\n"
                       "  --image F       also draws the curve as the moment-curvature window does and\n"
                       "                  saves it:\n") +
           picture_help(kPlotPictureWidth, kPlotPictureHeight) + kConfinedMphiHelp + kFailureLawOptionsHelp +
           kJsonHelp + kAnalysisOptionsHelp + kSectionHelp;
}

int run_mphi(CommandContext& ctx) {
    const std::string laws = take_option(ctx.args, "--laws").value_or("design");
    // This has to come before any other option is taken, because run_mphi_confined reads the rest
    // of the list itself and gives some options, such as --eps, a different treatment.
    if (laws == "confined") return run_mphi_confined(ctx);
    if (laws != "design") throw UsageError("--laws must be design or confined, not '" + laws + "'");
    const OutputOptions options = take_output_option(ctx.args);
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    // The numbers stay as text here and are converted together in read_m_phi_settings. With the
    // defaults the strain rises by 0.0035 / 20 = 0.000175 a step.
    const std::string axial = take_real_text_option(ctx.args, "--axial").value_or("1000");
    const std::string eps = take_real_text_option(ctx.args, "--eps").value_or("0.0035");
    const std::string steps = take_int_text_option(ctx.args, "--steps").value_or("20");
    const MPhiAxis axis = axis_choice(take_option(ctx.args, "--axis").value_or("x"));
    const bool negative = negative_choice(take_option(ctx.args, "--sign").value_or("+"));
    const PictureOptions picture = take_picture_options(ctx.args, kPlotPictureWidth, kPlotPictureHeight);
    const bool json = take_flag(ctx.args, "--json");
    const std::string section = take_section_argument(ctx.args);
    Model m = open_section_argument(ctx, section);

    RecordingMessages messages;
    AnalysisWorkingSet ws = prepare_analysis(m, analysis, messages, ctx.progress);
    const MPhiSettings settings = read_m_phi_settings(axis, negative, axial, eps, steps);
    // The axial force is checked against the model, so this can only follow prepare_analysis, and
    // it comes before the run so that a refused force costs no analysis.
    check_m_phi_axial_force(m, settings.axial_force);
    ctx.results.m_phi = run_m_phi_analysis(m, ws, settings, messages, ctx.progress);
    // A reference into ctx.results, not a copy: m_phi must not be reassigned while the picture,
    // the notes and the output below still use it.
    const MPhiCurve& curve = finite_curve(*ctx.results.m_phi);
    if (picture.file) write_picture(ctx, picture, [&](Canvas& c) { GEN_M_fai_CURVE_IMAGE(c, curve); });
    const std::vector<std::string> unconverged = unconverged_point_lines(curve.unconverged, "step");
    if (json) {
        Json doc = json_document(ctx, section, m, analysis);
        // Apart from the axis, these are the converted settings the run used, not the typed text,
        // so defaults appear here as well.
        doc["settings"]["m_phi"] = {{"axis", axis == MPhiAxis::kAboutX ? "x" : "y"},
                                    {"negative", settings.negative},
                                    {"axial_force_kN", settings.axial_force},
                                    {"max_strain", settings.max_strain},
                                    {"steps", settings.steps}};
        doc["mesh"] = mesh_json(m);
        doc["mphi"] = m_phi_json(curve);
        emit_json(ctx, options, doc, messages, unconverged);
    } else {
        emit_result(ctx, options, GEN_M_fai_CURVE_TEXT(curve), messages, unconverged);
    }
    return kExitOk;
}

}  // namespace nuv::cli
