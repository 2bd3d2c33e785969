#pragma once
// The four grade choices of a section by the names the grade lists offer
// (the library names, whatever the section's own tables are called).

#include <optional>
#include <string>
#include <vector>

#include "model/model.h"

namespace nuv {

enum class GradeKind { Concrete, Cover, Rebar, Steel };

inline constexpr GradeKind kGradeKinds[] = {GradeKind::Concrete, GradeKind::Cover, GradeKind::Rebar,
                                            GradeKind::Steel};

// C20..C100, C20_Cover..C100_Cover, or STEEL1..STEEL5, in list order.
std::vector<std::string> grade_names(GradeKind kind);

// The list position (0-based) of a name, or none when the list lacks it.
std::optional<int> grade_position(GradeKind kind, const std::string& name);

// The choice a kind is kept in: USE_CONC, USE_COVER, USE_REBAR or USE_STEEL.
int& grade_choice(Model& m, GradeKind kind);
int grade_choice(const Model& m, GradeKind kind);

}  // namespace nuv
