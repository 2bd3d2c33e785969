/*
 * Checks the optional block that describes a section's transverse steel. A column without any is
 * saved first, and its lines serve as the base into which inserted_after puts a block behind REBAR
 * END. The same lines must come out of the writer for each of the three kinds and be read back to
 * an equal value. The later tests cover blocks that are refused and how an edit affects the
 * unsaved state and the mesh revision.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "builders/typical_section.h"
#include "common/fields.h"
#include "model/section_file.h"
#include "model/section_lines.h"
#include "model/mesh_revision.h"
#include "model/section_state.h"

namespace nuv {
namespace {

// Bar diameter 10, spacing 100, yield strength 500 and the number of legs each way, 4 and 3.
TransverseSteel hoops() { return {TransverseKind::kHoops, 10.0, 100.0, 500.0, 4, 3}; }

TEST(TransverseSteelFileTest, TheBlockIsWrittenOnlyForASectionWithTransverseSteel) {
    Model m;
    build_default_rectangle_column(m);
    const TextLines plain = SAVE_NUV_SEC_DATA(m);
    EXPECT_EQ(std::count_if(plain.begin(), plain.end(), [](const std::string& l) { return l.rfind("TRANSVERSE", 0) == 0; }),
              0);

    // Only hoops write the two leg counts. The other kinds leave them at their defaults, and
    // reading must restore those too for the comparison to hold.
    const struct {
        TransverseSteel t;
        const char* line;
    } kinds[] = {
        {hoops(), "HOOPS,10.00000,100.00000,500.00000,4,3"},
        {{TransverseKind::kSpirals, 12.0, 75.5, 420.0}, "SPIRALS,12.00000,75.50000,420.00000"},
        {{TransverseKind::kCircularHoops, 10.0, 150.0, 500.0}, "CIRCULAR_HOOPS,10.00000,150.00000,500.00000"},
    };
    for (const auto& kind : kinds) {
        m.TRANSVERSE = kind.t;
        const TextLines data = SAVE_NUV_SEC_DATA(m);
        EXPECT_EQ(data, test::inserted_after(plain, "REBAR END", {"TRANSVERSE START", kind.line, "TRANSVERSE END"}))
            << kind.line;
        Model back;
        LOAD_NUV_SEC_DATA(back, data);
        EXPECT_EQ(back.TRANSVERSE, kind.t) << kind.line;
        // An older file opened over it gives a section without transverse steel.
        open_section_lines(back, plain);
        EXPECT_FALSE(back.TRANSVERSE.present());
    }
}

TEST(TransverseSteelFileTest, AnImpossibleOrSecondLineRefusesTheFile) {
    Model base;
    build_default_rectangle_column(base);
    const TextLines plain = SAVE_NUV_SEC_DATA(base);
    // REBAR END at index e counted from 0 is line e + 1 and TRANSVERSE START is e + 2, so e + 3 is
    // the first line inside the block, or its END tag when the block is empty.
    const int first = static_cast<int>(std::find(plain.begin(), plain.end(), "REBAR END") - plain.begin()) + 3;
    // The spacing row uses 10 for both numbers, since equality is already refused.
    const struct {
        TextLines block;
        std::string message;
    } cases[] = {
        {{"TRANSVERSE START", "HOOPS,10,100,500,1,4", "TRANSVERSE END"}, "hoops have 2 to 100 legs each way, not 1"},
        {{"TRANSVERSE START", "SPIRALS,10,10,500", "TRANSVERSE END"},
         "the transverse spacing must be larger than the bar diameter"},
        {{"TRANSVERSE START", "SPIRALS,10,100,-500", "TRANSVERSE END"},
         "the transverse yield strength must be a positive number"},
        {{"TRANSVERSE START", "SPIRALS,10,100,500", "CIRCULAR_HOOPS,10,100,500", "TRANSVERSE END"},
         "a second line in the TRANSVERSE block; it holds one"},
        {{"TRANSVERSE START", "TRANSVERSE END"},
         "the TRANSVERSE block holds no HOOPS, SPIRALS or CIRCULAR_HOOPS line"},
    };
    for (const auto& c : cases) {
        Model m = base;
        m.TRANSVERSE = hoops();
        try {
            LOAD_NUV_SEC_DATA(m, test::inserted_after(plain, "REBAR END", c.block));
            ADD_FAILURE() << "read " << c.message;
        } catch (const LineError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // A lower bound is used because the line differs by case: a second entry can only be
            // noticed after the first.
            EXPECT_GE(e.line_number(), first) << c.message;
        }
        EXPECT_EQ(m.TRANSVERSE, hoops()) << "the refused file changed the model: " << c.message;
    }
}

TEST(TransverseSteelFileTest, AnEditOfTheTransverseSteelIsAnUnsavedChangeButKeepsTheMesh) {
    Model m;
    build_default_rectangle_column(m);
    const SectionState before = capture_section(m);
    // The revision is taken before the edit and must stay equal, so transverse steel is not among
    // the inputs that call for a new mesh, though same_section does compare it.
    const std::uint64_t revision = mesh_source_revision(m);
    m.TRANSVERSE = hoops();
    EXPECT_FALSE(same_section(m, before));
    EXPECT_EQ(mesh_source_revision(m), revision);
}

}  // namespace
}  // namespace nuv
