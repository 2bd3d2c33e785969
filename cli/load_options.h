#pragma once
// The load file argument shared by the commands that take combinations: a
// CSV file in a unit system, or the word "sample"; and the options of the
// commands that check them: the unit system and the minimum magnitudes.

#include <string>
#include <vector>

#include "loads/force_table.h"
#include "loads/member_check.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv::cli {

inline constexpr const char* kLoadOptionsHelp =
    "  --units U       unit system of the load file: N,mm (default) or kN,m\n"
    "  --min-p V       P_min[kN] for the iteration (default 1000)\n"
    "  --min-mx V      Min Mxx[kNm] (default 1000)\n"
    "  --min-my V      Min Myy[kNm] (default 1000)\n";

// "N,mm" or "kN,m"; UsageError for anything else.
UnitSystem unit_system(const std::string& text);

struct LoadOptions {
    UnitSystem units = UnitSystem::NewtonMillimetre;
    CheckMinima minima;
};

// Removes --min-p, --min-mx and --min-my from args.
CheckMinima take_check_minima(std::vector<std::string>& args);

// Removes --units, --min-p, --min-mx and --min-my from args.
LoadOptions take_load_options(std::vector<std::string>& args);

// Replaces the section's load combinations with those of the file (or of
// the sample for "sample"); a refused line is reported with the file name,
// and what the reader notes (a file without header) goes to `notes`.
void import_loads(Model& m, const std::string& loads, UnitSystem units, Messages& notes);

}  // namespace nuv::cli
