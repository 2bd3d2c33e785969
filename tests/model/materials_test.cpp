/*
 * Pins the material tables that a new Model carries and the way GEN_FIB_MAT hands their entries to
 * the fibres. The table tests only read; the fibre tests change entries, give each fibre a type
 * and a material index, run GEN_FIB_MAT and read the results back. Tables and fibres count from 1,
 * so every vector is one longer than its count.
 */
#include "model/materials.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nuv {
namespace {

// Expected values are rounded to the digits shown, and the tolerances below are half of the last
// digit.
struct GradeCase {
    int index;
    const char* name;
    double ec, fc, eps0, epscu;
};

TEST(MaterialLibraryTest, WorkedConcreteValues) {
    const Model m;
    const GradeCase cases[] = {{1, "C20", 15844.13, 8.93, 0.00113, 0.00350},
                               {9, "C60", 25092.96, 26.80, 0.00214, 0.00350},
                               {10, "C65", 25986.51, 29.03, 0.00223, 0.00337},
                               {17, "C100", 31460.78, 44.67, 0.00284, 0.00312}};
    for (const auto& c : cases) {
        const TMAT& t = m.CONC_MAT[c.index];
        EXPECT_EQ(t.NAME, c.name);
        EXPECT_NEAR(t.EC, c.ec, 0.005) << c.name;
        EXPECT_NEAR(t.FC, c.fc, 0.005) << c.name;
        EXPECT_NEAR(t.EPS_0, c.eps0, 0.000005) << c.name;
        EXPECT_NEAR(t.EPS_CU, c.epscu, 0.000005) << c.name;
    }
    // C60 is the last grade with the full 0.0035. Above it the strain falls with the root of the
    // grade's excess over 60: C65 gives 0.0035 - 0.00006 * sqrt(5) = 0.003366.
    EXPECT_EQ(m.CONC_MAT[9].EPS_CU, 0.0035);
    EXPECT_EQ(m.CONC_MAT[10].EPS_CU, 0.0035 - 0.00006 * std::sqrt(5.0));
}

TEST(MaterialLibraryTest, CoverTwinsAndSteelGrades) {
    const Model m;
    for (int j = 1; j <= 17; ++j) {
        const TMAT& core = m.CONC_MAT[j];
        const TMAT& cover = m.COVER_MAT[j];
        EXPECT_EQ(cover.NAME, core.NAME + "_Cover");
        EXPECT_EQ(cover.EC, core.EC);
        EXPECT_EQ(cover.FC, core.FC);
        EXPECT_EQ(cover.EPS_0, core.EPS_0);
        EXPECT_EQ(cover.EPS_CU, core.EPS_CU);
        EXPECT_EQ(core.RV, 245);
        EXPECT_EQ(cover.GV, 200);
    }
    for (int k = 1; k <= 5; ++k) {
        const TMAT& s = m.STEEL_MAT[k];
        EXPECT_EQ(s.NAME, "STEEL" + std::to_string(k));
        EXPECT_EQ(s.ES, 200000.0);
        EXPECT_EQ(s.FY, 500.0);
        EXPECT_EQ(s.FY1, 435.0);
        EXPECT_EQ(s.RF, 0.87);
        EXPECT_EQ((std::array{s.RV, s.GV, s.BV}), (std::array{0, 255, 255}));
    }
}

TEST(GenFibMatTest, CopiesEachFibresOwnEntryAndResetsControlStrains) {
    Model m;
    m.STEEL_MAT[2].ES = 150000.0;
    m.STEEL_MAT[2].FY = 460.0;
    m.STEEL_MAT[2].RF = 0.9;
    m.CONC_MAT[3].FC = 21.5;
    m.FIB.resize(5);
    m.NFIB = 4;
    m.FIB[1].TY = kCoreConcrete;
    m.FIB[1].MAT = 3;
    m.FIB[2].TY = kCoverConcrete;
    m.FIB[2].MAT = 17;
    m.FIB[3].TY = kStructuralSteel;
    m.FIB[3].MAT = 2;
    m.FIB[4].TY = kRebar;
    m.FIB[4].MAT = 1;
    m.CFIB.resize(3);
    m.NCFIB = 2;
    m.CFIB[1].EPS = 0.004;
    m.CFIB[2].EPS = -0.002;

    GEN_FIB_MAT(m);

    EXPECT_EQ(m.FIB[1].FC, 21.5);
    EXPECT_EQ(m.FIB[1].E, m.CONC_MAT[3].EC);
    EXPECT_EQ(m.FIB[1].EPS_0, m.CONC_MAT[3].EPS_0);
    EXPECT_EQ(m.FIB[2].FC, m.COVER_MAT[17].FC);
    // Steel fibres get 205000 whatever ES says: entry 2 holds 150000 here, and the bar's entry 1
    // holds 200000.
    EXPECT_EQ(m.FIB[3].E, 205000.0);
    // FY1 is worked out again as FY * RF, 460 * 0.9 = 414, and written to the table entry as well
    // as to the fibre.
    EXPECT_DOUBLE_EQ(m.FIB[3].FY1, 414.0);
    EXPECT_DOUBLE_EQ(m.STEEL_MAT[2].FY1, 414.0);
    EXPECT_EQ(m.FIB[4].E, 205000.0);
    EXPECT_DOUBLE_EQ(m.FIB[4].FY1, 435.0);
    EXPECT_EQ(m.CFIB[1].EPS, 0.0);
    EXPECT_EQ(m.CFIB[2].EPS, 0.0);
}

TEST(GenFibMatTest, FibreOutsideAShortenedTableKeepsItsConstants) {
    Model m;
    m.FIB.resize(2);
    m.NFIB = 1;
    m.FIB[1].TY = kCoreConcrete;
    m.FIB[1].MAT = 9;
    m.FIB[1].FC = 7.0;
    // Only entries 1 to 5 remain, so index 9 points past the table and the fibre must keep the 7.0
    // it had.
    m.NCONCMAT = 5;
    m.CONC_MAT.resize(6);
    GEN_FIB_MAT(m);
    EXPECT_EQ(m.FIB[1].FC, 7.0);
}

}  // namespace
}  // namespace nuv
