// "Modify" of the material window over its boxes as typed.

#include "commands/material_edits.h"

#include <gtest/gtest.h>

#include <array>

#include "common/parse.h"
#include "model/section_values.h"

namespace nuv {
namespace {

TEST(ModifyMaterialTest, SteelDerivesFy1AndKeepsName) {
    Model m;
    const std::string shown =
        modify_material(m, MaterialTable::Steel, 3, {"210000", "460", "ignored", "0.9", 10, 20, 30});
    const TMAT& s = m.STEEL_MAT[3];
    EXPECT_EQ(shown, "414.000");
    EXPECT_EQ(s.ES, 210000.0);
    EXPECT_EQ(s.FY, 460.0);
    EXPECT_EQ(s.RF, 0.9);
    EXPECT_DOUBLE_EQ(s.FY1, 414.0);
    EXPECT_EQ(s.NAME, "STEEL3");
    EXPECT_EQ((std::array{s.RV, s.GV, s.BV}), (std::array{10, 20, 30}));
}

// A box that does not convert stops the edit there, keeping the boxes read
// before it, unless one of those no stress law takes: a section file
// holding it could not be opened again.
TEST(ModifyMaterialTest, ABadBoxStopsThereAndNothingImpossibleIsKept) {
    struct Case {
        MaterialEdit edit;
        bool earlier_kept;
    };
    const Case cases[] = {
        {{"30000", "12.5", "abc", "0.004", 1, 2, 3}, true},
        {{"0", "12.5", "abc", "0.004", 1, 2, 3}, false},
        {{"30000", "-12.5", "0.002", "x", 1, 2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit.modulus + " " + c.edit.box3);
        Model m;
        const TMAT before = m.COVER_MAT[2];
        EXPECT_THROW(modify_material(m, MaterialTable::CoverConcrete, 2, c.edit), ConversionError);
        const TMAT& after = m.COVER_MAT[2];
        EXPECT_EQ(after.EC, c.earlier_kept ? 30000.0 : before.EC);
        EXPECT_EQ(after.FC, c.earlier_kept ? 12.5 : before.FC);
        EXPECT_EQ(after.EPS_0, before.EPS_0);
        EXPECT_EQ(after.EPS_CU, before.EPS_CU);
        EXPECT_EQ(after.RV, before.RV);
        EXPECT_EQ(after.FCU, before.FCU);
        EXPECT_EQ(after.NAME, before.NAME);
    }
}

TEST(ModifyMaterialTest, AValueNoStressLawTakesChangesNothing) {
    Model m;
    const TMAT before = m.STEEL_MAT[1];
    try {
        modify_material(m, MaterialTable::Steel, 1, {"200000", "0", "", "0.87", 1, 2, 3});
        ADD_FAILURE() << "accepted";
    } catch (const ImpossibleValue& e) {
        EXPECT_STREQ(e.what(), "FY (\"Yield Stress Fy(MPa)\") must be a finite number greater than 0, not 0");
    }
    EXPECT_EQ(m.STEEL_MAT[1].FY, before.FY);
    EXPECT_EQ(m.STEEL_MAT[1].RV, before.RV);
}

}  // namespace
}  // namespace nuv
