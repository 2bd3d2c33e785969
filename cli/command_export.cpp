#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "exchange/dxf_writer.h"
#include "exchange/opensees_tcl.h"
#include "exchange/xtract_file.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

struct ExportFormat {
    const char* name;
    TextLines (*lines)(const Model&);
    bool meshed;  // written from the fibres, so the section is meshed first
};

constexpr ExportFormat kExportFormats[] = {
    {"xtract", xtract_file_lines, true},
    {"opensees", opensees_section_lines, true},
    {"dxf", dxf_file_lines, false},
};

std::string format_names() {
    std::string names;
    for (const ExportFormat& f : kExportFormats) names += (names.empty() ? "" : ", ") + std::string(f.name);
    return names;
}

const ExportFormat& export_format(const std::optional<std::string>& name) {
    if (!name) throw UsageError("option --format is required (" + format_names() + ")");
    for (const ExportFormat& f : kExportFormats)
        if (*name == f.name) return f;
    throw UsageError("unknown format '" + *name + "' (" + format_names() + ")");
}

}  // namespace

std::string export_usage() {
    return "Usage: nuvsec export SECTION --format F [--mesh-size S] [--mesher M] [grade options]\n"
           "                     [-o FILE]\n\n"
           "Writes the section for another program:\n"
           "  --format xtract    an XTRACT section file (.xpj) of the meshed section:\n"
           "                     outline, steel, openings, bars\n"
           "  --format opensees  an OpenSees Tcl fibre section (.tcl) of the meshed\n"
           "                     section: one fiber per fibre\n"
           "  --format dxf       a DXF drawing (.dxf) of the geometry: outline, core\n"
           "                     polylines, steel, openings as polylines, bars as circles\n"
           "The mesh size, mesher and grade options apply to the meshed formats:\n" +
           mesh_size_help("--mesh") + kMesherHelp +
           std::string(kGradeOptionsHelp) + "\n" + kSectionHelp;
}

int run_export(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const std::optional<std::string> format = take_option(ctx.args, "--format");
    const std::optional<std::string> mesh = take_mesh_size_option(ctx.args, "--mesh");
    const std::optional<Mesher> mesher = take_mesher_option(ctx.args);
    const GradeOptions grades = take_grade_options(ctx.args);
    const ExportFormat& chosen = export_format(format);
    if (mesh && !chosen.meshed)
        throw UsageError(std::string(kMeshSizeOption) + " does not apply to --format " + chosen.name);
    if (mesher && !chosen.meshed)
        throw UsageError("--mesher does not apply to --format " + std::string(chosen.name));
    if (grades.any() && !chosen.meshed)
        throw UsageError("the grade options do not apply to --format " + std::string(chosen.name));
    Model m = load_section_argument(take_section_argument(ctx.args));

    RecordingMessages messages;
    if (chosen.meshed) {
        apply_grades(m, grades);
        mesh_at(m, mesh, mesher, messages);
    }
    emit_result(ctx, options, chosen.lines(m), messages);
    return kExitOk;
}

}  // namespace nuv::cli
