/*
 * Pins down what a new Model holds, what CLEAR_MODEL, CLEAR_MESH and RESET_STEEL_SECTION wipe or
 * keep, and how a Selection orders and limits its entries. The three reset tests start from
 * populated_model, where the counts they expect to find at zero are nonzero. A reset that forgets
 * a count therefore leaves a visible leftover, and one that goes too far loses a value the test
 * still expects.
 */
#include "model/model.h"

#include <gtest/gtest.h>

namespace nuv {
namespace {

// A model with a little of everything, as after a full analysis.
Model populated_model() {
    Model m;
    resize_polygon(m.CONC_POLY, 4);
    resize_polygon(m.STEEL_SEC.emplace_back(), 4);
    m.NSTEELSEC = 1;
    m.NOPENING = 1;
    m.OPEN_SEC.resize(2);
    m.NREBARPOLY = 1;
    m.REBAR_POLY.resize(2);
    // Entries are numbered from 1 and slot 0 stays unused, so the vector needs one element more
    // than the count: 4 slots for NBAR = 3, 11 for NFIB = 10.
    m.BAR.resize(4);
    m.NBAR = 3;
    m.FIB.resize(11);
    m.NFIB = 10;
    m.CFIB.resize(5);
    m.NCFIB = 4;
    m.NSHELL = 7;
    m.NMESHNODE = m.NSTEELNODE = m.NKEYNODE = m.NCONCNODE = m.NGRIDNODE = 5;
    m.SEL_BAR.add(2);
    m.SEL_MESH.add(9);
    m.FORCE.resize(2);
    m.NFORCE = 1;
    m.PM_STEPS = 12;
    m.USE_CONC = 3;
    m.VIEW_X0 = 5.0;
    // Differs from both the start-up scale 0.0 and the 1.0 that CLEAR_MODEL sets, so a kept scale
    // can be told from a reset one.
    m.VIEW_SCALE = 0.4;
    return m;
}

TEST(ModelTest, StartUpState) {
    const Model m;
    EXPECT_EQ(m.NCONCMAT, 17);
    EXPECT_EQ(m.NCOVERMAT, 17);
    EXPECT_EQ(m.NSTEELMAT, 5);
    EXPECT_EQ(m.PM_STEPS, 30);
    EXPECT_EQ(m.MM_STEPS, 24);
    EXPECT_EQ(m.MESH_SIZE_INPUT, 100.0);
    EXPECT_EQ(m.MESH_SIZE_TEXT, "100");
    EXPECT_EQ(m.DESIGN_CODE, 0);
    EXPECT_EQ(m.MESH_COLOR_MODE, 0);
    EXPECT_EQ(m.VIEW_SCALE, 0.0);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(m.DISP_FLAG[i]) << i;
    for (int count : {m.CONC_POLY.NPOINT, m.NSTEELSEC, m.NOPENING, m.NREBARPOLY, m.NBAR, m.NFIB, m.NCFIB, m.NSHELL,
                      m.NGRIDNODE, m.NCONCNODE, m.NSTEELNODE, m.NKEYNODE, m.NMESHNODE, m.NFORCE, m.SEL_BAR.count,
                      m.SEL_MESH.count})
        EXPECT_EQ(count, 0);
    // NFORCE is 0 but the unused slot 0 is already there, so the first combination goes to index
    // 1.
    EXPECT_EQ(m.FORCE.size(), 1u);
}

TEST(ModelTest, ClearModelEmptiesTheSectionOnly) {
    Model m = populated_model();
    CLEAR_MODEL(m);
    for (int count : {m.CONC_POLY.NPOINT, m.NSTEELSEC, m.NOPENING, m.NREBARPOLY, m.NBAR, m.NFIB, m.NCFIB, m.NSHELL,
                      m.NGRIDNODE, m.NCONCNODE, m.NSTEELNODE, m.NKEYNODE, m.NMESHNODE, m.SEL_BAR.count,
                      m.SEL_MESH.count})
        EXPECT_EQ(count, 0);
    // Clearing sets the scale to 1.0, not back to the start-up 0.0, and leaves the view offset
    // where it was.
    EXPECT_EQ(m.VIEW_SCALE, 1.0);
    EXPECT_EQ(m.VIEW_X0, 5.0);
    EXPECT_EQ(m.NFORCE, 1);
    EXPECT_EQ(m.PM_STEPS, 12);
    EXPECT_EQ(m.USE_CONC, 3);
    EXPECT_EQ(m.NCONCMAT, 17);
}

TEST(ModelTest, ClearMeshKeepsGeometryButDropsBothSelections) {
    Model m = populated_model();
    CLEAR_MESH(m);
    EXPECT_EQ(m.NFIB, 0);
    EXPECT_EQ(m.NCFIB, 0);
    EXPECT_EQ(m.NSHELL, 0);
    // The bars themselves stay, yet their selection goes with the mesh.
    EXPECT_EQ(m.SEL_BAR.count, 0);
    EXPECT_EQ(m.SEL_MESH.count, 0);
    EXPECT_EQ(m.NBAR, 3);
    EXPECT_EQ(m.CONC_POLY.NPOINT, 4);
    EXPECT_EQ(m.NSTEELSEC, 1);
    EXPECT_EQ(m.VIEW_SCALE, 0.4);
}

TEST(ModelTest, SteelResetDropsSteelAndMeshOnly) {
    Model m = populated_model();
    RESET_STEEL_SECTION(m);
    EXPECT_EQ(m.NSTEELSEC, 0);
    EXPECT_EQ(m.NFIB, 0);
    EXPECT_EQ(m.NSHELL, 0);
    EXPECT_EQ(m.NMESHNODE, 0);
    EXPECT_EQ(m.SEL_MESH.count, 0);
    EXPECT_EQ(m.SEL_BAR.count, 0);
    EXPECT_EQ(m.CONC_POLY.NPOINT, 4);
    EXPECT_EQ(m.NOPENING, 1);
    EXPECT_EQ(m.NBAR, 3);
}

TEST(SelectionTest, KeepsPickOrderWithoutDuplicatesUpToCapacity) {
    Selection s;
    EXPECT_TRUE(s.add(5));
    EXPECT_TRUE(s.add(2));
    // A repeated number is refused and keeps its first place in the order.
    EXPECT_FALSE(s.add(5));
    EXPECT_TRUE(s.add(9));
    EXPECT_TRUE(s.remove(2));
    EXPECT_FALSE(s.remove(2));
    ASSERT_EQ(s.count, 2);
    // Removing 2 from 5, 2, 9 closes the gap, so 9 moves up to position 2; positions count from 1.
    EXPECT_EQ(s[1], 5);
    EXPECT_EQ(s[2], 9);

    Selection full;
    for (int i = 1; i <= kSelectionCapacity; ++i) full.add(i);
    EXPECT_FALSE(full.add(kSelectionCapacity + 1));
    EXPECT_EQ(full.count, kSelectionCapacity);
}

}  // namespace
}  // namespace nuv
