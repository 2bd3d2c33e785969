#include "inputs/analysis_inputs.h"
#include "reports/convergence_notes.h"
#include "reports/curve_text.h"
#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "section_argument.h"

namespace nuv::cli {

std::string pm_usage() {
    return std::string("Usage: nuvsec pm SECTION [--angle A] [analysis options] [-o FILE]\n\n"
                       "Meshes the section and prints its P-M curve (\"Axial_Force,\", \"Moment_M,\"):\n"
                       "the Mxx curve, or with --angle the curve of the moment angle A in degrees\n"
                       "(90 gives the Myy curve).\n\n") +
           kAnalysisOptionsHelp + kSectionHelp;
}

int run_pm(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    const std::optional<std::string> angle = take_real_text_option(ctx.args, "--angle");
    Model m = load_section_argument(take_section_argument(ctx.args));

    RecordingMessages messages;
    AnalysisWorkingSet ws = prepare_analysis(m, analysis, messages);
    ctx.results.pm = run_pm_analysis_command(m, ws, angle ? PmDirection::kWithAngle : PmDirection::kMxx,
                                             angle.value_or(""), messages);
    emit_result(ctx, options, GEN_PM_CURVE_TEXT(finite_curve(*ctx.results.pm)), messages,
                unconverged_point_lines(ctx.results.pm->unconverged, "point"));
    return kExitOk;
}

}  // namespace nuv::cli
