// The tables and the printed pages of a moment-curvature run to failure:
// every point and every read-off value, and "Show Table" of the last run.

#include "exchange/failure_curve_tables.h"

#include <gtest/gtest.h>

#include "analysis/confined_columns.h"
#include "analysis/working_set.h"
#include "common/format.h"
#include "common/parse.h"
#include "exchange/data_tables.h"
#include "exchange/show_table.h"
#include "platform/messages.h"
#include "reports/failure_curve_report.h"
#include "reports/failure_curve_text.h"

namespace nuv {
namespace {

// The run is made once, on first use, and shared by the tests through a const reference, so no
// test can change it for the others.
const FailureCurve& hooped_curve() {
    static const FailureCurve curve = [] {
        FailureCurveSettings s;
        s.axial_force = 2000.0;
        s.steps = 30;
        return run_failure_curve(test::hooped_column("50"), s);
    }();
    return curve;
}

// Joins value and unit with a blank, or gives the value alone when the unit is empty. A missing
// name returns a readable text, so a comparison shows which row is absent; std::stod on that text
// throws, which fails the test as well.
std::string value_of(const DataTable& t, const std::string& name) {
    for (const auto& row : t.rows)
        if (row[0].text == name) return row[1].text + (row[2].text.empty() ? "" : " " + row[2].text);
    return "(no row " + name + ")";
}

TEST(FailureCurveTablesTest, ThePointsTableHoldsEveryStateOfTheCurve) {
    const FailureCurve& c = hooped_curve();
    const DataTable t = failure_points_table(c, "M-Phi to Failure");
    EXPECT_EQ(t.headers, (std::vector<std::string>{"Step", "Curvature", "Moment(M)", "Axial(P)", "eps_0", "eps_conc",
                                                   "eps_core", "eps_smin", "eps_smax", "NA_depth"}));
    // The row count must match before the loop, which uses the same index for rows and points.
    ASSERT_EQ(t.rows.size(), c.points.size());
    for (size_t i = 0; i < t.rows.size(); ++i) {
        const StrainState& p = c.points[i];
        ASSERT_EQ(t.rows[i].size(), t.headers.size());
        EXPECT_EQ(t.rows[i][0].text, format_int(static_cast<long long>(i)));
        // The tolerances are half a unit of the last decimal shown: eight decimals for curvature,
        // three for the moment and six for strains.
        EXPECT_NEAR(std::stod(t.rows[i][1].text), p.phi, 5e-9);
        EXPECT_NEAR(std::stod(t.rows[i][2].text), p.M, 5e-4);
        // The axial force is held through the whole run, so every row must show the 2000 it was
        // started with.
        EXPECT_EQ(t.rows[i][3].text, "2000.000");
        EXPECT_NEAR(std::stod(t.rows[i][7].text), p.eps_steel_min, 5e-7);
    }
    // At zero curvature there is no neutral axis: text, not a number.
    EXPECT_EQ(t.rows[0][9].text, "-");
    // The flag is checked apart from the text, since the table marks for each cell whether it
    // holds a number.
    EXPECT_FALSE(t.rows[0][9].number);
    EXPECT_TRUE(t.rows.back()[9].number);
}

TEST(FailureCurveTablesTest, TheValuesTableReadsOffWhatTheTextReportDoes) {
    const FailureCurve& c = hooped_curve();
    // The rows for yield, ductility and nominal moment need both results, so a curve without them
    // stops the test here instead of failing in many places.
    ASSERT_TRUE(c.ideal.valid && c.first_yield.found);
    const DataTable t = failure_values_table(c, "M-Phi Failure Values");
    EXPECT_EQ(t.headers, (std::vector<std::string>{"Name", "Value", "Unit"}));
    const TextLines report = failure_curve_report(c);
    // Returns what follows a label in the text report. rfind with position 0 matches at the start
    // of a line only, so a label inside another line is not taken.
    const auto reported = [&](const std::string& start) {
        for (const std::string& line : report)
            if (line.rfind(start, 0) == 0) return line.substr(start.size());
        return std::string("(no line " + start + ")");
    };
    EXPECT_EQ(value_of(t, "Law set"), "confined");
    EXPECT_EQ(value_of(t, "Axial force"), "2000.000 kN");
    EXPECT_EQ(value_of(t, "Steel STEEL1 (bars) ultimate strain esu"), "0.100000");  // the bars' default
    EXPECT_EQ(value_of(t, "Transverse steel"), describe_transverse(c.transverse));
    // Compared as text with the unit, so the table and the report must round alike and not merely
    // agree in value.
    EXPECT_EQ(value_of(t, "Nominal moment Mn") , reported("Nominal moment Mn: "));
    EXPECT_EQ(value_of(t, "Curvature ductility mu_phi"), reported("Curvature ductility phi_u/phi_y: "));
    EXPECT_EQ(value_of(t, "Peak moment"), reported("Peak moment: "));
    EXPECT_NEAR(std::stod(value_of(t, "Yield curvature phi_y")), c.ideal.phi_y, 5e-9);
    EXPECT_NEAR(std::stod(value_of(t, "Ultimate curvature phi_u")), c.ultimate().phi, 5e-9);
    EXPECT_NEAR(std::stod(value_of(t, "First yield moment My'")), c.first_yield.state.M, 5e-4);
    // First yield may come from the steel or from the concrete, and the expected text follows the
    // branch this curve took.
    EXPECT_EQ(value_of(t, "First yield"), c.first_yield.by_concrete ? "extreme concrete at 0.002" : "first steel at fy");
    EXPECT_EQ(value_of(t, "Limiting event"), limit_event_text(c.event));
    EXPECT_EQ(value_of(t, "Core ultimate strain eps_cu"), format_fixed(c.confinement.eps_cu, 6));
}

TEST(FailureCurveTablesTest, ShowTableShowsTheLastRunAndSaysWhenThereIsNone) {
    Model m = test::hooped_column("50");
    AnalysisWorkingSet ws;
    AnalysisResults results;
    RecordingMessages msgs;
    const DataTable none = SHOW_TABLE(kFailureValuesTable, m, ws, results, {}, msgs);
    // The headers are there even without a run, so an empty table still has its three columns.
    EXPECT_EQ(none.column_count(), 3);
    EXPECT_TRUE(none.rows.empty());
    // Exactly one message: the empty table comes with an explanation and not with an exception.
    ASSERT_EQ(msgs.texts.size(), 1u);
    EXPECT_EQ(msgs.texts[0], kNoFailureRunMessage);

    // The table is taken from the stored results, so putting a curve there is enough and no new
    // run is needed.
    results.m_phi_failure = hooped_curve();
    const DataTable points = SHOW_TABLE(kFailureCurveTable, m, ws, results, {}, msgs);
    EXPECT_EQ(points.caption, "M-Phi to Failure");
    EXPECT_EQ(points.rows.size(), hooped_curve().points.size());
    // The typed boxes are still read first.
    EXPECT_THROW(SHOW_TABLE(kFailureCurveTable, m, ws, results, {"x", "1000"}, msgs), ConversionError);
}

// However many rows, every page starts with the title and the column heads,
// and the rows come once each, in order.
TEST(FailureCurveTablesTest, PrintedPagesRepeatTheHeadsAndLoseNoRow) {
    const FailureCurve& c = hooped_curve();
    const TextLines report = failure_curve_report(c);
    const TextLines table = failure_curve_table(c);
    // The limits cover a page shorter than the report, one with room for the report, its two
    // further lines and a single row, a middle size, and one long enough for everything.
    for (const size_t rows : {size_t(10), report.size() + 3, size_t(62), size_t(1000)}) {
        const std::vector<TextLines> pages = failure_report_pages(c, rows);
        TextLines printed_rows;
        for (size_t p = 0; p < pages.size(); ++p) {
            const TextLines& page = pages[p];
            // The first page carries the whole report and two more lines before the rows; later
            // pages have three lines, the title first and the column heads last.
            const size_t heads = p == 0 ? report.size() + 2 : 3;
            // A page may exceed a limit too small for its heads, but then by no more than one row.
            // With a limit of 10 and heads of 22 lines, the first page may have 23.
            EXPECT_LE(page.size(), std::max(rows, heads + 1)) << rows;
            // Every page must hold at least one row, and this also guards the reads by index
            // below.
            ASSERT_GT(page.size(), heads);
            // Compares the beginning only, so a page may add text after the title.
            EXPECT_EQ(page[0].rfind(report[0], 0), 0u);
            EXPECT_EQ(page[heads - 1], table[0]);
            printed_rows.insert(printed_rows.end(), page.begin() + static_cast<long>(heads), page.end());
        }
        // The rows joined over all pages must equal the table without its heads, which catches a
        // lost, repeated or misplaced row at a page break.
        EXPECT_EQ(printed_rows, TextLines(table.begin() + 1, table.end())) << rows;
        // One page is right exactly when the report, two lines and all rows fit. With a report of
        // 20 lines and 30 rows, that is from 20 + 2 + 30 = 52 upwards.
        EXPECT_EQ(pages.size() == 1, rows >= report.size() + 2 + table.size() - 1) << rows;
    }
}

}  // namespace
}  // namespace nuv
