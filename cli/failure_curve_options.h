#pragma once
// The options of a moment-curvature run to failure, shared by the commands
// that run one: the axial force, the steps, the law set's parameters and
// the bending direction.

#include <string>
#include <vector>

#include "commands/failure_curve_inputs.h"

namespace nuv::cli {

struct FailureCurveArgs {
    FailureCurveTexts typed;
    BendingDirection direction;
};

// Takes --axial, --steps, --fc-factor, --fy-factor, --spalling-strain,
// --hardening-strain, --ultimate-strain, --fsu-ratio, --sign and the axis:
// --axis x|y or `angle_option` in degrees, not both.
FailureCurveArgs take_failure_curve_args(std::vector<std::string>& args, const std::string& angle_option);

// Converts the texts (ConversionError naming the box).
FailureCurveSettings failure_curve_settings(const FailureCurveArgs& args);

extern const char* const kFailureLawOptionsHelp;

}  // namespace nuv::cli
