/*
 * Writes optional choices into the model, grades first because a refused grade must leave the mesh
 * size and the mesher untouched.
 */
#include "commands/section_choices.h"

#include "model/materials.h"

namespace nuv {

void apply_grade_choices(Model& m, const GradeChoices& grades) {
    std::array<int, 4> before{};
    for (const GradeKind kind : kGradeKinds) {
        const size_t k = static_cast<size_t>(kind);
        before[k] = grade_choice(m, kind);
        if (grades[k]) grade_choice(m, kind) = *grades[k];
    }
    // The check reads the model itself, so the grades are set beforehand and put back from the
    // saved positions when an entry is missing.
    const std::string missing = missing_grade_entry(m);
    if (missing.empty()) return;
    for (const GradeKind kind : kGradeKinds) grade_choice(m, kind) = before[static_cast<size_t>(kind)];
    throw UserError(missing);
}

void apply_section_choices(Model& m, const SectionChoices& choices) {
    apply_grade_choices(m, choices.grades);
    if (choices.mesh_size) m.MESH_SIZE_TEXT = choices.mesh_size->text;
    if (choices.mesher) m.MESHER = *choices.mesher;
}

}  // namespace nuv
