#pragma once
// Values no section can have. They are refused, naming the box or the file
// field, before the edit or the file changes anything: a bar diameter that is
// not a finite number above 0 or is larger than the section, and a material
// modulus, strength, strain or factor that its stress law needs positive.

#include <optional>
#include <string>

#include "common/user_error.h"
#include "model/materials.h"

namespace nuv {

class ImpossibleValue : public UserError {
public:
    using UserError::UserError;
};

// The shortest text that reads back as `value` ("-5", "0.0035", "inf").
std::string value_text(double value);

// The larger side of the box around the outline and the steel polygons;
// nothing for a section of bars alone.
std::optional<double> section_span(const Model& m);

// Throws ImpossibleValue "<what> must be ..." for a diameter that is not a
// finite number greater than 0 or is larger than the section.
void check_bar_diameter(const Model& m, double db, const std::string& what);

// A field of a material entry: its key as the section file names it.
struct MaterialField {
    const char* key;
    double value;
};

// The first field the entry's stress law needs positive that is not a
// finite number greater than 0: EC, FC, EPS_0, EPS_CU for concrete; ES, FY,
// RF for steel.
std::optional<MaterialField> impossible_material_field(const TMAT& mat, MaterialTable table);

// The caption of the "Modify" box that holds a field ("Elastic Mudulus E (MPa)" for EC).
std::string material_box_caption(MaterialTable table, const std::string& key);

// "<what> must be a finite number greater than 0, not <value>".
std::string not_positive_text(const std::string& what, double value);

// What a section file may not hold, checked once it is read: a bar diameter
// as check_bar_diameter refuses it, or an impossible field in a material
// entry that the file gives or a grade choice names. The message names the
// file line's key and index ("BAR 3: ...", "CONCMAT 1 (C20): ...").
void refuse_impossible_values(const Model& m);

}  // namespace nuv
