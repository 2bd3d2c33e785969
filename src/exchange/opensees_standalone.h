#pragma once
// An OpenSees Tcl script that runs by itself: the model builder, one
// uniaxial material per distinct law of the section's fibres, and the fibre
// section with its fibres, in N and mm. The plain fibre-section file
// (opensees_tcl.h) stays what the receiving model completes.

#include <optional>
#include <string>

#include "common/text_file.h"
#include "model/model.h"

namespace nuv {

// How the section is placed in the OpenSees model.
enum class OpenSeesModel {
    k3d,         // 3-D: our X, Y are its y, z; our Mx, My are its -My, +Mz
    k2dAboutX,   // 2-D bending about our X: its y is our Y
    k2dAboutY,   // 2-D bending about our Y: its y is our X
};

// "3d", "2d-x" or "2d-y"; nothing for any other text.
std::optional<OpenSeesModel> opensees_model_named(const std::string& name);

// The script's lines. Throws as opensees_section_lines, and ExportRefused
// when the selected grades are missing.
TextLines opensees_standalone_lines(const Model& m, OpenSeesModel model);

}  // namespace nuv
