/*
 * Builds a transverse steel record from typed texts and checks it as a whole once its numbers are
 * in.
 */
#include "commands/transverse_input.h"

#include "commands/typed_box.h"
#include "common/user_error.h"

namespace nuv {

TransverseSteel read_transverse_steel(const TransverseTexts& typed) {
    TransverseSteel t;
    t.kind = typed.kind;
    // Texts left in the boxes are not even converted for kind none, so they cannot raise an error.
    if (!t.present()) return t;
    t.DB = typed_real("Bar Diameter (mm)", typed.DB);
    t.S = typed_real("Spacing (mm)", typed.S);
    t.FYH = typed_real("Yield Strength fyh (MPa)", typed.FYH);
    if (t.kind == TransverseKind::kHoops) {
        t.NX = typed_whole("Legs along X", typed.NX);
        t.NY = typed_whole("Legs along Y", typed.NY);
    }
    if (const auto problem = transverse_problem(t)) throw UserError("Transverse steel: " + *problem + ".");
    return t;
}

}  // namespace nuv
