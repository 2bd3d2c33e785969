// "Assign Meshes Material Type" and "Mesh Material Setting" over the model.

#include <gtest/gtest.h>

#include "common/user_error.h"
#include "model/materials.h"
#include "model/mesh_materials.h"

namespace nuv {
namespace {

// Builds a model with filled material tables and one fibre for each kind given, numbered from 1 in
// the order of the list. Entry 0 of FIB is a filler, so NFIB is one less than the vector's size.
Model with_fibres(std::initializer_list<int> kinds) {
    Model m;
    GEN_MAT(m);
    m.FIB.assign(1, TFIB{});
    for (const int ty : kinds) {
        TFIB f;
        f.TY = ty;
        // Starting on entry 2 makes both outcomes visible: an assignment of the first entry
        // changes it to 1, and an untouched fibre keeps 2.
        f.MAT = 2;
        m.FIB.push_back(f);
    }
    m.NFIB = static_cast<int>(kinds.size());
    return m;
}

TEST(MeshKindTest, AssignsTheKindAndTheFirstEntryToTheSelectedFibres) {
    Model m = with_fibres({kCoreConcrete, kCoreConcrete, kCoreConcrete, kCoreConcrete});
    // Fibre 2 is left out of the selection as the control. The assignment also empties the
    // selection, as the last check shows.
    for (const int i : {1, 3, 4}) m.SEL_MESH.add(i);
    assign_mesh_kind(m, mesh_kind_position(kCoverConcrete));
    for (const int i : {1, 3, 4}) {
        EXPECT_EQ(m.FIB[i].TY, kCoverConcrete);
        EXPECT_EQ(m.FIB[i].MAT, 1);
    }
    EXPECT_EQ(m.COVER_MAT[1].NAME, "C20_Cover");
    EXPECT_EQ(m.FIB[2].TY, kCoreConcrete);
    EXPECT_EQ(m.FIB[2].MAT, 2);
    EXPECT_EQ(m.SEL_MESH.count, 0);
}

TEST(MeshKindTest, ListPositionsStandForTheirKinds) {
    // The order is that of the list, with steel between the two concretes.
    const int kinds[] = {kCoreConcrete, kStructuralSteel, kCoverConcrete};
    for (int position = 0; position < kMeshKindCount; ++position) {
        Model m = with_fibres({kRebar});
        m.SEL_MESH.add(1);
        assign_mesh_kind(m, position);
        EXPECT_EQ(m.FIB[1].TY, kinds[position]);
        EXPECT_EQ(mesh_kind_position(kinds[position]), position);
    }
    // Rebar has no position in the list, though the loop shows that a rebar fibre can be turned
    // into each listed kind.
    EXPECT_EQ(mesh_kind_position(kRebar), -1);
    Model m = with_fibres({kCoreConcrete});
    m.SEL_MESH.add(1);
    // Position 3 is one past the last, and the fibre must keep its kind after the refusal.
    EXPECT_THROW(assign_mesh_kind(m, 3), UserError);
    EXPECT_EQ(m.FIB[1].TY, kCoreConcrete);
}

TEST(MeshMaterialTest, GivesEveryFibreOfEachKindItsEntry) {
    Model m = with_fibres({kCoreConcrete, kCoverConcrete, kStructuralSteel, kRebar, kCoreConcrete});
    m.SEL_MESH.add(1);
    // The four numbers are list positions from 0, for core, cover, structural steel and rebar, and
    // the table entry is the position plus 1: 2, 0, 4, 1 become 3, 1, 5, 2. Selecting fibre 1 does
    // not restrict the change to it.
    assign_mesh_materials(m, {2, 0, 4, 1});
    const int expected[] = {0, 3, 1, 5, 2, 3};
    for (int i = 1; i <= m.NFIB; ++i) EXPECT_EQ(m.FIB[i].MAT, expected[i]) << "fibre " << i;
}

TEST(MeshMaterialTest, ListsOnlyEntriesTheTableHoldsUpToTheLimit) {
    Model m = with_fibres({});
    EXPECT_EQ(mesh_material_names(m.CONC_MAT, m.NCONCMAT, kLibraryConcreteGrades).size(), 17u);
    EXPECT_EQ(mesh_material_names(m.STEEL_MAT, m.NSTEELMAT, kLibrarySteelGrades).front(), m.STEEL_MAT[1].NAME);
    // A longer table still lists 1..17; a shortened one only what it holds.
    m.CONC_MAT.resize(20);
    m.NCONCMAT = 19;
    EXPECT_EQ(mesh_material_names(m.CONC_MAT, m.NCONCMAT, kLibraryConcreteGrades).size(), 17u);
    m.NSTEELMAT = 2;
    EXPECT_EQ(mesh_material_names(m.STEEL_MAT, m.NSTEELMAT, kLibrarySteelGrades).size(), 2u);
    // A count beyond what the table stores is not read past.
    m.NCOVERMAT = 40;
    // Four stored elements are entries 0 to 3, and entry 0 is not listed, so three names remain
    // although the count says 40.
    m.COVER_MAT.resize(4);
    EXPECT_EQ(mesh_material_names(m.COVER_MAT, m.NCOVERMAT, kLibraryConcreteGrades).size(), 3u);
}

TEST(MeshMaterialTest, RefusesAnEntryTheListDoesNotHoldBeforeAnyChange) {
    Model m = with_fibres({kCoreConcrete, kRebar});
    m.NSTEELMAT = 2;
    // Rebar picks from the steel table, where two entries allow positions 0 and 1. The valid
    // choice for core concrete must not be applied either, so fibre 1 stays on 2.
    EXPECT_THROW(assign_mesh_materials(m, {0, 0, 0, 3}), UserError);
    EXPECT_EQ(m.FIB[1].MAT, 2);
    // An empty list is no refusal when no fibre has its kind.
    m.NCOVERMAT = 0;
    // The -1 stands for no choice in the empty cover list.
    assign_mesh_materials(m, {0, -1, 0, 1});
    EXPECT_EQ(m.FIB[1].MAT, 1);
    EXPECT_EQ(m.FIB[2].MAT, 2);
}

}  // namespace
}  // namespace nuv
