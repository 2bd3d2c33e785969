/*
 * Checks the moment-curvature run, which raises the extreme compressive strain in equal steps and
 * finds at each the moment and curvature that go with a fixed axial force. The tests follow the
 * recorded strains, moments and curvatures, then read the model's fibres, which keep the state of
 * the last step. Steps without a solution are expected by number in the unconverged list, while
 * unusable input is expected to throw. The last test calls the underlying solve for a given strain
 * directly.
 */
#include "analysis/moment_curvature.h"

#include <gtest/gtest.h>

#include <cmath>

#include "commands/mesh_size_input.h"
#include "reports/curve_text.h"
#include "analysis/load_fraction.h"
#include "builders/typical_section.h"
#include "fibre_fixtures.h"
#include "mesh/mesh_section.h"
#include "plain_reference.h"

namespace nuv {
namespace {

Model default_column() {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("100"), quiet);
    return m;
}

TEST(FibZoneTest, ExtentsOfTheControlPoints) {
    Model m = test::small_column();
    // The extra point lies 50 mm beyond the edge at Y = 300 and inside the width, so only the Y
    // extent grows, from 600 to 650.
    test::add_control_point(m, 30, 350);
    const FibZone z = GET_FIB_ZONE(m);
    EXPECT_EQ(z.ZONE_X, 400.0);
    EXPECT_EQ(z.ZONE_Y, 650.0);
    EXPECT_THROW(GET_FIB_ZONE(Model{}), AnalysisRefused);
}

TEST(MomentCurvatureTest, DefaultRunStepsTheExtremeStrainAndCurvature) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    const MPhiSettings settings;  // about X, positive, 1000 kN, 0.0035, 20 steps
    const MPhiCurve c = run_m_phi_analysis(m, ws, settings, msgs);
    EXPECT_TRUE(msgs.texts.empty());
    ASSERT_EQ(c.MPHI_M.size(), 21u);
    ASSERT_EQ(c.MPHI_PHI.size(), 21u);
    EXPECT_EQ(c.MPHI_M[0], 0.0);
    EXPECT_EQ(c.MPHI_PHI[0], 0.0);
    // The text has one line more than the curve has points: 22 for 21 here, and 2 for a lone
    // origin.
    EXPECT_EQ(GEN_M_fai_CURVE_TEXT(c).size(), 22u);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_GE(c.MPHI_M[i], 0.0) << i;
        // A step that carries a moment iterates to a plane at its strain; the
        // first step cannot even carry the axial force and stays uniform.
        if (c.MPHI_M[i] > 1.0) {
            EXPECT_NEAR(c.step_eps_max[i], 0.000175 * i, 1e-3 * 0.000175 * i) << i;
        }
        // Curvature is the strain difference over the 600 mm depth, times 1000 to make it per
        // metre: strains of 0.0035 and -0.0025 would give 0.01.
        EXPECT_DOUBLE_EQ(c.MPHI_PHI[i], (c.step_eps_max[i] - c.step_eps_min[i]) * 1000.0 / 600.0) << i;
    }
    // Past the first steps the section bends; the moment grows with the strain.
    EXPECT_GT(c.MPHI_M[20], c.MPHI_M[5]);
    // Step 2 already carries a moment, so the condition in the loop does not skip its strain
    // check.
    EXPECT_GT(c.MPHI_M[2], 1.0);
    // The fibres keep the last step's plane, scaled to 0.0035 at the top.
    const double top = m.FIB[m.NFIB].EPS + (300.0 - 230.0) * (m.FIB[m.NFIB].EPS - m.FIB[m.NFIB - 1].EPS) / 460.0;
    // The last two fibres are 460 mm apart in Y, the last at 230, so adding 70/460 of their strain
    // difference extends the plane to the edge at 300.
    EXPECT_NEAR(top, 0.0035, 1e-12);
}

TEST(MomentCurvatureTest, NegativeMomentsOnASymmetricSectionHaveTheSameMagnitudes) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    MPhiSettings settings;
    settings.axis = MPhiAxis::kAboutY;
    settings.steps = 8;
    const MPhiCurve positive = run_m_phi_analysis(m, ws, settings, msgs);
    settings.negative = true;
    const MPhiCurve negative = run_m_phi_analysis(m, ws, settings, msgs);
    // The sign of the moment shows only in the direction angle; MPHI_M holds magnitudes in both
    // runs.
    EXPECT_EQ(negative.direction_angle, -90.0);
    for (int i = 0; i <= 8; ++i) {
        EXPECT_GE(negative.MPHI_M[i], 0.0);
        // The tolerance is taken from the last step, because a share of the tiny moments of early
        // steps would be too strict.
        EXPECT_NEAR(negative.MPHI_M[i], positive.MPHI_M[i], 1e-6 * positive.MPHI_M[8]) << i;
        EXPECT_NEAR(negative.MPHI_PHI[i], positive.MPHI_PHI[i], 1e-6 * positive.MPHI_PHI[8]) << i;
    }
}

