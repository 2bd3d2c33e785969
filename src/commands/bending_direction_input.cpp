/*
 * Turns the chosen axis and the sign flag into a BendingDirection.
 */
#include "commands/bending_direction_input.h"

#include "commands/typed_box.h"

namespace nuv {

BendingDirection read_bending_direction(BendingAxisChoice axis, const std::string& angle_text, bool negative) {
    BendingDirection d;
    d.negative = negative;
    // About X assigns no angle and keeps the default of BendingDirection.
    if (axis == BendingAxisChoice::kAboutY) d.angle_deg = -90.0;
    else if (axis == BendingAxisChoice::kAtAngle) d.angle_deg = typed_real(kAxisAngleCaption, angle_text);
    return d;
}

}  // namespace nuv
