/*
 * Checks the commands that take analysis inputs as typed text and turn them into runs or settings.
 * The first test changes a material, stamps the mesh as current, runs the P-M command and reads
 * the effect in the fibres and the curve. The second shows which texts convert and which raise
 * ConversionError.
 */
#include "commands/analysis_inputs.h"

#include <gtest/gtest.h>

#include "analysis/load_fraction.h"
#include "common/parse.h"
#include "analysis/fibre_fixtures.h"
#include "model/mesh_revision.h"

namespace nuv {
namespace {

TEST(AnalysisInputsTest, PmCommandRefreshesMaterialsAndSetsTheSectionKind) {
    Model m = test::steel_i_section();
    m.PM_STEPS = 4;
    // Starts from a kind other than the expected 2, so the check below shows that the command sets
    // it.
    m.SEC_KIND = 0;
    m.STEEL_MAT[1].FY = 460.0;
    m.STEEL_MAT[1].RF = 0.9;
    stamp_mesh(m, m);  // as "Modify" leaves a current mesh
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    const PmCurve c = run_pm_analysis_command(m, ws, PmDirection::kMxx, "not used", msgs);
    EXPECT_EQ(m.SEC_KIND, 2);
    // 460 x 0.9 = 414: the new material values reach the fibres when the command runs, without
    // meshing again.
    EXPECT_DOUBLE_EQ(m.FIB[1].FY1, 414.0);
    EXPECT_DOUBLE_EQ(c.P_MAX, -c.P_MIN);
    // Two flanges of 300 x 20 and a web of 12 x 360 make 16320 mm²; times 414 MPa and divided by
    // 1000 that is 6756.48 kN.
    EXPECT_NEAR(c.P_MAX, (2 * 300 * 20 + 12 * 360) * 414.0 / 1000.0, 1e-6);

    // "M with Angle" 90 bends like "Myy".
    const PmCurve angle = run_pm_analysis_command(m, ws, PmDirection::kWithAngle, " 90 ", msgs);
    const PmCurve myy = run_pm_analysis_command(m, ws, PmDirection::kMyy, "", msgs);
    EXPECT_EQ(angle.PM_M, myy.PM_M);
    EXPECT_TRUE(msgs.texts.empty());

    // A bad angle stops after the materials were refreshed.
    m.STEEL_MAT[1].RF = 1.0;
    stamp_mesh(m, m);
    EXPECT_THROW(run_pm_analysis_command(m, ws, PmDirection::kWithAngle, "abc", msgs), ConversionError);
    // 460 x 1.0. Had the angle been converted first, the value would still be 414.
    EXPECT_DOUBLE_EQ(m.FIB[1].FY1, 460.0);
}

TEST(AnalysisInputsTest, TypedInputsAreConvertedBeforeAnySolve) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    // The whole text must be a number: "1e3" followed by a stray letter is refused and not cut
    // short.
    EXPECT_THROW(run_mm_analysis_command(m, ws, "1e3x", msgs), ConversionError);
    EXPECT_EQ(run_mm_analysis_command(m, ws, "500", msgs).MM_MX.size(), 25u);

    const MPhiSettings s = read_m_phi_settings(MPhiAxis::kAboutY, true, "1000", "0.0035", "20");
    EXPECT_EQ(s.steps, 20);
    EXPECT_EQ(s.axial_force, 1000.0);
    EXPECT_EQ(s.max_strain, 0.0035);
    EXPECT_TRUE(s.negative);
    // The step count is read as an integer, so "2.5" is refused and not rounded.
    EXPECT_THROW(read_m_phi_settings(MPhiAxis::kAboutX, false, "1000", "0.0035", "2.5"), ConversionError);
    EXPECT_THROW(read_m_phi_settings(MPhiAxis::kAboutX, false, "1000", "x", "20"), ConversionError);

    const CheckMinima minima = read_check_minima("1000", " 0 ", "12.5");
    EXPECT_EQ(minima.K_P, 1000.0);
    EXPECT_EQ(minima.K_MX, 0.0);
    EXPECT_EQ(minima.K_MY, 12.5);
    EXPECT_THROW(read_check_minima("1000", "x", "0"), ConversionError);
}

}  // namespace
}  // namespace nuv
