#pragma once
// The transverse steel options of "build" and "set": --hoops, --spirals,
// --circular-hoops and --no-transverse.

#include <optional>
#include <string>
#include <vector>

#include "model/transverse_steel.h"

namespace nuv::cli {

inline constexpr const char* kTransverseOptionsHelp =
    "  --hoops DB,S,FYH[,NX,NY]  rectangular hoops: bar diameter and spacing in mm,\n"
    "                  yield strength in MPa, legs running along X and along Y\n"
    "                  (default 2,2: one perimeter hoop)\n"
    "  --spirals DB,S,FYH        a spiral of that bar, pitch and yield strength\n"
    "  --circular-hoops DB,S,FYH circular hoops\n"
    "  --no-transverse           no transverse steel\n"
    "                  (the confined laws of mphi --laws confined read it)\n";

// Takes the options; nothing when none is given, a record without
// transverse steel for --no-transverse. More than one is a UsageError; a
// value that does not convert a ConversionError, an impossible record a
// UserError.
std::optional<TransverseSteel> take_transverse_options(std::vector<std::string>& args);

}  // namespace nuv::cli
