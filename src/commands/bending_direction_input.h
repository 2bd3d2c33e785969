#pragma once
// The bending axis of the moment-curvature run to failure as the M-Phi
// window offers it: about X, about Y, or at a typed angle in degrees.

#include <string>

#include "analysis/confined_section.h"

namespace nuv {

enum class BendingAxisChoice { kAboutX, kAboutY, kAtAngle };

inline constexpr const char* kAxisAngleCaption = "Axis Angle (deg)";

// About X is 0 degrees and about Y -90, as the command line's --axis; at an
// angle the box is converted (ConversionError naming it) and taken as
// --angle takes it. The angle box is read only when it is chosen.
BendingDirection read_bending_direction(BendingAxisChoice axis, const std::string& angle_text, bool negative);

}  // namespace nuv
