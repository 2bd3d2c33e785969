#include "cli.h"
#include "commands.h"

namespace nuv::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"materials", "print the material library", materials_usage(), run_materials},
    };
    return table;
}

}  // namespace nuv::cli
