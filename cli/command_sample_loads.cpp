/*
 * Turns the text that COLFORCE returns into lines and writes them through the common output
 * option, without opening a section.
 */
#include <sstream>

#include "args.h"
#include "commands.h"
#include "loads/sample_load_file.h"
#include "output.h"
#include "section_argument.h"

namespace nuv::cli {

std::string sample_loads_usage() {
    return "Usage: nuvsec sample-loads [-o FILE.csv]\n\n"
           "Writes the sample load file: fourteen combinations DCON1 to DCON14 of a\n"
           "column, three lines each, in N and N.mm (import it with --units N,mm).\n";
}

int run_sample_loads(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    refuse_leftovers(ctx.args);
    // The braces matter: with parentheses this line would declare a function named sample.
    std::istringstream sample{std::string(COLFORCE())};
    emit_output(ctx, options, lines_text(read_lines(sample)));
    return kExitOk;
}

}  // namespace nuv::cli
