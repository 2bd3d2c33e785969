/*
 * Checks the stress-strain laws of concrete and steel at chosen strains, with compression
 * positive. The plain laws are tested first against worked values; the packed form, where a fibre
 * is reduced to a law, a strength and a strain, is then held to the same stresses. The tangent is
 * compared with exact slopes and with differences of the packed stress.
 */
#include "analysis/material_laws.h"

#include <gtest/gtest.h>

#include <tuple>

namespace nuv {
namespace {

TEST(MaterialLawTest, ConcreteParabolaPlateauAndNoTension) {
    struct Case {
        double ee, expected;
    } cases[] = {{0.001, 15.0}, {0.0, 0.0}, {-0.003, 0.0}, {0.002, 20.0}, {0.02, 20.0}, {0.0005, 8.75}};
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a law that left ss unwritten would fail even where
        // the answer is 0.
        double ss = -1.0;
        CONCRETE01(20.0, 0.002, c.ee, ss);
        EXPECT_DOUBLE_EQ(ss, c.expected) << c.ee;
    }
}

TEST(MaterialLawTest, SteelElasticPerfectlyPlastic) {
    // The yield strain is 0.002175. The cases at ±ey expect the product 200000·ey, because
    // rounding may keep it from being exactly 435; the closeness to 435 is checked separately
    // below.
    const double ey = 435.0 / 200000.0;
    struct Case {
        double ee, expected;
    } cases[] = {{0.001, 200.0}, {0.003, 435.0}, {-0.003, -435.0}, {0.0, 0.0}, {ey, 200000.0 * ey},
                 {-ey, -200000.0 * ey}, {1.0, 435.0}};
    for (const auto& c : cases) {
        double ss = 0.0;
        STEEL01(200000.0, 435.0, c.ee, ss);
        EXPECT_DOUBLE_EQ(ss, c.expected) << c.ee;
    }
    double at_yield = 0.0;
    STEEL01(200000.0, 435.0, ey, at_yield);
    EXPECT_NEAR(at_yield, 435.0, 1e-9);
}

TEST(MaterialLawTest, EachFibreKindHasItsLawAndConstants) {
    TFIB f;
    f.FC = 20.0;
    f.EPS_0 = 0.002;
    f.FY1 = 435.0;
    // Kind 0 matches no material: its strength becomes this stress, which is returned at whatever
    // strain is asked, and both its capacities are zero.
    f.STRESS = 7.0;
    struct Case {
        int kind;
        FibreLaw law;
        double strength, strain, compression, tension;
    } cases[] = {
        {kCoreConcrete, FibreLaw::kConcrete, 20.0, 0.002, 20.0, 0.0},
        {kCoverConcrete, FibreLaw::kConcrete, 20.0, 0.002, 20.0, 0.0},
        {kStructuralSteel, FibreLaw::kSteel, 435.0, 435.0 / 200000.0, 435.0, 435.0},
        {kRebar, FibreLaw::kSteel, 435.0, 435.0 / 200000.0, 435.0, 435.0},
        {0, FibreLaw::kKeptStress, 7.0, 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        f.TY = c.kind;
        const FibreLawConstants k = law_constants(f);
        EXPECT_EQ(k.law, c.law) << c.kind;
        EXPECT_DOUBLE_EQ(k.strength, c.strength) << c.kind;
        EXPECT_DOUBLE_EQ(k.strain, c.strain) << c.kind;
        EXPECT_DOUBLE_EQ(compressive_capacity(k), c.compression) << c.kind;
        EXPECT_DOUBLE_EQ(tensile_capacity(k), c.tension) << c.kind;
        // The packed law gives what the plain law gives; a kept stress stays.
        double expected = 7.0;
        // At a strain of 0.001 the expected stress is 15 for concrete, 200 for steel and the
        // untouched 7 for a kept stress.
        if (c.law == FibreLaw::kConcrete) CONCRETE01(20.0, 0.002, 0.001, expected);
        if (c.law == FibreLaw::kSteel) STEEL01(200000.0, 435.0, 0.001, expected);
        EXPECT_DOUBLE_EQ(law_stress(k.law, k.strength, k.strain, 0.001), expected) << c.kind;
    }
}

TEST(MaterialLawTest, TangentIsTheSlopeOfTheStressOnEveryBranch) {
    const double ey = 435.0 / 200000.0;
    struct Case {
        FibreLaw law;
        double strength, strain, eps, expected;
    } cases[] = {
        {FibreLaw::kConcrete, 20.0, 0.002, -0.001, 0.0},     // no tension
        {FibreLaw::kConcrete, 20.0, 0.002, 0.0, 0.0},        // the kink takes the branch of the stress
        {FibreLaw::kConcrete, 20.0, 0.002, 0.0005, 15000.0},  // 2·FC/E0·(1 − r)
        {FibreLaw::kConcrete, 20.0, 0.002, 0.002, 0.0},      // smooth at the peak
        {FibreLaw::kConcrete, 20.0, 0.002, 0.004, 0.0},      // plateau
        {FibreLaw::kSteel, 435.0, ey, 0.001, 200000.0},
        {FibreLaw::kSteel, 435.0, ey, -ey, 200000.0},
        {FibreLaw::kSteel, 435.0, ey, -0.003, 0.0},
        {FibreLaw::kSteel, 435.0, ey, 0.003, 0.0},
        {FibreLaw::kKeptStress, 7.0, 0.0, 0.001, 0.0},
    };
    // At a strain of 0.0005 the concrete slope is 2·20/0.002·(1 − 0.25) = 15000. At exactly -ey
    // steel still counts as elastic.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(law_tangent(c.law, c.strength, c.strain, c.eps), c.expected) << c.eps;
    // Against a central difference of the stress away from the kinks.
    for (double eps : {-0.0015, 0.0003, 0.0011, 0.0019, 0.0025}) {
        for (const auto& [law, strength, strain] : {std::tuple{FibreLaw::kConcrete, 30.0, 0.0022},
                                                    std::tuple{FibreLaw::kSteel, 435.0, ey}}) {
            // The step is far smaller than the distance from the chosen strains to 0, 0.0022 and
            // ±ey, so both samples stay on one branch.
            const double h = 1e-8;
            const double slope =
                (law_stress(law, strength, strain, eps + h) - law_stress(law, strength, strain, eps - h)) / (2 * h);
            EXPECT_NEAR(law_tangent(law, strength, strain, eps), slope, 1e-4 * 200000.0) << eps;
        }
    }
}

}  // namespace
}  // namespace nuv
