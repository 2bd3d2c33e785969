#include "commands/transverse_input.h"

#include "common/parse.h"
#include "common/user_error.h"

namespace nuv {

namespace {

template <typename Parse>
auto box(const char* caption, const std::string& text, Parse parse) {
    try {
        return parse(text);
    } catch (const ConversionError& e) {
        throw ConversionError(std::string(caption) + ": " + e.what());
    }
}

double real_box(const char* caption, const std::string& text) {
    return box(caption, text, [](const std::string& t) { return parse_double(t); });
}

int whole_box(const char* caption, const std::string& text) {
    return box(caption, text, [](const std::string& t) { return parse_int(t); });
}

}  // namespace

TransverseSteel read_transverse_steel(const TransverseTexts& typed) {
    TransverseSteel t;
    t.kind = typed.kind;
    if (!t.present()) return t;
    t.DB = real_box("Bar Diameter (mm)", typed.DB);
    t.S = real_box("Spacing (mm)", typed.S);
    t.FYH = real_box("Yield Strength fyh (MPa)", typed.FYH);
    if (t.kind == TransverseKind::kHoops) {
        t.NX = whole_box("Legs along X", typed.NX);
        t.NY = whole_box("Legs along Y", typed.NY);
    }
    if (const auto problem = transverse_problem(t)) throw UserError("Transverse steel: " + *problem + ".");
    return t;
}

}  // namespace nuv
