/*
 * Generates the name lists by rule instead of reading them from a model, and finds a name by
 * comparing it with each in turn. Rebar and structural steel share one list but keep separate
 * choices.
 */
#include "model/grade_names.h"

namespace nuv {

std::vector<std::string> grade_names(GradeKind kind) {
    std::vector<std::string> names;
    if (kind == GradeKind::Rebar || kind == GradeKind::Steel) {
        for (int k = 1; k <= kLibrarySteelGrades; ++k) names.push_back("STEEL" + std::to_string(k));
        return names;
    }
    const std::string suffix = kind == GradeKind::Cover ? "_Cover" : "";
    // The strength follows the same rule as in GEN_MAT: i = 1 gives C20 and i = 17 gives C100, so
    // list position p stands for library entry p + 1.
    for (int i = 1; i <= kLibraryConcreteGrades; ++i) names.push_back("C" + std::to_string(5 * i + 15) + suffix);
    return names;
}

std::optional<int> grade_position(GradeKind kind, const std::string& name) {
    const std::vector<std::string> names = grade_names(kind);
    for (size_t p = 0; p < names.size(); ++p)
        if (names[p] == name) return static_cast<int>(p);
    return std::nullopt;
}

int& grade_choice(Model& m, GradeKind kind) {
    switch (kind) {
        case GradeKind::Concrete: return m.USE_CONC;
        case GradeKind::Cover: return m.USE_COVER;
        case GradeKind::Rebar: return m.USE_REBAR;
        case GradeKind::Steel: break;
    }
    return m.USE_STEEL;
}

int grade_choice(const Model& m, GradeKind kind) {
    // Only reads the choice the other overload picks.
    return grade_choice(const_cast<Model&>(m), kind);
}

}  // namespace nuv
