#include <gtest/gtest.h>

#include <string>

#include "model/materials.h"
#include "reports/result_tables.h"
#include "reports/section_texts.h"

namespace nuv {
namespace {

// A 4-point outline and four bars, no core polyline; the default library.
Model square_with_bars(int bars) {
    Model m;
    resize_polygon(m.CONC_POLY, 4);
    m.CONC_POLY.NPOINT = 4;
    const TPOS corners[4] = {{-250, -250}, {250, -250}, {250, 250}, {-250, 250}};
    for (int i = 0; i < 4; ++i) m.CONC_POLY.PT[i] = corners[i];
    for (int k = 1; k <= bars; ++k) m.BAR.push_back({corners[k - 1].X * 0.8, corners[k - 1].Y * 0.8, 20.0});
    m.NBAR = bars;
    return m;
}

size_t index_of(const TextLines& t, const std::string& line) {
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == line) return i;
    return t.size();
}

TEST(SectionTextsTest, DataSheetEndsAfterLine34WithoutACriticalCombination) {
    Model m = square_with_bars(4);
    m.FORCE.push_back({-100.0, 1.0, 2.0, "A"});
    m.NFORCE = 1;
    const TextLines plain = GEN_SECTION_DATA_TEXT(m, std::nullopt);
    ASSERT_EQ(plain.size(), 34u);
    EXPECT_EQ(plain[2], "Concrete            C20");
    EXPECT_EQ(plain[24], "Conc Sec Points     4");
    EXPECT_EQ(plain[33], "");

    // A critical combination outside the list adds nothing; one inside adds its block.
    MemberCheckOutcome check;
    check.LOAD_FRACTION = {0.0, 1.5};
    check.CRIT_COMB = 2;
    EXPECT_EQ(GEN_SECTION_DATA_TEXT(m, check).size(), 34u);
    check.CRIT_COMB = 1;
    const TextLines checked = GEN_SECTION_DATA_TEXT(m, check);
    ASSERT_EQ(checked.size(), 42u);
    EXPECT_EQ(checked[34], "Loading Checking");
    EXPECT_EQ(checked[36], "Critical LoadComb   1");
    EXPECT_EQ(checked[37], "Axial Force P       -100");
    EXPECT_EQ(checked[40], "Load Fraction       1.500");
}

TEST(SectionTextsTest, SummaryNumbersPointsFromZeroAndBarsFromOne) {
    const TextLines t = GEN_SECTION_SUMMARY(square_with_bars(4));
    const size_t outline = index_of(t, "(2). Concrete Section               ");
    ASSERT_LT(outline, t.size());
    EXPECT_EQ(t[outline + 2], "   NO           X           Y");
    EXPECT_EQ(t[outline + 3], "    0    -250.000    -250.000");
    EXPECT_EQ(t[outline + 6], "    3    -250.000     250.000");
    const size_t bars = index_of(t, "(4). Rebar Information              ");
    ASSERT_LT(bars, t.size());
    EXPECT_EQ(t[bars + 2], "   NO           X           Y     dB");
    EXPECT_EQ(t[bars + 3], "    1    -200.000    -200.000   20.0");
    EXPECT_EQ(t[bars + 6], "    4    -200.000     200.000   20.0");
    EXPECT_EQ(t[bars + 7], std::string(36, '-'));
    EXPECT_EQ(t.size(), bars + 8);
}

TEST(SectionTextsTest, SummaryOfASectionWithoutBarsKeepsTheBarHeader) {
    const TextLines t = GEN_SECTION_SUMMARY(square_with_bars(0));
    const size_t bars = index_of(t, "(4). Rebar Information              ");
    ASSERT_LT(bars, t.size());
    EXPECT_EQ(t[bars + 2], "   NO           X           Y     dB");
    EXPECT_EQ(t[bars + 3], std::string(36, '-'));
}

TEST(SectionTextsTest, WideValuesAndLongNamesAreWrittenWhole) {
    Model m = square_with_bars(1);
    m.CONC_POLY.PT[0] = {-12345678.9, 1.0};
    m.CONC_MAT[1].NAME = "VERYLONGNAME";
    const TextLines t = GEN_SECTION_SUMMARY(m);
    EXPECT_EQ(t[3], "  Concrete     VERYLONGNAME");
    const size_t outline = index_of(t, "(2). Concrete Section               ");
    EXPECT_EQ(t[outline + 3], "    0-12345678.900       1.000");
}

TEST(SectionTextsTest, AGradeWithoutEntryIsRefused) {
    Model m = square_with_bars(0);
    m.USE_REBAR = 99;
    EXPECT_THROW(GEN_SECTION_DATA_TEXT(m, std::nullopt), ReportRefused);
    EXPECT_THROW(GEN_SECTION_SUMMARY(m), ReportRefused);
}

TEST(ResultTablesTest, PmTableListsBothHalvesSideBySide) {
    PmCurve c;
    const int N = 30;
    c.PM_P.assign(2 * N + 3, 0.0);
    c.PM_M.assign(2 * N + 3, 0.0);
    for (int k = 1; k <= 2 * N + 2; ++k) c.PM_P[k] = k * 100.5, c.PM_M[k] = k <= N + 1 ? k : -k;
    const TextLines t = GEN_PM_analysis_result(c, 45.0);
    ASSERT_EQ(t.size(), 37u);
    EXPECT_EQ(t[0], "P-M Curve:");
    EXPECT_EQ(t[1], "P-M Angle = 45.0");
    EXPECT_EQ(t[2], std::string(62, '-'));
    EXPECT_EQ(t[5], "    1     100.500       1.000       32    3216.000     -32.000");
    EXPECT_EQ(t[35], "   31    3115.500      31.000       62    6231.000     -62.000");
    EXPECT_EQ(t[36], std::string(62, '-'));
}

TEST(ResultTablesTest, MmTableStartsAtPointZero) {
    MmCurve c;
    c.MM_MX = {1.0, -2.5, 1.0};
    c.MM_MY = {0.0, 3.25, 0.0};
    const TextLines t = GEN_MM_analysis_result(c, 1000.0);
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[1], "Axial Force = 1000.0");
    EXPECT_EQ(t[3], "  Num   Moment_Mx   Moment_My");
    EXPECT_EQ(t[6], "    1      -2.500       3.250");
    EXPECT_EQ(t[8], std::string(29, '-'));
}

TEST(ResultTablesTest, LoadRowsUseTheIndexNotTheName) {
    Model m;
    m.FORCE.push_back({-2487.0391, 0.0, 42.1364, "DCON1"});
    m.NFORCE = 1;
    MemberCheckOutcome check;
    check.LOAD_FRACTION = {0.0, 0.98912};
    const TextLines t = force_report_lines(m, check);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "COMB_1      -2487.039   0.000       42.136      0.989       ");
}

}  // namespace
}  // namespace nuv
