#pragma once
// The grade options shared by "build", "set" and every command that meshes:
// --concrete, --cover, --rebar and --steel, by the names the grade lists offer.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "commands/section_choices.h"
#include "model/grade_names.h"
#include "model/model.h"

namespace nuv::cli {

struct GradeOptions {
    GradeChoices positions{};

    bool any() const {
        for (const auto& p : positions)
            if (p) return true;
        return false;
    }
};

inline constexpr const char* kGradeOptionsHelp =
    "  --concrete G    Concrete Grade: C20 .. C100 (default: the section's choice)\n"
    "  --cover G       Concrete Cover Grade: C20_Cover .. C100_Cover\n"
    "  --rebar G       Rebar Grade: STEEL1 .. STEEL5\n"
    "  --steel G       Steel Grade: STEEL1 .. STEEL5\n";

// The option name of a kind: "--concrete", "--cover", "--rebar", "--steel".
std::string grade_option_name(GradeKind kind);

// Takes the four options; UsageError listing the valid names for a name
// the list does not hold.
GradeOptions take_grade_options(std::vector<std::string>& args);

}  // namespace nuv::cli
