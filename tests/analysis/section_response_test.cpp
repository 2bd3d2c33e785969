/*
 * Checks the numerical pieces beneath the section solvers: the stiffness matrix, the 3×3 linear
 * solve, the axial bounds, and the forces and tangent under a strain plane. pack_section fills the
 * working set that the stiffness and force passes read, and write_fibre_state carries strains and
 * stresses back to the model's fibres. Vectors and matrices are used from index 1: 1 is the axial
 * term, 2 goes with X and 3 with Y. Forces are in newtons and moments in newton-millimetres, but
 * P_MAX and P_MIN in kilonewtons.
 */
#include "analysis/section_response.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/gaussj.h"
#include "analysis/material_laws.h"
#include "analysis/working_set.h"
#include "fibre_fixtures.h"

namespace nuv {
namespace {

// Fibres mirrored about both axes cancel in the sums over X, Y and X·Y, so the off-diagonal terms
// may hold rounding only. They are divided by a diagonal term because their size grows with the
// stiffness.
TEST(SectionStiffnessTest, DoublySymmetricSectionGivesDiagonalMatrix) {
    const Model m = test::small_column();
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    FORM_SECTION_STIFF_MATRIX(ws);
    const auto& K = ws.KK;
    EXPECT_GT(K[1][1], 0.0);
    EXPECT_NEAR(K[1][2] / K[1][1], 0.0, 1e-9);
    EXPECT_NEAR(K[1][3] / K[1][1], 0.0, 1e-9);
    EXPECT_NEAR(K[2][3] / K[2][2], 0.0, 1e-12);
    EXPECT_EQ(K[1][2], K[2][1]);
    EXPECT_EQ(K[2][3], K[3][2]);
    // Taller than wide: more stiffness about the Y direction.
    EXPECT_GT(K[3][3], K[2][2]);
}

TEST(GaussJordanTest, IdentityStaysAndRightHandSideIsUnchanged) {
    Matrix3 a{};
    for (int i = 1; i <= 3; ++i) a[i][i] = 1.0;
    Vector3 b{0.0, 3.0, -4.0, 5.0, 0.0};
    RecordingMessages msgs;
    GAUSSJ(a, 3, b, msgs);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(a[i][j], i == j ? 1.0 : 0.0);
    EXPECT_EQ(b, (Vector3{0.0, 3.0, -4.0, 5.0, 0.0}));
    EXPECT_TRUE(msgs.texts.empty());
}

// The zero at [1][1] cannot serve as a pivot, though the determinant is −5 and a solution exists.
// GAUSSJ works in place, turning b into the solution and a into the inverse, so both checks
// multiply by the untouched original.
TEST(GaussJordanTest, InvertsAMatrixThatNeedsPivoting) {
    const Matrix3 original{{{0, 0, 0, 0}, {0, 0.0, 2.0, 1.0}, {0, 1.0, 1.0, 0.0}, {0, 3.0, 0.0, 1.0}}};
    Matrix3 a = original;
    Vector3 b{0.0, 5.0, 3.0, 6.0, 0.0};
    RecordingMessages msgs;
    GAUSSJ(a, 3, b, msgs);
    EXPECT_TRUE(msgs.texts.empty());
    for (int i = 1; i <= 3; ++i) {
        double ax = 0.0;
        for (int k = 1; k <= 3; ++k) ax += original[i][k] * b[k];
        EXPECT_NEAR(ax, (Vector3{0.0, 5.0, 3.0, 6.0, 0.0})[i], 1e-12);
        for (int j = 1; j <= 3; ++j) {
            double product = 0.0;
            for (int k = 1; k <= 3; ++k) product += original[i][k] * a[k][j];
            EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
        }
    }
}

// The first row is zero but its right-hand side is 1, so no solution exists. GAUSSJ returns
// nothing here that tells of it: the message is the signal, and b is left with at least one value
// that is not finite.
TEST(GaussJordanTest, SingularMatrixReportsAndGoesOn) {
    Matrix3 a{{{0, 0, 0, 0}, {0, 0.0, 0.0, 0.0}, {0, 1.0, 2.0, 3.0}, {0, 4.0, 5.0, 7.0}}};
    Vector3 b{0.0, 1.0, 1.0, 1.0, 0.0};
    RecordingMessages msgs;
    GAUSSJ(a, 3, b, msgs);
    ASSERT_FALSE(msgs.texts.empty());
    EXPECT_EQ(msgs.distinct(), std::vector<std::string>{"Singular matrix."});
    EXPECT_FALSE(std::isfinite(b[1]) && std::isfinite(b[2]) && std::isfinite(b[3]));
}

TEST(AxialBoundsTest, CoverOnlySteelOnlyAndMixedSections) {
    AnalysisWorkingSet ws;
    Model cover;
    test::add_grid(cover, 300, 300, 3, 3, kCoverConcrete, 5);
    GEN_FIB_MAT(cover);
    // Cover concrete adds to neither bound, so a section of cover alone has zero for both.
    CALC_NMAX(cover, ws);
    EXPECT_EQ(ws.P_MAX, 0.0);
    EXPECT_EQ(ws.P_MIN, 0.0);

    const Model steel = test::steel_i_section();
    CALC_NMAX(steel, ws);
    EXPECT_GT(ws.P_MAX, 0.0);
    EXPECT_EQ(ws.P_MAX, -ws.P_MIN);
    // Two 300 × 20 flanges and a 12 × 360 web make 16320 mm², which at 435 MPa gives 7099.2 kN.
    EXPECT_NEAR(ws.P_MAX, (2 * 300 * 20 + 12 * 360) * 435.0 / 1000.0, 1e-6);

    const Model column = test::small_column();
    CALC_NMAX(column, ws);
    const double fc = column.CONC_MAT[5].FC, bars = 4 * M_PI * 25 * 25 / 4;
    // Only the 300 × 500 core counts, with no area taken off for the bars. In tension the concrete
    // drops out and the four 25 mm bars leave about −854.1 kN.
    EXPECT_NEAR(ws.P_MAX, (300.0 * 500.0 * fc + bars * 435.0) / 1000.0, 1e-6);
    EXPECT_NEAR(ws.P_MIN, -bars * 435.0 / 1000.0, 1e-9);
}

TEST(SectionForceTest, UniformStrainAtPeakGivesConcreteSquashPlusElasticSteel) {
    Model m = test::small_column();
    // Set before pack_section, because CALC_SECTION_FORCE sees only the working set. At 0.002 the
    // concrete is then at its peak FC, while the bars carry 200000 × 0.002 = 400 MPa, below their
    // yield of 435.
    for (int i = 1; i <= m.NFIB; ++i)
        if (m.FIB[i].TY != kRebar) m.FIB[i].EPS_0 = 0.002;
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    ws.ABC = {0.0, 0.002, 0.0, 0.0, 0.0};
    CALC_SECTION_FORCE(ws);
    write_fibre_state(m, ws.section, ws.ABC);
    double expected = 0.0;
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        expected += (f.TY == kRebar ? 400.0 : f.FC) * f.AREA;
        EXPECT_EQ(f.EPS, 0.002);
        EXPECT_DOUBLE_EQ(f.STRESS, f.TY == kRebar ? 400.0 : f.FC);
    }
    EXPECT_NEAR(ws.S[1], expected, 1e-6 * expected);
    EXPECT_NEAR(ws.S[2], 0.0, 1e-6 * expected);
    EXPECT_NEAR(ws.S[3], 0.0, 1e-6 * expected);
}

TEST(SectionForceTest, PackedPassFollowsTheLawsOfEveryFibreKind) {
    Model m = test::small_column();
    test::add_fibre(m, 10.0, -20.0, 100.0, 7, 1);  // unknown kind: its stress is kept
    m.FIB[m.NFIB].STRESS = 5.0;
    m.FIB[1].TY = kStructuralSteel;
    // Has to follow the added fibre and the changed kind, and precede packing, so that the packed
    // constants belong to the final kinds.
    GEN_FIB_MAT(m);
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    // Strains of both signs occur: the plane gives −0.0002 at X = 175, Y = 275 and 0.0026 at the
    // opposite point.
    ws.ABC = {0.0, 0.0012, 3e-6, -7e-6, 0.0};
    CALC_SECTION_FORCE(ws);
    write_fibre_state(m, ws.section, ws.ABC);

    double n = 0.0, mx = 0.0, my = 0.0;
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        const double eps = 0.0012 + 3e-6 * f.X - 7e-6 * f.Y;
        // Neither law below applies to kind 7, so its 5 MPa stays and adds 5 × 100 = 500 N to the
        // axial sum.
        double stress = 5.0;
        if (f.TY == kCoreConcrete || f.TY == kCoverConcrete) CONCRETE01(f.FC, f.EPS_0, eps, stress);
        if (f.TY == kStructuralSteel || f.TY == kRebar) STEEL01(200000.0, f.FY1, eps, stress);
        EXPECT_NEAR(f.EPS, eps, 1e-15) << i;
        EXPECT_NEAR(f.STRESS, stress, 1e-9) << i;
        n += stress * f.AREA;
        mx += stress * f.AREA * f.X;
        my += stress * f.AREA * f.Y;
    }
    EXPECT_NEAR(ws.S[1], n, 1e-9 * std::fabs(n));
    EXPECT_NEAR(ws.S[2], mx, 1e-9 * std::fabs(mx));
    EXPECT_NEAR(ws.S[3], my, 1e-9 * std::fabs(my));
    EXPECT_EQ(m.FIB[m.NFIB].STRESS, 5.0);
}

