// The choices a section keeps, set all together or not at all.

#include "commands/section_choices.h"

#include <gtest/gtest.h>

#include "commands/mesh_size_input.h"

namespace nuv {
namespace {

TEST(SectionChoicesTest, AGradeWithoutATableEntryChangesNoChoice) {
    Model m;
    m.NSTEELMAT = 3;  // a section file with a shorter steel table
    SectionChoices choices;
    choices.grades[static_cast<size_t>(GradeKind::Concrete)] = 6;
    choices.grades[static_cast<size_t>(GradeKind::Rebar)] = 4;
    choices.mesh_size = read_mesh_size(" 50");
    choices.mesher = Mesher::kConforming;
    try {
        apply_section_choices(m, choices);
        ADD_FAILURE() << "accepted";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "The rebar grade 5 is not in the steel table of 3 entries.");
    }
    EXPECT_EQ(m.USE_CONC, 0);
    EXPECT_EQ(m.USE_REBAR, 0);
    EXPECT_EQ(m.MESH_SIZE_TEXT, "100");
    EXPECT_EQ(m.MESHER, Mesher::kGrid);

    choices.grades[static_cast<size_t>(GradeKind::Rebar)] = 2;
    apply_section_choices(m, choices);
    EXPECT_EQ(m.USE_CONC, 6);
    EXPECT_EQ(m.USE_REBAR, 2);
    EXPECT_EQ(m.MESH_SIZE_TEXT, " 50") << "kept as typed";
    EXPECT_EQ(m.MESHER, Mesher::kConforming);
}

}  // namespace
}  // namespace nuv
