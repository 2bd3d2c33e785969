#pragma once
// The transverse reinforcement of a concrete section: rectangular hoops with
// their legs each way, or spirals or circular hoops. It confines the core
// concrete under the confined law set of the moment-curvature run; nothing
// else reads it.

#include <optional>
#include <string>

namespace nuv {

enum class TransverseKind { kNone, kHoops, kSpirals, kCircularHoops };

struct TransverseSteel {
    TransverseKind kind = TransverseKind::kNone;
    double DB = 0.0;   // bar diameter, mm
    double S = 0.0;    // spacing centre to centre (a spiral's pitch), mm
    double FYH = 0.0;  // yield strength, MPa
    int NX = 0;        // hoops: legs running along X (they hold the core across X)
    int NY = 0;        // hoops: legs running along Y

    bool present() const { return kind != TransverseKind::kNone; }
    bool operator==(const TransverseSteel&) const = default;
};

// The most legs a hoop set may have each way.
constexpr int kMaxHoopLegs = 100;

// What makes the record impossible, or nothing: a diameter, spacing or
// yield strength that is not a positive number, a spacing not above the
// diameter (the bars would overlap), hoops with fewer than 2 or more than
// kMaxHoopLegs legs a way.
std::optional<std::string> transverse_problem(const TransverseSteel& t);

// The kinds' names on the command line: "hoops", "spirals", "circular-hoops".
std::string transverse_kind_name(TransverseKind kind);
std::optional<TransverseKind> transverse_kind_from_name(const std::string& name);

// "Hoops 10 @ 100, fyh 500, legs 4 × 4", "Spirals 12 @ 75, fyh 500", "None".
std::string describe_transverse(const TransverseSteel& t);

}  // namespace nuv
