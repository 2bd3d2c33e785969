#pragma once
// The transverse steel as typed in a builder window or on the command line,
// read and checked in one place.

#include <string>

#include "model/transverse_steel.h"

namespace nuv {

// The boxes: the kind chosen and the texts of "Bar Diameter (mm)",
// "Spacing (mm)", "Yield Strength fyh (MPa)" and, for hoops, "Legs along X"
// and "Legs along Y".
struct TransverseTexts {
    TransverseKind kind = TransverseKind::kNone;
    std::string DB, S, FYH, NX, NY;
};

// Converts the texts of the chosen kind in the order above (ConversionError
// naming the box for one that does not convert) and refuses an impossible
// record (UserError). Kind none gives none whatever the boxes hold.
TransverseSteel read_transverse_steel(const TransverseTexts& typed);

}  // namespace nuv
