#include <sstream>

#include "commands.h"
#include "output.h"
#include "model/model.h"
#include "reports/material_table.h"

namespace nuv::cli {

std::string materials_usage() {
    return "Usage: nuvsec materials [-o FILE]\n\n"
           "Prints the material library: the core and cover concrete grades\n"
           "(EC, FC, EPS_0, EPS_CU) and the steel grades (ES, FY, FY1, RF).\n";
}

int run_materials(CommandContext& ctx) {
    OutputOptions options = take_output_option(ctx.args);
    if (!ctx.args.empty()) throw UsageError("unexpected argument '" + ctx.args.front() + "'");
    const Model model;
    emit_output(ctx, options, material_library_text(model));
    return kExitOk;
}

}  // namespace nuv::cli
