#pragma once
// The load-combination arguments of the commands: a CSV file or the word
// "sample", and the unit system it is written in.

#include <string>
#include <vector>

#include "loads/force_table.h"
#include "model/model.h"

namespace nuv::cli {

inline constexpr const char* kUnitsHelp = "  --units U       unit system of the load file: N,mm (default) or kN,m\n";

// "N,mm" or "kN,m"; UsageError for anything else.
UnitSystem unit_system(const std::string& text);
// Removes "--units U"; N,mm when absent.
UnitSystem take_units_option(std::vector<std::string>& args);

// Replaces the section's load combinations with those of the file (or of
// the sample for "sample"); a file that cannot be read or parsed throws,
// naming it.
void import_loads(Model& m, const std::string& loads, UnitSystem units);

}  // namespace nuv::cli
