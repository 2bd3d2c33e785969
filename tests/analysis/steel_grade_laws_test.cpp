// Each steel grade runs on its own hardening under the confined laws, with
// the run's overrides over every grade.

#include <gtest/gtest.h>

#include "analysis/confined_section.h"
#include "analysis/failure_curve.h"
#include "analysis/load_fraction.h"
#include "confined_columns.h"
#include "fibre_fixtures.h"

namespace nuv {
namespace {

// The small column with bars on STEEL1, a steel core on STEEL2 (values of
// its own) and a second one on STEEL3 (none).
Model column_with_two_shape_grades() {
    Model m = test::small_column();
    m.STEEL_MAT[2].HARDENING = SteelHardening{0.02, 0.2, 1.2};
    test::add_grid(m, 60, 60, 2, 2, kStructuralSteel, 2, 0, 100);
    test::add_grid(m, 60, 60, 2, 2, kStructuralSteel, 3, 0, -100);
    GEN_FIB_MAT(m);
    return m;
}

const LawGroup& group_of(const ConfinedSection& s, int ty, int mat) {
    for (const LawGroup& g : s.groups)
        if (g.TY == ty && g.MAT == mat) return g;
    throw std::logic_error("no such group");
}

TEST(SteelGradeLawsTest, EachGradeHardensOnItsOwnValuesOrTheDefaultsOfItsUse) {
    const Model m = column_with_two_shape_grades();
    const ConfinedSection s = pack_confined_section(m, {}, {});
    // Strains half-way along each hardening branch: fsu − (fsu − fy)/4.
    const struct {
        int ty, mat;
        SteelHardening expected;
        double eps, stress;
    } cases[] = {
        {kRebar, 1, kBarHardening, 0.054, 675.0 - 175.0 / 4.0},
        {kStructuralSteel, 2, {0.02, 0.2, 1.2}, 0.11, 600.0 - 100.0 / 4.0},
        {kStructuralSteel, 3, kShapeHardening, 0.0825, 650.0 - 150.0 / 4.0},
    };
    for (const auto& c : cases) {
        const LawGroup& g = group_of(s, c.ty, c.mat);
        EXPECT_EQ(g.steel.eps_sh, c.expected.eps_sh) << c.mat;
        EXPECT_EQ(g.steel.eps_su, c.expected.eps_su) << c.mat;
        EXPECT_DOUBLE_EQ(g.steel.fsu, 500.0 * c.expected.fsu_ratio) << c.mat;
        EXPECT_NEAR(group_stress(g, c.eps), c.stress, 1e-9) << c.mat;
        EXPECT_NEAR(group_stress(g, -c.eps), -c.stress, 1e-9) << c.mat;
    }
    ASSERT_EQ(s.steel_laws.size(), 3u);
    EXPECT_EQ(s.steel_laws[1].grade, "STEEL2");
    EXPECT_EQ(s.steel_laws[1].use, SteelUse::kShapes);
    EXPECT_EQ(s.steel_laws[1].law.eps_su, 0.2);
}

TEST(SteelGradeLawsTest, TheRunsOverridesApplyToEveryGrade) {
    const Model m = column_with_two_shape_grades();
    ConfinedLawOptions o;
    o.hardening_strain = 0.01;
    o.ultimate_strain = 0.3;
    const ConfinedSection s = pack_confined_section(m, o, {});
    for (const int mat : {2, 3}) {
        const LawGroup& g = group_of(s, kStructuralSteel, mat);
        EXPECT_EQ(g.steel.eps_sh, 0.01);
        EXPECT_EQ(g.steel.eps_su, 0.3);
    }
    EXPECT_DOUBLE_EQ(group_of(s, kStructuralSteel, 2).steel.fsu, 600.0);  // the grade's own fsu/fy stays
    EXPECT_DOUBLE_EQ(group_of(s, kRebar, 1).steel.fsu, 675.0);

    // An override the grade's other values cannot take names the grade.
    ConfinedLawOptions past_the_grade;
    past_the_grade.hardening_strain = 0.15;  // above the bars' eps_su 0.10
    try {
        pack_confined_section(m, past_the_grade, {});
        ADD_FAILURE() << "packed";
    } catch (const AnalysisRefused& e) {
        EXPECT_NE(std::string(e.what()).find("Steel STEEL1 (bars): the ultimate strain eps_su must be above"),
                  std::string::npos)
            << e.what();
    }
}

// The hoops are of the rebar grade: εcu − 0.004 grows with its εsu.
TEST(SteelGradeLawsTest, TheTransverseSteelTakesTheRebarGradesUltimateStrain) {
    Model m = test::hooped_column("100");
    const FailureCurveSettings settings;
    const double base = pack_confined_section(m, settings.laws, {}).confinement.eps_cu - 0.004;
    m.STEEL_MAT[m.USE_REBAR + 1].HARDENING = SteelHardening{0.008, 0.12, 1.35};
    EXPECT_NEAR(pack_confined_section(m, settings.laws, {}).confinement.eps_cu - 0.004, 1.2 * base, 1e-12);
}

}  // namespace
}  // namespace nuv
