/*
 * Supplies the section a command works on, and the text form of a result's lines. A command takes
 * the argument first, then opens it: a section held in the context wins over the name, which is
 * otherwise loaded.
 */
#include "section_argument.h"

#include "args.h"
#include "builders/typical_section.h"
#include "common/fields.h"
#include "model/section_file.h"
#include "model/section_extents.h"

namespace nuv::cli {

Model load_section_argument(const std::string& section) {
    Model m;
    if (section == "default") {
        build_default_rectangle_column(m);
        CALC_SECTION_EXTENTS(m);
        return m;
    }
    try {
        load_section_file(m, section);
    } catch (const FileRefused& e) {
        throw UserError(section + ": " + e.what());
    }
    return m;
}

Model open_section_argument(const CommandContext& ctx, const std::string& section) {
    return ctx.section ? *ctx.section : load_section_argument(section);
}

std::string take_section_argument(std::vector<std::string>& args) {
    // Options are refused first, so a mistyped one is reported as unknown and not taken for the
    // SECTION.
    refuse_unknown_options(args);
    std::string section = take_positional(args, "SECTION");
    refuse_leftovers(args);
    return section;
}

std::string lines_text(const TextLines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace nuv::cli
