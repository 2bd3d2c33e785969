#include "analysis/confined_laws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/mander_confinement.h"
#include "confined_columns.h"

namespace nuv {
namespace {

// f'cc, εcc and εcu worked by hand from the paper's equations (equal
// lateral pressures: f'cc = f'co(−1.254 + 2.254√(1 + 7.94 f'l/f'co) −
// 2 f'l/f'co)) with εsu 0.10:
//  spirals: ds = 730 + 25 + 12 = 767, ρs = 4·113.10/(767·75) = 0.007864,
//    ρcc = 12·625/767² = 0.01275, ke = (1 − 63/1534)/(1 − ρcc) = 0.9713,
//    f'l = ½·ke·ρs·500 = 1.9097 MPa;
//  hoops: bc = dc = 520 + 25 + 10 = 555, w' = 520/3 − 25 = 148.33 twelve
//    times, ρx = ρy = 4·78.54/(100·555) = 0.005661, ρcc = 0.01912,
//    ke = (1 − Σw'²/(6·555²))(1 − 90/1110)²/(1 − ρcc) = 0.7379,
//    f'lx = f'ly = ke·ρx·500 = 2.0884 MPa.
TEST(ConfinedLawsTest, ConfinementOfTheTwoColumnsMatchesTheHandValues) {
    const struct {
        const char* name;
        Model m;
        double ke, fcc, eps_cc, eps_cu;
    } columns[] = {
        {"spirals", test::spiral_column("100"), 0.97131, 43.617, 0.0056304, 0.016621},
        {"hoops", test::hooped_column("100"), 0.73789, 44.568, 0.0059274, 0.021781},
    };
    for (const auto& col : columns) {
        const double fco = specified_cylinder_strength(col.m.CONC_MAT[test::kC40 + 1].FC);
        EXPECT_NEAR(fco, 32.0, 1e-9) << col.name;
        const Confinement c = mander_confinement(col.m.TRANSVERSE, confined_core(col.m), fco, 500.0, 0.10);
        EXPECT_NEAR(c.ke, col.ke, 0.005 * col.ke) << col.name;
        EXPECT_NEAR(c.fcc, col.fcc, 0.005 * col.fcc) << col.name;
        EXPECT_NEAR(c.eps_cc, col.eps_cc, 0.005 * col.eps_cc) << col.name;
        EXPECT_NEAR(c.eps_cu, col.eps_cu, 0.005 * col.eps_cu) << col.name;
    }
}

TEST(ConfinedLawsTest, TheFailureSurfaceGivesTheEqualPressureCurveAndRanksUnequalOnes) {
    for (const double x : {0.01, 0.05, 0.1, 0.2, 0.3}) {
        const double closed = -1.254 + 2.254 * std::sqrt(1.0 + 7.94 * x) - 2.0 * x;
        EXPECT_NEAR(confined_strength_ratio(x, x), closed, 2e-4 * closed) << x;
    }
    EXPECT_EQ(confined_strength_ratio(0.0, 0.0), 1.0);
    const double unequal = confined_strength_ratio(0.05, 0.15);
    EXPECT_EQ(unequal, confined_strength_ratio(0.15, 0.05));
    EXPECT_GT(unequal, confined_strength_ratio(0.05, 0.05));
    EXPECT_LT(unequal, confined_strength_ratio(0.15, 0.15));
}

TEST(ConfinedLawsTest, ConcreteCurvesPeakSpallAndCarryNoTension) {
    const ConcreteLaw core = confined_concrete(32.0, 43.617, 0.0056304);
    const ConcreteLaw cover = unconfined_concrete(32.0, 0.005);
    // r = Ec / (Ec − f'cc/εcc) with Ec = 5000√32.
    EXPECT_NEAR(core.r, 28284.27 / (28284.27 - 43.617 / 0.0056304), 1e-3);
    EXPECT_NEAR(concrete_stress(core, 0.0056304), 43.617, 1e-9);
    EXPECT_NEAR(concrete_tangent(core, 0.0056304), 0.0, 1e-6);
    EXPECT_NEAR(concrete_tangent(core, 1e-9), 28284.27, 1.0);
    const double at_2eco = concrete_stress(cover, 0.004);
    const struct {
        const ConcreteLaw* law;
        double eps, stress;
    } cases[] = {
        {&core, -0.001, 0.0},
        {&cover, 0.002, 32.0},
        {&cover, 0.0045, at_2eco / 2.0},
        {&cover, 0.005, 0.0},
        {&cover, 0.02, 0.0},
        {&cover, -0.001, 0.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(concrete_stress(*c.law, c.eps), c.stress, 1e-9) << c.eps;
    EXPECT_LT(at_2eco, 32.0);
    EXPECT_GT(at_2eco, 0.0);
}

TEST(ConfinedLawsTest, SteelYieldsAndHardensAlikeBothWaysAndFracturesInTension) {
    const SteelLaw s = *steel_law(200000.0, 500.0, 1.1, kBarHardening);  // fy 550, fsu 742.5, εsh 0.008, εsu 0.10
    const struct {
        double eps, stress;
    } cases[] = {
        {0.001, 200.0},   {0.00275, 550.0},  {0.005, 550.0},  {0.008, 550.0},
        {0.054, 742.5 - 192.5 / 4.0},       {0.10, 742.5},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(steel_law_stress(s, c.eps), c.stress, 1e-9) << c.eps;
        EXPECT_NEAR(steel_law_stress(s, -c.eps), -c.stress, 1e-9) << c.eps;
    }
    // Past εsu a bar fractures in tension; in compression it holds fsu.
    EXPECT_EQ(steel_law_stress(s, -0.1001), 0.0);
    EXPECT_EQ(steel_law_stress(s, 0.1001), 742.5);
    // A yield strain past the hardening strain leaves no plateau: refused.
    EXPECT_FALSE(steel_law(200000.0, 500.0, 1.0, {0.002, 0.10, 1.35}));
}

}  // namespace
}  // namespace nuv
