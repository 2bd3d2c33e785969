/*
 * Turns the shared command-line options into an AnalysisOptions, applies them to a model and
 * reports what the run had to say. Options are removed from the argument list as they are read, so
 * whatever remains is for the command to interpret or refuse. The choices are then written into
 * the model, which is meshed, and a working set carrying the solver is handed back for the
 * analysis. Results go out before warnings, and the warnings go to the error stream.
 */
#include "analysis_options.h"

#include "args.h"
#include "commands/mesh_size_input.h"
#include "commands/section_warnings.h"
#include "common/parse.h"
#include "mesh/mesh_area_check.h"
#include "mesh/mesh_section.h"
#include "section_argument.h"

namespace nuv::cli {

AnalysisOptions take_analysis_options(std::vector<std::string>& args) {
    AnalysisOptions options;
    options.mesh = take_mesh_size_option(args, "--mesh");
    options.mesher = take_mesher_option(args);
    options.grades = take_grade_options(args);
    options.pm_steps = take_int_option(args, "--steps-pm");
    options.mm_steps = take_int_option(args, "--steps-mm");
    // Leaving the option out and typing fast take the same path, and options.solver keeps its
    // default of kFast.
    const std::string solver = take_option(args, "--solver").value_or("fast");
    if (solver == "plain")
        options.solver = SolverKind::kPlain;
    else if (solver != "fast")
        throw UsageError("--solver must be fast or plain, not '" + solver + "'");
    return options;
}

std::string mesh_size_help(const std::string& alias) {
    return "  --mesh-size S   mesh size in mm (default: the size stored in the section);\n"
           "                  " + alias + " S is the same\n";
}

std::optional<std::string> take_mesh_size_option(std::vector<std::string>& args, const std::string& alias) {
    std::optional<std::string> size = take_option(args, kMeshSizeOption);
    // Both spellings are taken out before they are compared, and giving both is refused even when
    // the values agree.
    const std::optional<std::string> old = take_option(args, alias);
    if (size && old) throw UsageError(alias + " is " + kMeshSizeOption + ": give one of them");
    return size ? size : old;
}

std::optional<Mesher> take_mesher_option(std::vector<std::string>& args) {
    const std::optional<std::string> text = take_option(args, "--mesher");
    if (!text) return std::nullopt;
    const std::optional<Mesher> mesher = mesher_from_key(*text);
    if (!mesher) throw UsageError("--mesher must be grid or conforming, not '" + *text + "'");
    return mesher;
}

void mesh_at(Model& m, const std::optional<std::string>& size, const std::optional<Mesher>& mesher,
             Messages& messages, Progress* progress) {
    // The choice is stored in the caller's model and stays there after meshing.
    if (mesher) m.MESHER = *mesher;
    try {
        mesh_section(m, read_mesh_size(size.value_or(m.MESH_SIZE_TEXT)), messages, progress);
    } catch (const ConversionError& e) {
        // The prefix tells the user where the bad text came from: the command line, or the section
        // when no size was given.
        throw ConversionError((size ? std::string(kMeshSizeOption) : "the section's mesh size") + ": " + e.what());
    }
    // Every command here meshes before it works, so "mesh it first" would
    // mislead: the section itself has nothing to mesh.
    if (m.NFIB == 0) throw MeshRefused("The section gives no fibre: it has no outline, steel shape or bar.");
    if (const std::string warning = fibre_area_warning(m); !warning.empty()) messages.message(warning);
    for (const std::string& warning : section_warnings(m)) messages.message(warning);
}

AnalysisWorkingSet prepare_analysis(Model& m, const AnalysisOptions& options, Messages& messages,
                                    Progress* progress) {
    // Step counts, grades and mesher overwrite the values in the caller's model, and absent
    // options leave the stored ones. The solver is different: it travels only in the returned
    // working set.
    if (options.pm_steps) m.PM_STEPS = *options.pm_steps;
    if (options.mm_steps) m.MM_STEPS = *options.mm_steps;
    apply_grade_choices(m, options.grades.positions);
    if (progress) progress->set_phase("meshing");
    mesh_at(m, options.mesh, options.mesher, messages, progress);
    if (progress) {
        progress->set_phase("solving");
        progress->report(0);
    }
    AnalysisWorkingSet ws;
    ws.solver = options.solver;
    return ws;
}

void report_warnings(CommandContext& ctx, const RecordingMessages& messages,
                     const std::vector<std::string>& unconverged) {
    // Repeated run messages are printed once, while the lines about unconverged solves are printed
    // as they come.
    for (const std::string& text : messages.distinct()) ctx.err << "nuvsec " << ctx.name << ": warning: " << text << "\n";
    for (const std::string& text : unconverged) ctx.err << "nuvsec " << ctx.name << ": warning: " << text << "\n";
}

void report_section_warnings(CommandContext& ctx, const Model& m) {
    for (const std::string& text : section_warnings(m)) ctx.err << "nuvsec " << ctx.name << ": warning: " << text << "\n";
}

void emit_result(CommandContext& ctx, const OutputOptions& options, const TextLines& lines,
                 const RecordingMessages& messages, const std::vector<std::string>& unconverged) {
    // If emitting the output throws, the warnings are not printed, and the exception alone tells
    // the user what happened.
    emit_output(ctx, options, lines_text(lines));
    report_warnings(ctx, messages, unconverged);
}

}  // namespace nuv::cli
