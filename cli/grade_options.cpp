/*
 * Maps the grade options to positions in the grade lists, leaving a kind empty when its option is
 * absent.
 */
#include "grade_options.h"

#include "args.h"
#include "cli.h"

namespace nuv::cli {

std::string grade_option_name(GradeKind kind) {
    switch (kind) {
        case GradeKind::Concrete: return "--concrete";
        case GradeKind::Cover: return "--cover";
        case GradeKind::Rebar: return "--rebar";
        case GradeKind::Steel: break;
    }
    return "--steel";
}

GradeOptions take_grade_options(std::vector<std::string>& args) {
    GradeOptions grades;
    for (const GradeKind kind : kGradeKinds) {
        const std::optional<std::string> name = take_option(args, grade_option_name(kind));
        if (!name) continue;
        grades.positions[static_cast<size_t>(kind)] = grade_position(kind, *name);
        // An empty position after the lookup means an unknown name: --steel STEEL9 ends in an
        // error that starts with --steel and lists the valid names, separated by commas.
        if (grades.positions[static_cast<size_t>(kind)]) continue;
        std::string valid;
        for (const std::string& n : grade_names(kind)) valid += (valid.empty() ? "" : ", ") + n;
        throw UsageError(grade_option_name(kind) + ": unknown grade '" + *name + "' (valid: " + valid + ")");
    }
    return grades;
}

}  // namespace nuv::cli
