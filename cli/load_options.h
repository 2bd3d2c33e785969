#pragma once
// The load file argument shared by the commands that take combinations: a
// CSV file in a unit system, or the word "sample".

#include <string>

#include "loads/force_table.h"
#include "model/model.h"

namespace nuv::cli {

// "N,mm" or "kN,m"; UsageError for anything else.
UnitSystem unit_system(const std::string& text);

// Replaces the section's load combinations with those of the file (or of
// the sample for "sample"); a refused line is reported with the file name.
void import_loads(Model& m, const std::string& loads, UnitSystem units);

}  // namespace nuv::cli
