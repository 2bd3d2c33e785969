#pragma once
// "nuvsec mphi --laws confined": the moment-curvature run to failure.

#include <string>

#include "cli.h"

namespace nuv::cli {

extern const char* const kConfinedMphiHelp;

// Runs with the arguments left after "--laws confined" was taken.
int run_mphi_confined(CommandContext& ctx);

}  // namespace nuv::cli
