// "Modify" of the material window over its boxes as typed.

#include "commands/material_edits.h"

#include <gtest/gtest.h>

#include <array>

#include "commands/material_fields.h"
#include "common/parse.h"
#include "model/section_values.h"

namespace nuv {
namespace {

TEST(ModifyMaterialTest, SteelDerivesFy1AndKeepsName) {
    Model m;
    // The third box is not converted for steel, so any text passes there, while the concrete
    // tables do read it, as the next test shows. The returned text is the derived value 460 x 0.9
    // with three decimals.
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
    // Boxes are read from left to right. In the first row "abc" is the third box, so 30000 and
    // 12.5 stay. In the second the modulus 0 is impossible, and in the third the strength -12.5
    // is, so nothing stays, not even the good values read beside them. The error raised is the
    // conversion error in all three.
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
        // The steps after the boxes are not reached, so FCU keeps its old value even in the first
        // row, where FC is new.
        EXPECT_EQ(after.FCU, before.FCU);
        EXPECT_EQ(after.NAME, before.NAME);
    }
}

TEST(ModifyMaterialTest, AValueNoStressLawTakesChangesNothing) {
    Model m;
    const TMAT before = m.STEEL_MAT[1];
    try {
        // Here every box that is read converts, so the refusal comes from the value 0 itself and
        // is an ImpossibleValue, not a ConversionError.
        modify_material(m, MaterialTable::Steel, 1, {"200000", "0", "", "0.87", 1, 2, 3});
        ADD_FAILURE() << "accepted";
    } catch (const ImpossibleValue& e) {
        EXPECT_STREQ(e.what(), "FY (\"Yield Stress Fy(MPa)\") must be a finite number greater than 0, not 0");
    }
    EXPECT_EQ(m.STEEL_MAT[1].FY, before.FY);
    EXPECT_EQ(m.STEEL_MAT[1].RV, before.RV);
}

// The hardening boxes: all three given, or all blank for the defaults.
TEST(ModifyMaterialTest, SteelHardeningIsGivenWhollyOrLeftToTheDefaults) {
    Model m;
    MaterialEdit edit{"200000", "500", "", "0.87", 0, 255, 255, "0.02", "0.2", "1.25"};
    modify_material(m, MaterialTable::Steel, 2, edit);
    EXPECT_EQ(m.STEEL_MAT[2].HARDENING, (SteelHardening{0.02, 0.2, 1.25}));
    // A single space counts as blank, and three blanks clear the values set just before. HARDENING
    // is then empty, which stands for the defaults.
    edit.eps_sh = edit.eps_su = edit.fsu_ratio = " ";
    modify_material(m, MaterialTable::Steel, 2, edit);
    EXPECT_FALSE(m.STEEL_MAT[2].HARDENING);

    const struct {
        const char* sh;
        const char* su;
        const char* ratio;
        const char* fy;
        std::string message;
    } refused[] = {
        {"0.02", "", "1.25", "500", "give eps_sh, eps_su and fsu/fy together"},
        {"-0.01", "0.1", "1.3", "500", "Strain hardening: the hardening strain eps_sh must be a positive number"},
        {"0.02", "0.01", "1.3", "500", "the ultimate strain eps_su must be above the hardening strain eps_sh"},
        {"0.02", "0.2", "0.95", "500", "fsu/fy must be at least 1"},
        // Kept values a new strength leaves without a plateau: 5000 / 200000.
        {"0.02", "0.2", "1.25", "5000", "the yield strain fy/Es 0.025000 must lie below the hardening strain eps_sh"},
    };
    // Gives the entry known hardening first, so that the checks in the loop can tell a kept value
    // from a cleared one. The yield stress is still 500 from the edits above.
    m.STEEL_MAT[2].HARDENING = kShapeHardening;
    for (const auto& c : refused) {
        const MaterialEdit bad{"200000", c.fy, "", "0.87", 9, 9, 9, c.sh, c.su, c.ratio};
        try {
            modify_material(m, MaterialTable::Steel, 2, bad);
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const ImpossibleValue& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Hardening and strength change together or not at all: in the last row the refused 5000
        // must not stay either. At 500 the yield strain is 500 / 200000 = 0.0025, well below 0.02,
        // which is why the same hardening passed earlier. All rows share one model, so a value
        // left by one would also disturb the next.
        EXPECT_EQ(m.STEEL_MAT[2].HARDENING, kShapeHardening) << c.message;
        EXPECT_EQ(m.STEEL_MAT[2].FY, 500.0) << c.message;
    }
    EXPECT_THROW(modify_material(m, MaterialTable::Steel, 2,
                                 {"200000", "500", "", "0.87", 0, 0, 0, "0.02", "x", "1.2"}),
                 ConversionError);
    // The 0.02 that converted before the "x" is not kept: the three values never stay half set.
    EXPECT_EQ(m.STEEL_MAT[2].HARDENING, kShapeHardening);
}

// One hardening field by name: an entry on the defaults starts from those
// of its use; "default" returns to them.
TEST(SetMaterialFieldTest, AHardeningFieldStartsFromTheDefaultsOfTheGradesUse) {
    Model m;
    m.USE_REBAR = 0;
    // The USE_ fields count from 0 and the table entries from 1, so 1 here selects entry 2, and
    // USE_REBAR 0 selects entry 1.
    m.USE_STEEL = 1;  // STEEL2 serves the steel shapes only
    set_material_field(m, MaterialTable::Steel, 2, "EPS_SU", "0.18");
    // Only the ultimate strain was given; the other two are filled in from the shape defaults.
    // Entry 1 serves the bars, so the same step below starts from kBarHardening.
    EXPECT_EQ(m.STEEL_MAT[2].HARDENING, (SteelHardening{kShapeHardening.eps_sh, 0.18, kShapeHardening.fsu_ratio}));
    set_material_field(m, MaterialTable::Steel, 1, "FSU_FY", "1.25");
    EXPECT_EQ(m.STEEL_MAT[1].HARDENING, (SteelHardening{kBarHardening.eps_sh, kBarHardening.eps_su, 1.25}));
    // The word clears the whole set, not only the named field: the 0.18 given to EPS_SU goes as
    // well.
    set_material_field(m, MaterialTable::Steel, 2, "EPS_SH", "default");
    EXPECT_FALSE(m.STEEL_MAT[2].HARDENING);
    EXPECT_THROW(set_material_field(m, MaterialTable::Steel, 1, "EPS_SH", "0.5"), ImpossibleValue);
    EXPECT_THROW(set_material_field(m, MaterialTable::CoreConcrete, 1, "EPS_SH", "0.01"), UserError);
    // Neither refusal above touched entry 1: it still has the ratio 1.25 and the bar strains.
    EXPECT_EQ(m.STEEL_MAT[1].HARDENING, (SteelHardening{kBarHardening.eps_sh, kBarHardening.eps_su, 1.25}));
}

}  // namespace
}  // namespace nuv