TEST(MomentCurvatureTest, NoStepsGivesTheOriginAndBadInputIsRefused) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    MPhiSettings settings;
    // Zero steps is valid and leaves just the origin; a negative count is refused.
    settings.steps = 0;
    const MPhiCurve origin = run_m_phi_analysis(m, ws, settings, msgs);
    EXPECT_EQ(origin.MPHI_M.size(), 1u);
    EXPECT_EQ(GEN_M_fai_CURVE_TEXT(origin).size(), 2u);

    settings.steps = -1;
    EXPECT_THROW(run_m_phi_analysis(m, ws, settings, msgs), AnalysisRefused);
    settings.steps = 5;
    Model no_points = m;
    // The fibres stay, so this refusal comes from the missing control points alone, whereas the
    // empty model below has neither.
    no_points.NCFIB = 0;
    EXPECT_THROW(run_m_phi_analysis(no_points, ws, settings, msgs), AnalysisRefused);
    Model empty;
    EXPECT_THROW(run_m_phi_analysis(empty, ws, settings, msgs), AnalysisRefused);
    EXPECT_TRUE(msgs.texts.empty());
}

TEST(MomentCurvatureTest, EveryStepCarriesTheAxialForceAtItsStrain) {
    struct Case {
        Model model;
        double axial;
    } cases[] = {{test::small_column(), 500.0}, {default_column(), -2000.0}};
    // Taken by reference, because the run writes its last state on the fibres of c.model and the
    // resultant check reads it from there.
    for (Case& c : cases) {
        AnalysisWorkingSet ws;
        RecordingMessages msgs;
        MPhiSettings settings;
        settings.axial_force = c.axial;
        const MPhiCurve curve = run_m_phi_analysis(c.model, ws, settings, msgs);
        EXPECT_TRUE(curve.unconverged.empty()) << c.axial;
        for (int i = 1; i <= settings.steps; ++i) {
            EXPECT_GT(curve.MPHI_M[i], 1.0) << c.axial << " step " << i;
            EXPECT_NEAR(curve.step_eps_max[i], 0.000175 * i, 1e-12) << c.axial << " step " << i;
            // Step 1 is compared with the origin, so the curvature must rise strictly from zero.
            EXPECT_GT(curve.MPHI_PHI[i], curve.MPHI_PHI[i - 1]) << c.axial << " step " << i;
        }
        // The last step's state carries the axial force asked.
        EXPECT_NEAR(test::fibre_resultants(c.model)[1], 1000.0 * c.axial, 10.0) << c.axial;
    }
    // A state that does not exist, and solves cut short, are named.
    Model m = test::small_column();
    RecordingMessages msgs;
    AnalysisWorkingSet ws;
    MPhiSettings heavy;
    heavy.axial_force = 1000.0;  // more than the section carries at 0.000175 throughout
    EXPECT_EQ(run_m_phi_analysis(m, ws, heavy, msgs).unconverged, std::vector<int>{1});
    AnalysisWorkingSet capped;
    capped.fast_passes = {1, 1, 0};
    // With the passes capped, each of the 20 steps is named; the origin is not solved and does not
    // count.
    EXPECT_EQ(run_m_phi_analysis(m, capped, MPhiSettings{}, msgs).unconverged.size(), 20u);
}

TEST(MomentCurvatureTest, TensionOnlyPlaneIsScaledByItsMostStretchedPoint) {
    // Pure tension: no control point is ever compressed.
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    // The strain limit is given as a positive 0.003, yet the plane ends at -0.003 throughout,
    // since the scaling falls back on the stretched side.
    const Type2Result r = CALC_LOAD_FRACTION_type2(m, ws, -100.0, 0.0, 0.0, 0.003, msgs);
    EXPECT_TRUE(msgs.texts.empty());
    // Concrete carries no tension and 0.003 is past the yield strain of the bars, so the capacity
    // is 4·490.87·435 N, about 854 kN, or 8.54 times the load.
    EXPECT_NEAR(r.LOAD_FRACTION * 100.0, 4 * M_PI * 25 * 25 / 4 * 435.0 / 1000.0, 1e-6);
    for (int i = 1; i <= m.NFIB; ++i) EXPECT_NEAR(m.FIB[i].EPS, -0.003, 1e-12);
}

}  // namespace
}  // namespace nuv
