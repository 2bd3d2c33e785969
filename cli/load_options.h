#pragma once
// The load-file options of the commands that check a section: the unit
// system of the file, the minimum magnitudes, and importing the file.

#include <string>
#include <vector>

#include "loads/force_table.h"
#include "loads/member_check.h"
#include "model/model.h"

namespace nuv::cli {

inline constexpr const char* kLoadOptionsHelp =
    "  --units U       unit system of the load file: N,mm (default) or kN,m\n"
    "  --min-p V       P_min[kN] for the iteration (default 1000)\n"
    "  --min-mx V      Min Mxx[kNm] (default 1000)\n"
    "  --min-my V      Min Myy[kNm] (default 1000)\n";

struct LoadOptions {
    UnitSystem units = UnitSystem::NewtonMillimetre;
    CheckMinima minima;
};

// Removes --units, --min-p, --min-mx and --min-my from args.
LoadOptions take_load_options(std::vector<std::string>& args);

// Replaces the section's load combinations with those of the file (or of
// the sample for "sample"); refuses a file without combinations.
void import_loads(Model& m, const std::string& loads, UnitSystem units);

}  // namespace nuv::cli
