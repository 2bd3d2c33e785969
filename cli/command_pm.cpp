/*
 * Computes one P-M curve of a section, either the Mxx curve or the curve of a given moment angle,
 * and writes it as text or JSON with an optional picture. run_pm keeps the curve in
 * ctx.results.pm, and the picture, the notes on unconverged points and the output are all made
 * from it.
 */
#include "commands/analysis_inputs.h"
#include "reports/convergence_notes.h"
#include "reports/curve_text.h"
#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "json_output.h"
#include "picture_options.h"
#include "reports/curve_plots.h"
#include "section_argument.h"

namespace nuv::cli {

std::string pm_usage() {
    return std::string("Usage: nuvsec pm SECTION [--angle A] [analysis options] [-o FILE]\n\n"
                       "Meshes the section and prints its P-M curve (\"Axial_Force,\", \"Moment_M,\"):\n"
                       "the Mxx curve, or with --angle the curve of the moment angle A in degrees\n"
                       "(90 gives the Myy curve).\n\n"
                       "  --image F       also draws the curve as the analysis window does and saves it:\n") +
           picture_help(kPlotPictureWidth, kPlotPictureHeight) + kJsonHelp + kAnalysisOptionsHelp + kSectionHelp;
}

int run_pm(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    const std::optional<std::string> angle = take_real_text_option(ctx.args, "--angle");
    const PictureOptions picture = take_picture_options(ctx.args, kPlotPictureWidth, kPlotPictureHeight);
    const bool json = take_flag(ctx.args, "--json");
    const std::string section = take_section_argument(ctx.args);
    Model m = open_section_argument(ctx, section);

    RecordingMessages messages;
    AnalysisWorkingSet ws = prepare_analysis(m, analysis, messages, ctx.progress);
    // The presence of --angle picks the direction, not its value: --angle 0 runs as kWithAngle,
    // while leaving the option out runs as kMxx. --angle 90 gives the Myy curve.
    ctx.results.pm = run_pm_analysis_command(m, ws, angle ? PmDirection::kWithAngle : PmDirection::kMxx,
                                             angle.value_or(""), messages, ctx.progress);
    const PmCurve& curve = finite_curve(*ctx.results.pm);
    // The picture is written before the text or JSON, so if it fails with an exception the curve
    // is not printed either. No member check runs in this command, hence the empty optional passed
    // to load_marks.
    if (picture.file)
        write_picture(ctx, picture, [&](Canvas& c) { GEN_PM_CURVE_IMAGE(c, curve, load_marks(m, std::nullopt, {}), m.DESIGN_CODE); });
    const std::vector<std::string> unconverged = unconverged_point_lines(curve.unconverged, "point");
    if (json) {
        Json doc = json_document(ctx, section, m, analysis);
        doc["mesh"] = mesh_json(m);
        doc["pm"] = pm_json(curve);
        emit_json(ctx, options, doc, messages, unconverged);
    } else {
        emit_result(ctx, options, GEN_PM_CURVE_TEXT(curve), messages, unconverged);
    }
    return kExitOk;
}

}  // namespace nuv::cli
