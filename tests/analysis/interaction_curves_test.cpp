/*
 * Checks the two interaction curves of a fibre section, axial force against moment and MX against
 * MY, by point order, symmetry, refusals and agreement with separate load-fraction solves. The
 * fixture computes two axial-moment curves once and its tests read the stored results, while the
 * other tests build their own models. A point counts as lying on the surface when solving for it
 * as a load gives a fraction of 1. Axial-moment points are numbered from 1 with slot 0 unused;
 * moment-moment points are numbered from 0.
 */
#include "analysis/interaction_curves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/load_fraction.h"
#include "fibre_fixtures.h"
#include "plain_reference.h"

namespace nuv {
namespace {

class PmCurveTest : public ::testing::Test {
protected:
    // Runs once for the suite, so the tests share the curves instead of repeating their solves.
    // Both runs use one working set and one message list, so messages_ counts the messages of the
    // two together.
    static void SetUpTestSuite() {
        model_ = new Model(test::small_column());
        RecordingMessages msgs;
        AnalysisWorkingSet ws;
        mxx_ = new PmCurve(RUN_PM_CURVE_ANALYSIS(*model_, ws, pm_run_angle(PmDirection::kMxx, 45), msgs));
        myy_ = new PmCurve(RUN_PM_CURVE_ANALYSIS(*model_, ws, pm_run_angle(PmDirection::kMyy, 45), msgs));
        messages_ = msgs.texts.size();
    }
    static void TearDownTestSuite() {
        delete model_;
        delete mxx_;
        delete myy_;
    }
    static Model* model_;
    static PmCurve* mxx_;
    static PmCurve* myy_;
    static size_t messages_;
};
Model* PmCurveTest::model_ = nullptr;
PmCurve* PmCurveTest::mxx_ = nullptr;
PmCurve* PmCurveTest::myy_ = nullptr;
size_t PmCurveTest::messages_ = 0;

TEST_F(PmCurveTest, PointCountOrderAndPureCompression) {
    const PmCurve& c = *mxx_;
    EXPECT_EQ(messages_, 0u);
    ASSERT_EQ(c.PM_P.size(), 63u);
    // A curve of n steps has 2n + 2 points: 30 steps give 62, and the unused slot 0 makes the
    // arrays 63 long.
    EXPECT_EQ(c.point_count(), 62);
    EXPECT_EQ(c.PM_P[0], 0.0);
    // Tension end: every bar yielded in tension, no moment on this doubly
    // symmetric section.
    EXPECT_DOUBLE_EQ(c.PM_P[1], c.P_MIN);
    EXPECT_NEAR(c.PM_M[1], 0.0, 1e-9);
    EXPECT_TRUE(c.unconverged.empty());
    // Pure compression twice: the squash load of every fibre, cover included.
    double squash = 0.0;
    // Fibres are numbered from 1. Strength times area is in N, and the division by 1000 brings it
    // to the kN of PM_P.
    for (int i = 1; i <= model_->NFIB; ++i) {
        const TFIB& f = model_->FIB[i];
        squash += (f.TY == kRebar ? f.FY1 : f.FC) * f.AREA / 1000.0;
    }
    EXPECT_GT(squash, c.P_MAX);  // P_MAX leaves the cover out
    for (int i : {31, 32}) {
        EXPECT_NEAR(c.PM_P[i], squash, 1e-9 * squash) << i;
        EXPECT_NEAR(c.PM_MX[i], 0.0, 1e-9) << i;
        EXPECT_NEAR(c.PM_MY[i], 0.0, 1e-9) << i;
    }
    EXPECT_EQ(c.PM_P[31], c.PM_P[32]);
    // The moment is practically zero at both compression points, and comparisons treat -0.0 and
    // 0.0 as equal, so only the sign bit shows which half each point belongs to.
    EXPECT_FALSE(std::signbit(c.PM_M[31]));
    EXPECT_TRUE(std::signbit(c.PM_M[32]));
    // First half positive moments, second half negative; point 62 repeats point 1.
    for (int i = 1; i <= 31; ++i) EXPECT_GE(c.PM_M[i], 0.0) << i;
    for (int i = 32; i <= 61; ++i) EXPECT_LE(c.PM_M[i], 0.0) << i;
    EXPECT_EQ(c.PM_P[62], c.PM_P[1]);
    EXPECT_EQ(c.PM_MX[62], c.PM_MX[1]);
    EXPECT_EQ(c.PM_MY[62], c.PM_MY[1]);
    EXPECT_EQ(c.PM_M[62], c.PM_M[1]);
}

TEST_F(PmCurveTest, DoublySymmetricSectionGivesMirrorHalves) {
    for (const PmCurve* c : {mxx_, myy_}) {
        const int n = c->steps();
        ASSERT_EQ(n, 30);
        double scale = 0.0;
        for (int i = 1; i <= 62; ++i) scale = std::max(scale, std::fabs(c->PM_M[i]));
        // The index pairs walk outwards from pure compression: with n = 30, k = 1 compares point
        // 32 with 31 and k = 30 compares 61 with 2.
        for (int k = 1; k <= n; ++k) {
            EXPECT_NEAR(c->PM_P[n + 1 + k], c->PM_P[n + 2 - k], 1e-6 * c->P_MAX) << k;
            EXPECT_NEAR(c->PM_M[n + 1 + k], -c->PM_M[n + 2 - k], 1e-6 * scale) << k;
        }
    }
}

TEST_F(PmCurveTest, EveryPointIsOnTheSurface) {
    // Each point is a load the plain iteration, run to convergence,
    // scales by 1.
    AnalysisWorkingSet ws;
    for (const PmCurve* c : {mxx_, myy_})
        for (int i = 1; i <= c->point_count(); ++i)
            EXPECT_NEAR(test::converged_plain(*model_, ws, c->PM_P[i], c->PM_MX[i], c->PM_MY[i]).LAMDA, 1.0, 5e-4)
                << i;
}

TEST_F(PmCurveTest, DirectionsBendAboutTheirOwnAxis) {
    // The entered angle counts only with kWithAngle: 12 with kMxx gives the same run as 0, so the
    // 45 passed by the fixture turns neither curve.
    EXPECT_EQ(pm_run_angle(PmDirection::kMyy, 0), pm_run_angle(PmDirection::kWithAngle, 90));
    EXPECT_EQ(pm_run_angle(PmDirection::kMxx, 12), pm_run_angle(PmDirection::kWithAngle, 0));
    double mx_peak = 0.0, my_peak = 0.0;
    for (int i = 1; i <= 62; ++i) {
        // "Mxx" (θ = 0) is pure MY, "Myy" (θ = −90) pure MX.
        EXPECT_NEAR(mxx_->PM_MX[i], 0.0, 1e-6) << i;
        EXPECT_NEAR(myy_->PM_MY[i], 0.0, 1e-6) << i;
        my_peak = std::max(my_peak, std::fabs(mxx_->PM_MY[i]));
        mx_peak = std::max(mx_peak, std::fabs(myy_->PM_MX[i]));
    }
    // The section is 600 deep in Y and 400 wide in X.
    EXPECT_GT(my_peak, 1.3 * mx_peak);
}

TEST(MmCurveTest, PointCountClosureAndSymmetry) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    const MmCurve c = RUN_MM_CURVE_ANALYSIS(m, ws, 1000.0, msgs);
    // 24 steps of 15 degrees plus a closing point that repeats the first: index 6 is 90 degrees,
    // 12 is 180 and 18 is 270.
    ASSERT_EQ(c.MM_MX.size(), 25u);
    EXPECT_TRUE(msgs.texts.empty());
    EXPECT_NEAR(c.MM_MX[24], c.MM_MX[0], 1e-6);
    EXPECT_NEAR(c.MM_MY[24], c.MM_MY[0], 1e-6);
    EXPECT_GT(c.MM_MY[0], 0.0);    // θ = 0: pure MY
    EXPECT_GT(c.MM_MX[6], 0.0);    // θ = 90: pure MX
    EXPECT_NEAR(c.MM_MY[12], -c.MM_MY[0], 0.02 * c.MM_MY[0]);
    EXPECT_NEAR(c.MM_MX[18], -c.MM_MX[6], 0.02 * c.MM_MX[6]);
}

TEST(MmCurveTest, PointsSitOnTheSurfaceAtTheAxialForce) {
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    // The bars yield in tension at 4·π·25²/4·435 N, about 854 kN, so -800 lies close to the
    // tension end of the range.
    for (double axial : {-800.0, -500.0, 1000.0, 3000.0}) {
        const MmCurve c = RUN_MM_CURVE_ANALYSIS(m, ws, axial, msgs);
        EXPECT_TRUE(c.unconverged.empty()) << axial;
        // Every third point is solved again, one per 45 degrees, closing point included.
        for (int i = 0; i < static_cast<int>(c.MM_MX.size()); i += 3)
            EXPECT_NEAR(CALC_LOAD_FRACTION_TYPE1(m, ws, c.MM_P[i], c.MM_MX[i], c.MM_MY[i], 0, 0, 0, msgs), 1.0, 1e-6)
                << axial << i;
    }
    // Beyond the squash load no point exists: the search says so for each.
    EXPECT_EQ(RUN_MM_CURVE_ANALYSIS(m, ws, 6000.0, msgs).unconverged.size(), 25u);
}

TEST(CurveConvergenceTest, CurvesNameThePointsWhoseSolveDidNotConverge) {
    Model m = test::small_column();
    // Four steps give ten points: 1 and 10 are the tension ends, 5 and 6 pure compression.
    m.PM_STEPS = 4;
    m.MM_STEPS = 4;
    RecordingMessages msgs;
    AnalysisWorkingSet capped;
    capped.fast_passes = {1, 1, 0};
    // The tension ends are exact; every ray point is cut short.
    EXPECT_EQ(RUN_PM_CURVE_ANALYSIS(m, capped, 0.0, msgs).unconverged, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(RUN_MM_CURVE_ANALYSIS(m, capped, 1000.0, msgs).unconverged.empty());
    // The plain end-point search creeps towards the corner of the
    // tension end and never reaches its tolerance.
    AnalysisWorkingSet plain;
    plain.solver = SolverKind::kPlain;
    const std::vector<int> plain_points = RUN_PM_CURVE_ANALYSIS(m, plain, 0.0, msgs).unconverged;
    // Only the first and last entries are checked: with this solver the tension ends themselves
    // are reported, unlike in the capped run above.
    EXPECT_EQ(plain_points.front(), 1);
    EXPECT_EQ(plain_points.back(), 10);
}

TEST(CurveRefusalTest, NoFibresOrTooFewStepsAreRefusedWithoutSolving) {
    Model empty;
    Model few = test::small_column();
    few.PM_STEPS = 1;
    few.MM_STEPS = 0;
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    EXPECT_THROW(RUN_PM_CURVE_ANALYSIS(empty, ws, 0, msgs), AnalysisRefused);
    EXPECT_THROW(RUN_MM_CURVE_ANALYSIS(empty, ws, 0, msgs), AnalysisRefused);
    EXPECT_THROW(RUN_PM_CURVE_ANALYSIS(few, ws, 0, msgs), AnalysisRefused);
    EXPECT_THROW(RUN_MM_CURVE_ANALYSIS(few, ws, 0, msgs), AnalysisRefused);
    EXPECT_TRUE(msgs.texts.empty());
    // The smallest accepted counts: two steps give 2·2 + 2 = 6 axial-moment points, and one step
    // gives a start and a closing moment-moment point.
    few.PM_STEPS = 2;
    few.MM_STEPS = 1;
    EXPECT_EQ(RUN_PM_CURVE_ANALYSIS(few, ws, 0, msgs).point_count(), 6);
    EXPECT_EQ(RUN_MM_CURVE_ANALYSIS(few, ws, 0, msgs).MM_MX.size(), 2u);
    EXPECT_TRUE(msgs.texts.empty());
}

}  // namespace
}  // namespace nuv
