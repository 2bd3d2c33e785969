#pragma once
// The load combinations: CSV import and export of FORCE.

#include <string>

#include "common/text_file.h"
#include "model/model.h"

namespace nuv {

// Unit system of an imported file, in the order of the dialog's list.
enum class UnitSystem { NewtonMillimetre, KilonewtonMetre };
inline constexpr const char* kUnitSystemNames[] = {"N,mm", "kN,m"};

// Header line of an exported file.
inline constexpr const char* kForceCsvHeader = "No,LoadComb,P,Mx,My,Load_Fraction,";

// Replaces FORCE and NFORCE with the combinations of `lines`: the first line
// is a header and is skipped; each further line gives the name in field 2 and
// P, MX, MY in fields 3 to 5, converted from `units` to kN and kN·m. Every
// LOAD_FRACTION is 0 and CRIT_COMB goes back to 0, since it named a
// combination of the old list. All or nothing: a line with fewer than five
// fields, more than kMaxFields fields or a number that does not convert
// throws LineError and leaves the model unchanged.
void LOAD_FORCE_CSV_FILE(Model& m, const TextLines& lines, UnitSystem units);

// The header and one line per combination, numbers as "%0.3F", each field
// followed by a comma. Values are written as stored (kN, kN·m).
TextLines SAVE_FORCE_CSV_FILE(const Model& m);

// File wrappers: FileError when the file cannot be read or written.
void import_force_csv_file(Model& m, const std::string& path, UnitSystem units);
void export_force_csv_file(const Model& m, const std::string& path);

}  // namespace nuv
