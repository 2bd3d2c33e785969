/*
 * Meshes a section and prints its areas, ratios and counts, without running a strength analysis.
 * run_mesh first works through the argument list, then fills one Model, and the helpers above it
 * only read that model: properties_text and the two table functions for text, the two functions
 * ending in _json for --json. Messages raised while meshing are collected and go out with the
 * result or just after it.
 */
#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "json_output.h"
#include "common/format.h"
#include "output.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

// The value starts after a 19-character caption column. The longest caption used here, "Section
// Area(mm2)", has 17 characters and so leaves two spaces; a caption of 19 or more would leave no
// gap.
std::string property_line(const std::string& caption, const std::string& value) {
    return LEFT_JUSTIFY(caption, 19) + value + "\n";
}

// The "Section Properties" group of the main window, then the counts.
std::string properties_text(const Model& m) {
    return property_line("Section Area(mm2)", format_fixed(m.SEC_AREA, 0)) +
           property_line("Rebar Area(mm2)", format_fixed(m.REBAR_AREA, 0)) +
           property_line("Steel Area(mm2)", format_fixed(m.STEEL_AREA, 0)) +
           property_line("Rebar Ratio(%)", format_fixed(m.REBAR_RATIO, 2)) +
           property_line("Steel Ratio(%)", format_fixed(m.STEEL_RATIO, 2)) +
           property_line("Num of Fibers", format_int(m.NFIB)) + property_line("Control Points", format_int(m.NCFIB));
}

// The fibres in the form of the "Mesh Information" table's CSV export.
std::string fibre_table(const Model& m) {
    std::string text = "NUM,X,Y,Area,Type,Mat,\n";
    // Fibres are numbered from 1 to NFIB inclusive, so element 0 is not read, and a model without
    // fibres gives the header alone. A fibre at 12.5, -40 with area 25, TY 1 and MAT 2 becomes
    // "1,12.500,-40.000,25.00,1,2,"; the closing comma matches the one in the header.
    for (int k = 1; k <= m.NFIB; ++k) {
        const TFIB& f = m.FIB[k];
        text += format_int(k) + "," + format_fixed(f.X, 3) + "," + format_fixed(f.Y, 3) + "," +
                format_fixed(f.AREA, 2) + "," + format_int(f.TY) + "," + format_int(f.MAT) + ",\n";
    }
    return text;
}

// The control points, where the analysis checks the strain limit.
std::string control_point_table(const Model& m) {
    std::string text = "NUM,X,Y,\n";
    for (int k = 1; k <= m.NCFIB; ++k)
        text += format_int(k) + "," + format_fixed(m.CFIB[k].X, 3) + "," + format_fixed(m.CFIB[k].Y, 3) + ",\n";
    return text;
}

// Gives the rows of control_point_table unrounded. "no" counts from 1 as NUM does there, so the
// two outputs can be matched, and starting from Json::array() keeps the result an array even with
// no control points.
Json control_points_json(const Model& m) {
    Json rows = Json::array();
    for (int k = 1; k <= m.NCFIB; ++k) rows.push_back({{"no", k}, {"x_mm", m.CFIB[k].X}, {"y_mm", m.CFIB[k].Y}});
    return rows;
}

// The fibre table's rows at full precision.
Json fibres_json(const Model& m) {
    Json rows = Json::array();
    for (int k = 1; k <= m.NFIB; ++k) {
        const TFIB& f = m.FIB[k];
        rows.push_back({{"no", k}, {"x_mm", f.X}, {"y_mm", f.Y}, {"area_mm2", f.AREA}, {"type", f.TY}, {"mat", f.MAT}});
    }
    return rows;
}

}  // namespace

std::string mesh_usage() {
    return std::string("Usage: nuvsec mesh SECTION [--mesh-size S] [--mesher M] [--fibres] [--control-points]\n"
                       "                   [--json] [grade options] [-o FILE]\n\n"
                       "Meshes the section and prints its \"Section Properties\" (areas and ratios),\n"
                       "the number of fibres and of control points; --fibres adds the fibre table,\n"
                       "--control-points the table of the points where the strain limit is checked.\n\n") +
           mesh_size_help("--size") + kMesherHelp + kJsonHelp + kGradeOptionsHelp + kSectionHelp;
}

int run_mesh(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const std::optional<std::string> size = take_mesh_size_option(ctx.args, "--size");
    const std::optional<Mesher> mesher = take_mesher_option(ctx.args);
    const bool fibres = take_flag(ctx.args, "--fibres");
    const bool control_points = take_flag(ctx.args, "--control-points");
    const GradeOptions grades = take_grade_options(ctx.args);
    const bool json = take_flag(ctx.args, "--json");
    // The order matters: once the known options and their values are taken out, what remains can
    // only be an unknown option, the section or a surplus argument. Taking the positional earlier
    // could mistake an option's value for the section.
    refuse_unknown_options(ctx.args);
    const std::string section = take_positional(ctx.args, "SECTION");
    refuse_leftovers(ctx.args);

    Model m = open_section_argument(ctx, section);
    // The chosen grades have to be in the model before mesh_at works on it.
    apply_grade_choices(m, grades.positions);
    RecordingMessages messages;
    mesh_at(m, size, mesher, messages, ctx.progress);
    if (json) {
        Json doc = json_document(ctx, section, m);
        doc["mesh"] = mesh_json(m);
        // These two keys are present only when their flag was given, so a reader of the JSON has
        // to allow for their absence.
        if (fibres) doc["fibres"] = fibres_json(m);
        if (control_points) doc["control_points"] = control_points_json(m);
        emit_json(ctx, options, doc, messages);
        return kExitOk;
    }
    std::string text = properties_text(m);
    if (fibres) text += "\n" + fibre_table(m);
    if (control_points) text += "\n" + control_point_table(m);
    emit_output(ctx, options, text);
    report_warnings(ctx, messages);
    return kExitOk;
}

}  // namespace nuv::cli
