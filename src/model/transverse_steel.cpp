/*
 * Validates a transverse steel record, converts its kind to and from a name, and describes it in
 * one line. A record of kind kNone is accepted and described as "None" without a look at its other
 * fields.
 */
#include "model/transverse_steel.h"

#include <cmath>

#include "common/format.h"

namespace nuv {

namespace {

bool positive(double v) { return std::isfinite(v) && v > 0.0; }

std::string number(double v) { return format_exact(v, "a transverse value"); }

}  // namespace

std::optional<std::string> transverse_problem(const TransverseSteel& t) {
    if (!t.present()) return std::nullopt;
    if (!positive(t.DB)) return "the transverse bar diameter must be a positive number";
    if (!positive(t.S)) return "the transverse spacing must be a positive number";
    if (!positive(t.FYH)) return "the transverse yield strength must be a positive number";
    // Both values are known to be finite and positive here. Equality is refused too: 10 mm bars at
    // a spacing of 10 fail.
    if (t.S <= t.DB) return "the transverse spacing must be larger than the bar diameter";
    if (t.kind == TransverseKind::kHoops) {
        // NX is tested before NY, so the message gives NX when both are out of range. Spirals and
        // circular hoops skip this, and their leg counts may hold anything.
        for (const int legs : {t.NX, t.NY})
            if (legs < 2 || legs > kMaxHoopLegs)
                return "hoops have 2 to " + std::to_string(kMaxHoopLegs) + " legs each way, not " +
                       std::to_string(legs);
    }
    return std::nullopt;
}

std::string transverse_kind_name(TransverseKind kind) {
    switch (kind) {
        case TransverseKind::kHoops: return "hoops";
        case TransverseKind::kSpirals: return "spirals";
        case TransverseKind::kCircularHoops: return "circular-hoops";
        // Leaves the switch for the shared return, which also answers for a value outside the
        // enum.
        case TransverseKind::kNone: break;
    }
    return "none";
}

// Searches through transverse_kind_name, so both directions share one spelling. The match is
// case-sensitive, and "none" gives kNone while an unknown name gives nothing.
std::optional<TransverseKind> transverse_kind_from_name(const std::string& name) {
    for (const TransverseKind kind : {TransverseKind::kNone, TransverseKind::kHoops, TransverseKind::kSpirals,
                                      TransverseKind::kCircularHoops})
        if (transverse_kind_name(kind) == name) return kind;
    return std::nullopt;
}

std::string describe_transverse(const TransverseSteel& t) {
    if (!t.present()) return "None";
    // kNone has already returned, so the last branch can only mean circular hoops for a valid
    // kind.
    const std::string kind = t.kind == TransverseKind::kHoops     ? "Hoops"
                             : t.kind == TransverseKind::kSpirals ? "Spirals"
                                                                  : "Circular hoops";
    std::string text = kind + " " + number(t.DB) + " @ " + number(t.S) + ", fyh " + number(t.FYH);
    if (t.kind == TransverseKind::kHoops) text += ", legs " + std::to_string(t.NX) + " x " + std::to_string(t.NY);
    return text;
}

}  // namespace nuv
