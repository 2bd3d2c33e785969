/*
 * Turns a DXF drawing into a section file. The reader fills a model, either a new one or one
 * loaded with --into, and returns a report that is printed to the error stream. The model is then
 * saved.
 */
#include "args.h"
#include "commands.h"
#include "exchange/dxf_reader.h"
#include "model/section_extents.h"
#include "model/section_file.h"
#include "output.h"
#include "section_argument.h"

namespace nuv::cli {

std::string import_usage() {
    return "Usage: nuvsec import DRAWING.dxf [--into FILE.sec] [-o OUT.sec]\n\n"
           "Reads the section from a DXF drawing and writes it as a section file (to\n"
           "standard output without -o): the largest closed shape on layer \"POLY\" is\n"
           "the outline; shapes on \"REBARLINE\", \"STEEL\" and \"OPENING\" are the core\n"
           "polylines, steel polygons and openings (layer names in any letter case);\n"
           "every other circle is a bar. Model space only, block references expanded,\n"
           "arcs as chords, coordinates converted to mm by the drawing's $INSUNITS.\n"
           "A summary of what was read and left out, and any warnings, go to standard\n"
           "error. The section gets the material library and no load combinations;\n"
           "--into takes the materials, loads and choices of an existing section file\n"
           "instead.\n";
}

int run_import(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const std::optional<std::string> into = take_option(ctx.args, "--into");
    refuse_unknown_options(ctx.args);
    const std::string drawing = take_positional(ctx.args, "DRAWING.dxf");
    refuse_leftovers(ctx.args);

    Model m = into ? load_section_argument(*into) : Model{};
    DxfImportReport report;
    // FileError is caught ahead of UserError so that its message passes as it is; other user
    // errors get the drawing's name put in front.
    try {
        report = import_dxf_file(m, drawing);
    } catch (const FileError&) {
        throw;  // it names the file already
    } catch (const UserError& e) {
        throw UserError(drawing + ": " + e.what());
    }
    // These lines go to the error stream because the section file itself may be going to standard
    // output.
    for (const std::string& line : report.summary) ctx.err << "nuvsec import: " << line << "\n";
    for (const std::string& text : report.warnings) ctx.err << "nuvsec import: warning: " << text << "\n";
    // The extents depend on the geometry just read, so they are computed after the import and
    // before the save.
    CALC_SECTION_EXTENTS(m);
    emit_section_output(ctx, options, SAVE_NUV_SEC_DATA(m));
    return kExitOk;
}

}  // namespace nuv::cli
