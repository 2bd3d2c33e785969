#include "reports/convergence_notes.h"
#include "reports/curve_text.h"
#include "analysis/pmm_surface.h"
#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "json_output.h"
#include "section_argument.h"

namespace nuv::cli {

std::string pmm_usage() {
    return std::string("Usage: nuvsec pmm SECTION [analysis options] [-o FILE]\n\n"
                       "Meshes the section and prints its PMM surface (\"PMM_CURVE_DATA\"): the\n"
                       "P-M curves at 0, 30, 60, 90, 120 and 150 degrees, each point as P, MX, MY.\n\n") +
           kJsonHelp + kAnalysisOptionsHelp + kSectionHelp;
}

int run_pmm(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    const bool json = take_flag(ctx.args, "--json");
    const std::string section = take_section_argument(ctx.args);
    Model m = load_section_argument(section);

    RecordingMessages messages;
    AnalysisWorkingSet ws = prepare_analysis(m, analysis, messages);
    ctx.results.pmm = run_pmm_surface(m, ws, messages);
    const PmmSurface& surface = finite_curve(*ctx.results.pmm);
    const std::vector<std::string> unconverged = unconverged_surface_lines(surface);
    if (json) {
        Json doc = json_document(ctx, section, m, analysis);
        doc["mesh"] = mesh_json(m);
        doc["pmm"] = pmm_json(surface);
        emit_json(ctx, options, doc, messages, unconverged);
    } else {
        emit_result(ctx, options, GEN_PM_CURVE_TEXT(surface), messages, unconverged);
    }
    return kExitOk;
}

}  // namespace nuv::cli
