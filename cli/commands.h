#pragma once
// The command functions of nuvsec, one file each.

#include <string>

#include "cli.h"

namespace nuv::cli {

std::string materials_usage();
int run_materials(CommandContext& ctx);

}  // namespace nuv::cli
