#pragma once
// Editing one field of a material entry by name, through the editor's
// "Modify": the other boxes hold the entry's values exactly, so only the
// named field changes (and, for steel, the derived FY1).

#include <optional>
#include <string>
#include <vector>

#include "commands/material_edits.h"

namespace nuv {

// The entry of a table whose NAME is `name` (1-based), or none.
std::optional<int> material_index(const Model& m, MaterialTable table, const std::string& name);

// The fields an edit may name: EC, FC, EPS_0, EPS_CU for concrete; ES, FY,
// RF and the strain hardening EPS_SH, EPS_SU, FSU_FY for steel; RV, GV, BV
// (the colour, 0..255) for both.
std::vector<std::string> editable_fields(MaterialTable table);

// The value of a hardening field that returns the entry to the defaults of
// its use.
inline constexpr const char* kHardeningDefault = "default";

// Sets FIELD of entry `index` to the typed VALUE as "Modify" would store it.
// A hardening field set on an entry without values of its own takes the
// other two from the defaults of its use in the section (steel_entry_use).
// Throws UserError naming the valid fields for an unknown one (FY1 is
// derived: FY x RF), ConversionError for a value that does not convert, and
// UserError for a colour outside 0..255; the entry is unchanged then.
void set_material_field(Model& m, MaterialTable table, int index, const std::string& field,
                        const std::string& value);

}  // namespace nuv
