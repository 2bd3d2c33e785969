#include "command_mphi_confined.h"

#include "analysis_options.h"
#include "args.h"
#include "failure_curve_json.h"
#include "failure_curve_options.h"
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
    "  --angle A       axis angle in degrees instead of --axis (0 = x, -90 = y)\n";

int run_mphi_confined(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    if (take_option(ctx.args, "--eps"))
        throw UsageError("--eps sets the design laws' strain; the confined laws run to failure");
    const FailureCurveArgs run_args = take_failure_curve_args(ctx.args, "--angle");
    const PictureOptions picture = take_picture_options(ctx.args, kPlotPictureWidth, kPlotPictureHeight);
    const bool json = take_flag(ctx.args, "--json");
    const std::string section = take_section_argument(ctx.args);
    Model m = open_section_argument(ctx, section);

    RecordingMessages messages;
    prepare_analysis(m, analysis, messages, ctx.progress);
    const FailureCurveSettings settings = failure_curve_settings(run_args);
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
