/*
 * Checks how SavedState decides that a model has unsaved edits, and how that shows in the window
 * caption. The state is taken from a model and later compared with whichever model is passed in,
 * so the tests can ask about an edited model and an untouched copy side by side. Saving, starting
 * new and restoring each change the file name, the star, or both.
 */
#include "model/saved_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/polygon_fixtures.h"
#include "model/rebar_tools.h"

namespace nuv {
namespace {

Model column() {
    Model m;
    m.CONC_POLY = test::polygon({{-300, -400}, {300, -400}, {300, 400}, {-300, 400}});
    ADD_SINGLE_REBAR(m, -250, -350, 20);
    // Slot 0 is a filler; the single combination sits at index 1 to match NFORCE = 1.
    m.FORCE = {TFORCE{}, TFORCE{-2000, 50, 0, "ULS 1"}};
    m.NFORCE = 1;
    return m;
}

struct Edit {
    const char* what;
    std::function<void(Model&)> apply;
    // Whether the edit must show as an unsaved change; fibres and view settings must not.
    bool counts;
};

TEST(SavedStateTest, EveryEditOfTheFileCountsAndNothingElse) {
    const Edit edits[] = {
        {"a bar moved below the file's fifth decimal", [](Model& m) { m.BAR[1].X += 1e-9; }, true},
        {"a bar added", [](Model& m) { ADD_SINGLE_REBAR(m, 250, 350, 25); }, true},
        {"a material value", [](Model& m) { m.STEEL_MAT[1].FY += 1; }, true},
        {"a grade choice", [](Model& m) { m.USE_CONC = 2; }, true},
        {"the mesh size text", [](Model& m) { m.MESH_SIZE_TEXT = "50"; }, true},
        {"a load combination", [](Model& m) { m.FORCE[1].P = -2100; }, true},
        {"a value that cannot be written", [](Model& m) { m.BAR[1].X = std::nan(""); }, true},
        {"fibres", [](Model& m) { m.NFIB = 3; m.FIB.resize(4); }, false},
        {"the view", [](Model& m) { m.VIEW_SCALE = 2.5; }, false},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        Model m = column();
        // The state has to be taken before the edit, since it is the reference that changed
        // compares with.
        const SavedState state(m);
        const Model before = m;
        edit.apply(m);
        EXPECT_EQ(state.changed(m), edit.counts);
        EXPECT_FALSE(state.changed(before));  // changing it back clears it
    }
}

TEST(SavedStateTest, FileNameAndStarFollowSavesAndNew) {
    const std::string base = "Program";
    Model m = column();
    SavedState state(m);
    EXPECT_EQ(state.caption(base, m), "Program");
    EXPECT_EQ(state.display_name(), "Untitled");
    // Lowering the count alone is enough to count as an edit, even though the bar's element is
    // still in the vector.
    m.NBAR = 0;
    EXPECT_EQ(state.caption(base, m), "Program *");

    // Saving makes the present model the new reference, which drops the star, and the caption
    // shows the path's last part.
    state.mark_saved(m, "/work/sections/col 1.sec");
    EXPECT_EQ(state.caption(base, m), "Program - col 1.sec");
    EXPECT_EQ(state.display_name(), "col 1.sec");
    m.MESH_SIZE_TEXT = "75";
    EXPECT_EQ(state.caption(base, m), "Program - col 1.sec *");

    // The mesh size is still the edited 75, yet no star appears: the model passed in becomes the
    // reference.
    state.mark_new(m);
    EXPECT_EQ(state.caption(base, m), "Program");
    EXPECT_EQ(state.path(), "");

    // Restored from a crash: it belongs to its file but was never written.
    state.mark_unsaved("/work/sections/col 1.sec");
    EXPECT_EQ(state.caption(base, m), "Program - col 1.sec *");
    state.mark_saved(m, state.path());
    EXPECT_FALSE(state.changed(m));
}

}  // namespace
}  // namespace nuv
