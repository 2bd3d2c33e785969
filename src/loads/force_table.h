#pragma once
// The load combinations: CSV import and export of FORCE.

#include <string>
#include <vector>

#include "common/text_file.h"
#include "loads/member_check.h"
#include "model/model.h"

namespace nuv {

// Unit system of an imported file, in the order of the dialog's list.
enum class UnitSystem { NewtonMillimetre, KilonewtonMetre };
inline constexpr const char* kUnitSystemNames[] = {"N,mm", "kN,m"};

// Header line of an exported file.
inline constexpr const char* kForceCsvHeader = "No,LoadComb,P,Mx,My,Load_Fraction,";

// Replaces FORCE and NFORCE with the combinations of `lines`: line 1 is a
// header whose columns 3 to 5 are named P, Mx and My (or by this program's
// other names for them); each further line gives the name in field 2 and
// P, MX, MY in fields 3 to 5, converted from `units` to kN and kN·m, and has
// as many fields as line 1. A line 1 whose fields 3 to 5 are numbers is the
// first combination of a file without header; the note returned says so.
// A check of the old list is the caller's to drop. All or nothing: a line 1 that is neither
// header nor combination, a line with fewer than five fields, more than
// kMaxFields fields or another number of fields than line 1, a number that
// does not convert, or a NUL byte throws LineError and leaves the model
// unchanged. A name that is not UTF-8 is taken as Windows-1252 text.
std::vector<std::string> LOAD_FORCE_CSV_FILE(Model& m, const TextLines& lines, UnitSystem units);

// The header and one line per combination, numbers as "%0.3F", each field
// followed by a comma. Values are written as stored (kN, kN·m), the load
// fractions as `check` found them (0 without one).
TextLines SAVE_FORCE_CSV_FILE(const SectionData& m, const std::optional<MemberCheckOutcome>& check);

// File wrappers: FileError when the file cannot be read or written.
std::vector<std::string> import_force_csv_file(Model& m, const std::string& path, UnitSystem units);
void export_force_csv_file(const SectionData& m, const std::optional<MemberCheckOutcome>& check,
                          const std::string& path);

}  // namespace nuv
