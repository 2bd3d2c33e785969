#include "analysis_options.h"

#include "args.h"
#include "common/parse.h"
#include "mesh/mesh_section.h"
#include "section_argument.h"

namespace nuv::cli {

AnalysisOptions take_analysis_options(std::vector<std::string>& args) {
    AnalysisOptions options;
    options.mesh = take_option(args, "--mesh");
    options.pm_steps = take_int_option(args, "--steps-pm");
    options.mm_steps = take_int_option(args, "--steps-mm");
    return options;
}

void mesh_at(Model& m, const std::optional<std::string>& size, const std::string& option, Messages& messages) {
    try {
        mesh_section(m, size.value_or(m.MESH_SIZE_TEXT), messages);
    } catch (const ConversionError& e) {
        throw ConversionError((size ? option : "the section's mesh size") + ": " + e.what());
    }
}

void prepare_analysis(Model& m, const AnalysisOptions& options, Messages& messages) {
    if (options.pm_steps) m.PM_STEPS = *options.pm_steps;
    if (options.mm_steps) m.MM_STEPS = *options.mm_steps;
    mesh_at(m, options.mesh, "--mesh", messages);
}

void report_warnings(CommandContext& ctx, const RecordingMessages& messages) {
    for (const std::string& text : messages.distinct()) ctx.err << "nuvsec " << ctx.name << ": warning: " << text << "\n";
}

void emit_result(CommandContext& ctx, const OutputOptions& options, const TextLines& lines,
                 const RecordingMessages& messages) {
    emit_output(ctx, options, lines_text(lines));
    report_warnings(ctx, messages);
}

}  // namespace nuv::cli
