/*
 * Computes the Myy-Mzz curve of a section at one axial force and prints it as text. run_mm reads
 * the options, meshes through prepare_analysis, and keeps the curve in ctx.results.mm, from which
 * both the printed text and the notes on unconverged points are made.
 */
#include "inputs/analysis_inputs.h"
#include "reports/convergence_notes.h"
#include "reports/curve_text.h"
#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "section_argument.h"

namespace nuv::cli {

std::string mm_usage() {
    return std::string("Usage: nuvsec mm SECTION [--axial P] [analysis options] [-o FILE]\n\n"
                       "Meshes the section and prints its Myy-Mzz curve (\"Moment_Myy\", \"Moment_Mzz\")\n"
                       "at the axial force P in kN, compression positive (default 1000).\n\n") +
           kAnalysisOptionsHelp + kSectionHelp;
}

int run_mm(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    const std::string axial = take_real_text_option(ctx.args, "--axial").value_or("1000");
    Model m = load_section_argument(take_section_argument(ctx.args));

    RecordingMessages messages;
    AnalysisWorkingSet ws = prepare_analysis(m, analysis, messages);
    ctx.results.mm = run_mm_analysis_command(m, ws, axial, messages);
    // The curve text and the notes are arguments, so both are complete before emit_result starts;
    // if making either one throws, nothing has been written by this call.
    emit_result(ctx, options, GEN_MM_CURVE_TEXT(finite_curve(*ctx.results.mm)), messages,
                unconverged_point_lines(ctx.results.mm->unconverged, "point"));
    return kExitOk;
}

}  // namespace nuv::cli