// The fast solver's pass groups the fibres by law; it must give what the
// laws give fibre by fibre, for every branch of every law, including a
// group whose count is no whole number of lanes and a fibre of unknown kind.
TEST(SectionForceTest, GroupedPassAgreesWithTheLawsFibreByFibre) {
    Model m = test::small_column();
    test::add_fibre(m, 10.0, -20.0, 100.0, 7, 1);
    m.FIB[m.NFIB].STRESS = 5.0;
    test::add_grid(m, 60, 30, 3, 1, kStructuralSteel, 1, 0, -320);
    GEN_FIB_MAT(m);
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    const Vector3 planes[] = {
        {0.0, 0.0012, 3e-6, -7e-6, 0.0},  // concrete on the parabola, cracked and on the plateau
        {0.0, 0.005, 0.0, 0.0, 0.0},      // everything crushed or yielded
        {0.0, -0.004, 1e-6, 0.0, 0.0},    // all in tension
        {0.0, 0.0, 0.0, 2e-5, 0.0},       // bending about the centre: steel on both sides of yield
    };
    for (const Vector3& abc : planes) {
        Vector3 expected{};
        Matrix3 tangent{};
        for (int i = 1; i <= m.NFIB; ++i) {
            const TFIB& f = m.FIB[i];
            const FibreLawConstants c = law_constants(f);
            const double eps = abc[2] * f.X + abc[1] + abc[3] * f.Y;
            const double force = law_stress(c.law, c.strength, c.strain, eps) * f.AREA;
            const double w = law_tangent(c.law, c.strength, c.strain, eps) * f.AREA;
            // The strain's derivatives by the three plane terms. Weighted with the fibre's tangent
            // stiffness, their products sum to the derivative of resultant p by plane term q.
            const double along[4] = {0.0, 1.0, f.X, f.Y};
            for (int p = 1; p <= 3; ++p) {
                expected[p] += force * along[p];
                for (int q = 1; q <= 3; ++q) tangent[p][q] += w * along[p] * along[q];
            }
        }
        Vector3 S{};
        Matrix3 Kt{};
        section_force_and_tangent(ws.section, abc, S, Kt);
        const Vector3 without_tangent = section_force(ws.section, abc);
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(without_tangent[p], S[p]) << abc[1] << " " << p;  // the same bits
        // Single resultants can cancel to almost nothing, so errors are measured against the whole
        // response. Dividing moments by 300 mm, and bending stiffness by 300² = 9e4, brings the
        // terms to the same units before adding; the factors of 300 below turn the tolerance back
        // into each entry's own units.
        const double scale = std::fabs(expected[1]) + std::fabs(expected[2]) / 300 + std::fabs(expected[3]) / 300;
        const double stiff = tangent[1][1] + tangent[2][2] / 9e4 + tangent[3][3] / 9e4;
        for (int p = 1; p <= 3; ++p) {
            const double lever = p == 1 ? 1.0 : 300.0;
            EXPECT_NEAR(S[p], expected[p], 1e-12 * scale * lever) << abc[1] << " " << p;
            for (int q = 1; q <= 3; ++q)
                EXPECT_NEAR(Kt[p][q], tangent[p][q], 1e-12 * stiff * lever * (q == 1 ? 1.0 : 300.0))
                    << abc[1] << " " << p << q;
        }
    }
}

}  // namespace
}  // namespace nuv
