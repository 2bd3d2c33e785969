/*
 * Drives ModelHistory as an editor would: change the model, call record() with a label, then walk
 * with undo() and redo(). The history takes its starting state when it is constructed, so each
 * test builds its base model first if that part is not to be a step. Most checks compare the
 * section's saved text or its bar count before and after the walk. The rest cover what makes no
 * step, how the step and byte limits drop old steps, and how undo affects whether the mesh is
 * current.
 */
#include "model/model_history.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "builders/opening_section.h"
#include "builders/typical_section.h"
#include "commands/material_edits.h"
#include "commands/mesh_size_input.h"
#include "loads/force_table.h"
#include "mesh/mesh_section.h"
#include "model/materials.h"
#include "model/mesh_revision.h"
#include "model/rebar_edits.h"
#include "model/rebar_tools.h"
#include "model/section_file.h"
#include "view/view_fit.h"

namespace nuv {
namespace {

// The file at full precision: all an undo step keeps.
std::string section_text(const Model& m) {
    std::string t;
    for (const std::string& line : SAVE_NUV_SEC_DATA(m, true)) t += line + "\n";
    return t;
}

// The label given to record() is the one undo_label() and redo_label() must report later.
struct Command {
    std::string label;
    std::function<void(Model&)> run;
};

void select_bars(Model& m, std::initializer_list<int> bars) {
    m.SEL_BAR.clear();
    for (const int b : bars) m.SEL_BAR.add(b);
}

// Commands of every kind the desktop program records.
std::vector<Command> editing_session() {
    // The order matters: bars 1 and 2 come from the first command, the deletion needs bars to
    // pick, and clearing the model comes last so that undo has to rebuild a full section from an
    // empty one.
    return {
        {"Build Typical Section",
         [](Model& m) {
             build_typical_section(m, typical_section_defaults());
             CALC_POLY_ZONE(m, 800, 600);
         }},
        {"Add Along Line Rebars",
         [](Model& m) {
             select_bars(m, {1, 2});
             add_line_rebars(m, 3, 16);
         }},
        {"Build Section Opening",
         [](Model& m) { build_opening(m, opening_defaults()); }},
        {"Fiber Section Mesh", [](Model& m) {
             NullMessages quiet;
             mesh_section(m, read_mesh_size("80"), quiet);
         }},
        {"Material Setting",
         [](Model& m) { modify_material(m, MaterialTable::CoreConcrete, 1, {"31000.5", "21.25", "0.002", "0.0035", 1, 2, 3}); }},
        {"Import Loading",
         [](Model& m) {
             LOAD_FORCE_CSV_FILE(m, {"No,LoadComb,P,Mx,My", "1,DL,-1000.123456,20,30", "2,LL,-500,-10.5,0.25"},
                                 UnitSystem::KilonewtonMetre);
         }},
        {"Delete Selected Rebars",
         [](Model& m) {
             select_bars(m, {2, 5});
             DELETE_REBARS(m);
         }},
        {"New Section", [](Model& m) { CLEAR_MODEL(m); }},
    };
}

TEST(ModelHistoryTest, UndoAndRedoWalkBackAndForthThroughEveryState) {
    Model m;
    ModelHistory history(m);
    // states[k] is the text after k commands. Undoing session[i] must therefore give states[i],
    // and redoing it states[i + 1].
    std::vector<std::string> states{section_text(m)};
    const std::vector<Command> session = editing_session();
    for (const Command& c : session) {
        c.run(m);
        ASSERT_TRUE(history.record(m, c.label)) << c.label;
        states.push_back(section_text(m));
        // A command without effect would make the undo comparison below pass for nothing.
        ASSERT_NE(states.back(), states[states.size() - 2]) << c.label << " changed nothing";
    }
    // These are set after the last record(), so an undo that restored the view would overwrite
    // them.
    m.VIEW_SCALE = 0.125;
    m.VIEW_X0 = 7.0;
    // The test comes before the decrement, so the unsigned index runs from the last command down
    // to 0 without wrapping.
    for (size_t i = session.size(); i-- > 0;) {
        EXPECT_EQ(history.undo_label(), session[i].label);
        ASSERT_TRUE(history.undo(m));
        EXPECT_EQ(section_text(m), states[i]) << "undo of " << session[i].label;
        EXPECT_EQ(history.redo_label(), session[i].label);
    }
    EXPECT_FALSE(history.can_undo());
    EXPECT_FALSE(history.undo(m));
    EXPECT_EQ(m.VIEW_SCALE, 0.125);  // undo leaves the view alone
    EXPECT_EQ(m.VIEW_X0, 7.0);
    for (size_t i = 0; i < session.size(); ++i) {
        ASSERT_TRUE(history.redo(m));
        EXPECT_EQ(section_text(m), states[i + 1]) << "redo of " << session[i].label;
    }
    EXPECT_FALSE(history.can_redo());
    EXPECT_EQ(history.undo_label(), "New Section");
}

TEST(ModelHistoryTest, UndoBringsBackThePicksOfTheMomentBeforeTheChange) {
    Model m;
    build_typical_section(m, typical_section_defaults());
    ModelHistory history(m);
    select_bars(m, {3, 1});
    // Picking bars is no step of its own, but this call is the only one that sees the picks before
    // the deletion clears them. Without it the undo below could not bring them back.
    EXPECT_FALSE(history.record(m, "Select the Rebars"));
    const int bars = m.NBAR;
    DELETE_REBARS(m);
    ASSERT_TRUE(history.record(m, "Delete Selected Rebars"));
    EXPECT_EQ(m.SEL_BAR.count, 0);
    history.undo(m);
    EXPECT_EQ(m.NBAR, bars);
    ASSERT_EQ(m.SEL_BAR.count, 2);
    // The picks return in the order they were made, 3 before 1, not sorted.
    EXPECT_EQ(m.SEL_BAR[1], 3);
    EXPECT_EQ(m.SEL_BAR[2], 1);
}

// A refused command leaves the model as it was; results an analysis or a
// check writes back, and the view, are no edit of the section.
TEST(ModelHistoryTest, RefusedCommandsAndWritebacksRecordNothing) {
    struct Case {
        std::string name;
        std::function<void(Model&)> run;
    };
    const std::vector<Case> cases{
        {"builder box not a number",
         [](Model& m) {
             TypicalSectionInput in = typical_section_defaults();
             in.boxes.set("B", "abc");
             build_typical_section(m, in);
         }},
        {"load file with a bad number",
         [](Model& m) { LOAD_FORCE_CSV_FILE(m, {"No,LoadComb,P,Mx,My", "1,DL,-1,2,x"}, UnitSystem::KilonewtonMetre); }},
        {"mesh size refused",
         [](Model& m) {
             NullMessages quiet;
             mesh_section(m, read_mesh_size("-5"), quiet);
         }},
        {"delete with no bar picked", [](Model& m) { DELETE_REBARS(m); }},
        {"analysis write-back",
         [](Model& m) {
             for (int i = 1; i <= m.NFIB; ++i) m.FIB[i].EPS = m.FIB[i].STRESS = 0.001 * i;
         }},
        {"view and pointer",
         [](Model& m) {
             m.VIEW_SCALE *= 2;
             m.OPERATION = 12;
             m.DISP_FLAG[3] = false;
         }},
    };
    for (const Case& c : cases) {
        Model m;
        build_typical_section(m, typical_section_defaults());
        NullMessages quiet;
        mesh_section(m, read_mesh_size("100"), quiet);
        LOAD_FORCE_CSV_FILE(m, {"No,LoadComb,P,Mx,My", "1,DL,-1,2,3"}, UnitSystem::KilonewtonMetre);
        // The mesh and the load row are in place before the history starts, so they are no step,
        // and the cases have fibres and loads that a refused command could damage.
        ModelHistory history(m);
        try {
            c.run(m);
        } catch (const std::exception&) {
        }
        EXPECT_FALSE(history.record(m, c.name)) << c.name;
        EXPECT_FALSE(history.can_undo()) << c.name;
    }
}

TEST(ModelHistoryTest, ANewStepDropsTheStepsToRedo) {
    Model m;
    ModelHistory history(m);
    for (int i = 1; i <= 3; ++i) {
        ADD_SINGLE_REBAR(m, 10.0 * i, 0, 20);
        history.record(m, "bar " + std::to_string(i));
    }
    // Two undos leave bar 1. The next redo is the step undone last, so its label is "bar 2".
    history.undo(m);
    history.undo(m);
    ASSERT_EQ(history.redo_label(), "bar 2");
    align_rebars_y(m);  // one bar: nothing to align
    EXPECT_FALSE(history.record(m, "Aligning Rebars along Y"));
    EXPECT_TRUE(history.can_redo());  // a command that changed nothing keeps them
    ADD_SINGLE_REBAR(m, 0, 50, 25);
    ASSERT_TRUE(history.record(m, "Add Single Point Rebar"));
    EXPECT_FALSE(history.can_redo());
    // The steps are "bar 1" and the new bar; "bar 2" and "bar 3" are gone.
    EXPECT_EQ(history.steps(), 2u);
    history.undo(m);
    history.undo(m);
    EXPECT_EQ(m.NBAR, 0);
    EXPECT_FALSE(history.can_undo());
}

TEST(ModelHistoryTest, TheOldestStepsGoWhenEitherLimitIsReached) {
    Model big;
    build_typical_section(big, typical_section_defaults());
    NullMessages quiet;
    mesh_section(big, read_mesh_size("50"), quiet);
    const std::size_t meshed = section_state_bytes(capture_section(big));

    struct Case {
        std::string name;
        HistoryLimits limits;
        std::size_t kept;
    };
    // Each case lets one limit bite and sets the other out of reach. The byte limit is two and a
    // half states: two fit even with the added bars, a third does not.
    for (const Case& c : {Case{"steps", {3, std::size_t{1} << 40}, 3}, Case{"bytes", {50, meshed * 5 / 2}, 2}}) {
        Model m = big;
        ModelHistory history(m, c.limits);
        for (int i = 1; i <= 6; ++i) {
            ADD_SINGLE_REBAR(m, 10.0 * i, 0, 20);
            history.record(m, "bar " + std::to_string(i));
            EXPECT_LE(history.steps(), c.limits.steps) << c.name;
            EXPECT_LE(history.bytes(), c.limits.bytes) << c.name;
        }
        ASSERT_EQ(history.steps(), c.kept) << c.name;
        while (history.undo(m)) {
            // The limit must also hold while steps pass from the undo side to the redo side.
            EXPECT_LE(history.bytes(), c.limits.bytes) << c.name;
        }
        // Undo stops at the oldest step kept. With 3 of 6 kept, three of the added bars stay; with
        // 2 kept, four stay.
        EXPECT_EQ(m.NBAR, big.NBAR + 6 - static_cast<int>(c.kept)) << c.name;
        while (history.redo(m)) {
        }
        EXPECT_EQ(m.NBAR, big.NBAR + 6) << c.name;
    }
}

// The history keeps sections, never meshes: its size does not grow with the
// fibres, undo leaves the fibres alone, and a section undone back to the
// state it was meshed in has a current mesh again.
TEST(ModelHistoryTest, TheMeshStaysOutOfTheHistory) {
    Model m;
    build_typical_section(m, typical_section_defaults());
    CALC_POLY_ZONE(m, 800, 600);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("2.3"), quiet);
    // With a small mesh the size limit below would prove nothing.
    ASSERT_GE(m.NFIB, 100000);
    const std::vector<TFIB> fibres = m.FIB;
    ModelHistory history(m);
    for (int i = 1; i <= 50; ++i) {
        ADD_SINGLE_REBAR(m, i, 0, 20);
        ASSERT_TRUE(history.record(m, "bar " + std::to_string(i)));
        EXPECT_TRUE(mesh_is_stale(m, m));
    }
    // Fifty copies of 100000 fibres would take 40 million bytes at only 8 bytes a fibre, far over
    // these 10 MiB.
    EXPECT_LT(history.bytes(), std::size_t{10} << 20);
    while (history.undo(m)) {
    }
    EXPECT_FALSE(mesh_is_stale(m, m));
    // Slot 0 holds no fibre, so the count is one less than the vector's size.
    EXPECT_EQ(m.NFIB, static_cast<int>(fibres.size()) - 1);
    EXPECT_EQ(m.FIB.size(), fibres.size());
    history.redo(m);
    EXPECT_TRUE(mesh_is_stale(m, m));
}

TEST(ModelHistoryTest, AStateLargerThanTheWholeBudgetIsNotKept) {
    Model m;
    ModelHistory history(m, {50, 1000});
    build_typical_section(m, typical_section_defaults());
    // The return value says that the model changed, not that the change can be undone: with 1000
    // bytes allowed, the state before it is dropped at once.
    EXPECT_TRUE(history.record(m, "Build Typical Section"));
    EXPECT_FALSE(history.can_undo());
    EXPECT_EQ(history.bytes(), 0u);
}

}  // namespace
}  // namespace nuv
