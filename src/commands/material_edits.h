#pragma once
// "Modify" of the "Concrete and Steel Material" window over its boxes as
// typed, for the window and "nuvsec materials --set" alike.

#include <string>

#include "model/materials.h"

namespace nuv {

// The editor's four boxes as typed: modulus, first, second and third box.
// For concrete: EC, FC, EPS_0, EPS_CU. For steel: ES, FY, (FY1, derived and
// not read), RF, and the strain hardening εsh, εsu, fsu/fy: all three
// blank for the defaults of the grade's use, or all three given.
struct MaterialEdit {
    std::string modulus;
    std::string box3;
    std::string box4;
    std::string box5;
    int red = 0, green = 0, blue = 0;
    // Blank unless given: the grade on the defaults of its use.
    std::string eps_sh = {};
    std::string eps_su = {};
    std::string fsu_ratio = {};
};

// The captions of the steel hardening boxes.
inline constexpr const char* kHardeningStrainCaption = "Hardening Strain esh";
inline constexpr const char* kUltimateStrainCaption = "Ultimate Strain esu";
inline constexpr const char* kFsuRatioCaption = "fsu/fy";

// Stores the edit into entry `index` of `table`, converting the boxes in the
// editor's order. A box that does not convert throws ConversionError and
// the fields read before it keep their new values, unless one of them is a
// value its stress law cannot take: then the entry stays as it was. A value
// no stress law takes (impossible_material_field) throws ImpossibleValue
// naming the field and its box, and changes nothing; so does a steel
// hardening given in part, or one hardening_problem refuses at the entry's
// yield strain FY/ES. NAME and FCU never
// change (store_material). Returns the text the derived box shows
// afterwards (FY x RF as "%0.3F" for steel; the unchanged EPS_0 text for
// concrete).
std::string modify_material(Model& m, MaterialTable table, int index, const MaterialEdit& edit);

}  // namespace nuv
