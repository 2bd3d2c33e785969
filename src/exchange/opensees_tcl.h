#pragma once
// The OpenSees Tcl fibre section: one "fiber" command per fibre with its
// centre, area and the material variable of its kind. The material tags are
// only bound to variables; the receiving model defines the materials.

#include <string>

#include "common/text_file.h"
#include "model/model.h"

namespace nuv {

// The text Form21 shows before its first "Generate".
inline constexpr const char* kOpenSeesInitialText = "OpenSEES";

// The material variable of a fibre kind ("$Conc1", "$Conc2", "$Steel1",
// "$Rebar1"); empty for any other type.
std::string opensees_material_variable(int TY);

// The command's lines. Throws ExportRefused for a section without fibres or
// with a fibre of no known kind, and NonFiniteValue for a fibre centre or
// area that is not a finite number.
TextLines opensees_section_lines(const Model& m);

// Writes the lines atomically (CR LF line ends); throws as
// opensees_section_lines and FileError.
void write_opensees_file(const Model& m, const std::string& path);

}  // namespace nuv
