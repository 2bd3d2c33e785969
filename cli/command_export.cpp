/*
 * Writes a section in one of several formats for other programs. A table gives each format its
 * line writer and says whether that writer needs a mesh; the flag decides which options are legal
 * and whether the section gets its grades and mesh first. Option combinations are checked before
 * the section is loaded. The finished text goes out with the messages gathered while meshing.
 */
#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "exchange/dxf_writer.h"
#include "exchange/opensees_standalone.h"
#include "exchange/opensees_tcl.h"
#include "exchange/xtract_file.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

struct ExportFormat {
    const char* name;
    // Makes the whole output from the model; a writer marked as meshed expects mesh_at to have
    // run.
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

// A missing option and an unknown name give different errors, both listing the formats. The result
// refers into the static table, so it stays valid after the call.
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
           "                     section: one fiber per fibre, for a model that defines\n"
           "                     the materials $Conc1, $Conc2, $Steel1 and $Rebar1\n"
           "  --standalone       with --format opensees: a script that runs in OpenSees\n"
           "                     by itself (model, materials of the section's grades,\n"
           "                     section with -GJ and -noCentroid, fibres)\n"
           "  --model M          with --standalone: 3d (default), 2d-x (bending about\n"
           "                     our X) or 2d-y (bending about our Y)\n"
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
    const bool standalone = take_flag(ctx.args, "--standalone");
    const std::optional<std::string> model_name = take_option(ctx.args, "--model");
    const ExportFormat& chosen = export_format(format);
    // name is a C string; wrapping it in std::string makes this compare characters and not
    // pointers.
    if (standalone && std::string(chosen.name) != "opensees")
        throw UsageError("--standalone applies to --format opensees only");
    if (model_name && !standalone) throw UsageError("--model applies to --standalone only");
    // Without --model the name is 3d, so a failed lookup means that the user gave a name and the
    // message can read *model_name. The default must stay a name that opensees_model_named knows.
    const std::optional<OpenSeesModel> model = opensees_model_named(model_name.value_or("3d"));
    if (!model) throw UsageError("--model must be 3d, 2d-x or 2d-y, not '" + *model_name + "'");
    // Options without effect on an unmeshed format are refused, not ignored: --mesher with dxf is
    // an error.
    if (mesh && !chosen.meshed)
        throw UsageError(std::string(kMeshSizeOption) + " does not apply to --format " + chosen.name);
    if (mesher && !chosen.meshed)
        throw UsageError("--mesher does not apply to --format " + std::string(chosen.name));
    if (grades.any() && !chosen.meshed)
        throw UsageError("the grade options do not apply to --format " + std::string(chosen.name));
    Model m = load_section_argument(take_section_argument(ctx.args));

    RecordingMessages messages;
    if (chosen.meshed) {
        // Grades are applied before meshing, so the mesh is made from the model with its final
        // grades. An unmeshed format skips both steps and messages stays empty.
        apply_grade_choices(m, grades.positions);
        mesh_at(m, mesh, mesher, messages);
    }
    // The standalone script takes the place of the format's own writer; the check above has
    // ensured that the format is opensees, so the section is meshed by now.
    emit_result(ctx, options, standalone ? opensees_standalone_lines(m, *model) : chosen.lines(m), messages);
    return kExitOk;
}

}  // namespace nuv::cli
