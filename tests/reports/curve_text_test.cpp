/*
 * Fixes the text tables of the curves character by character: column widths, decimals, commas and
 * the sign of zero. Each curve type has its own heading and layout, and the surface lists its
 * curves one after another under a single heading.
 */
#include "reports/curve_text.h"

#include <gtest/gtest.h>

#include "analysis/moment_curvature.h"
#include "analysis/pmm_surface.h"

namespace nuv {
namespace {

TEST(CurveTextTest, PmCurveColumnsEndWithCommas) {
    PmCurve c;
    c.PM_P = {0.0, -123.4567, 5000.0, 0.0};
    c.PM_M = {0.0, 0.0, 1234567.8916, -0.0004};
    c.PM_MX = c.PM_MY = c.PM_M;
    const TextLines t = GEN_PM_CURVE_TEXT(c);
    // Four entries give a heading and three rows, because entry 0 is not listed.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "Axial_Force,   Moment_M,");
    EXPECT_EQ(t[1], "   -123.457,      0.000,");
    // This moment fills its 11-character column completely, so only the comma separates it from
    // its neighbour.
    EXPECT_EQ(t[2], "   5000.000,1234567.892,");
    EXPECT_EQ(t[3], "      0.000,      0.000,");  // a value that rounds to zero has no sign
}

TEST(CurveTextTest, MmCurveHasNoCommas) {
    MmCurve c;
    c.MM_MX = {12.5, -0.0};
    c.MM_MY = {-987654.3216, 3.0};
    const TextLines t = GEN_MM_CURVE_TEXT(c);
    // Here entry 0 is a row too: two entries and a heading.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "  Moment_Myy  Moment_Mzz");
    EXPECT_EQ(t[1], "      12.500 -987654.322");
    EXPECT_EQ(t[2], "       0.000       3.000");
}

TEST(CurveTextTest, MPhiCurvatureInScientificForm) {
    MPhiCurve c;
    c.MPHI_M = {0.0, 251.25};
    c.MPHI_PHI = {0.0, 0.00001234567};
    const TextLines t = GEN_M_fai_CURVE_TEXT(c);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "   Moment_M,  Curvature,");
    EXPECT_EQ(t[1], "      0.000,  0.0000E+000,");
    EXPECT_EQ(t[2], "    251.250,  1.2346E-005,");
}

TEST(CurveTextTest, PmmSurfaceListsTheSixCurvesInTurn) {
    PmmSurface s;
    s.n = 30;
    for (int r = 0; r <= 6; ++r) s.PMM_P[r] = s.PMM_MX[r] = s.PMM_MY[r] = std::vector<double>(63, 0.0);
    s.PMM_P[1][1] = 1.5;
    s.PMM_MX[1][1] = -2.25;
    s.PMM_MY[5][62] = 99999.9999;
    const TextLines t = GEN_PM_CURVE_TEXT(s);
    // Two heading lines and 6 curves of 62 points; the seventh array and entry 0 of each curve are
    // left out.
    ASSERT_EQ(t.size(), 374u);
    EXPECT_EQ(t[0], "PMM_CURVE_DATA");
    EXPECT_EQ(t[1], "          P,         MX,         MY,");
    EXPECT_EQ(t[2], "      0.000,      0.000,      0.000,");
    EXPECT_EQ(t[2 + 62], "      1.500,     -2.250,      0.000,");
    EXPECT_EQ(t[373], "      0.000,      0.000, 100000.000,");
}

}  // namespace
}  // namespace nuv
