#pragma once
// The choices a section file keeps besides its geometry (the grades, the
// mesh size and the mesher), set as "nuvsec set", the analyses' grade
// options and the builders' do.

#include <array>
#include <optional>

#include "mesh/mesh_section.h"
#include "model/grade_names.h"
#include "model/mesher.h"
#include "model/model.h"

namespace nuv {

// List positions by GradeKind; nothing keeps the section's choice.
using GradeChoices = std::array<std::optional<int>, 4>;

// Sets the chosen grades. A choice whose entry the section's own table
// lacks is refused (UserError, missing_grade_entry) before anything changes.
void apply_grade_choices(Model& m, const GradeChoices& grades);

struct SectionChoices {
    GradeChoices grades{};
    std::optional<MeshSize> mesh_size;  // read by the caller (commands/mesh_size_input.h)
    std::optional<Mesher> mesher;
};

// Sets every choice given, or, when a grade is refused, none.
void apply_section_choices(Model& m, const SectionChoices& choices);

}  // namespace nuv
