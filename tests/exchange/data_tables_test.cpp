/*
 * Builds the result tables by node index and checks their headers, rows and CSV text. SHOW_TABLE
 * reads the typed boxes, runs the analysis a curve node needs, stores it in the results and fills
 * the table from there; model_table fills one from the model and an optional check outcome alone.
 * Table rows count from 0, whereas the bars, forces, polygons and curve points behind them mostly
 * count from 1, so many expectations are shifted by one. Three tables are also compared with
 * stored golden files.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "common/format.h"
#include "common/parse.h"
#include "exchange/data_tables.h"
#include "exchange/export_fixtures.h"
#include "exchange/show_table.h"
#include "exchange/table_csv.h"
#include "golden.h"
#include "loads/force_table.h"

namespace nuv::test {
namespace {

struct ShownTable {
    // The model, working set and results live as long as the fixture, so a test can look at what
    // one show call left behind and then make another.
    Model m = meshed_default_column();
    AnalysisWorkingSet ws;
    AnalysisResults results;
    RecordingMessages messages;

    DataTable show(int index, const TableInputs& typed = {}) {
        return SHOW_TABLE(index, m, ws, results, typed, messages);
    }
};

std::vector<std::string> column(const DataTable& t, int c) {
    std::vector<std::string> texts;
    for (const auto& row : t.rows) texts.push_back(row[c].text);
    return texts;
}

TEST(DataTablesTest, GoldenCsvOfTheDefaultColumn) {
    ShownTable s;
    for (const auto& [index, golden] : {std::pair{8, "table_concrete_material.csv"},
                                        std::pair{6, "table_mesh_default_column.csv"},
                                        std::pair{13, "table_p_mx_curve_default_column.csv"}}) {
        SCOPED_TRACE(golden);
        expect_matches_golden(golden, join_lines(table_csv_lines(s.show(index))));
    }
    // Node 13 came last in the loop, and its curve is the one for angle 0.
    EXPECT_EQ(s.results.pm->ANG, 0.0);
    EXPECT_TRUE(s.messages.texts.empty());
}

// Row counts include the header row, as the grid shows them.
TEST(DataTablesTest, CurveTablesRunTheirAnalysisIntoTheResults) {
    ShownTable s;
    TableInputs typed;
    // Only node 15 takes the typed angle; nodes 13 and 14 keep their fixed 0 and 90 even though 30
    // is typed.
    typed.moment_angle = "30";
    typed.axial_force = "2000";
    const struct {
        int index;
        double angle;
    } pm_cases[] = {{13, 0.0}, {14, 90.0}, {15, 30.0}};
    for (const auto& c : pm_cases) {
        const DataTable t = s.show(c.index, typed);
        EXPECT_EQ(s.results.pm->ANG, c.angle) << c.index;  // as typed, not negated
        // One header row and 62 points.
        EXPECT_EQ(t.grid_row_count(), 63);
        EXPECT_EQ(t.caption, kTableNodes[c.index].caption);
        EXPECT_EQ(t.rows.back()[0].text, "62");
        // Row numbers start at 1 here, so rows[4] is the point numbered 5 and reads element 5 of
        // the curve arrays.
        EXPECT_EQ(t.rows[4][1].text, format_fixed(s.results.pm->PM_P[5], 3));
        EXPECT_EQ(t.rows[4][2].text, format_fixed(s.results.pm->PM_M[5], 3));
    }
    const DataTable mm = s.show(16, typed);
    EXPECT_EQ(s.results.mm->AXIAL_FORCE, 2000.0);
    // One header row and 25 points, which this table numbers from 0 to 24.
    EXPECT_EQ(mm.grid_row_count(), 26);
    EXPECT_EQ(mm.headers, (std::vector<std::string>{"NUM", "Moment(Mx)", "Moment(My)"}));
    EXPECT_EQ(mm.rows.front()[0].text, "0");
    EXPECT_EQ(mm.rows.back()[0].text, "24");
}

// The boxes are read first for every node, so nothing runs and no grid is
// filled; groups and indices outside the tree give the cleared grid.
TEST(DataTablesTest, TypedBoxesAreReadFirstAndGroupsShowTheClearedGrid) {
    ShownTable s;
    // Each pair spoils one box and leaves the other valid, so both boxes are proved to be read,
    // even for nodes that use neither.
    for (const TableInputs& bad : {TableInputs{"abc", "1000"}, TableInputs{"45", "1e"}})
        for (int index : {0, 1, 7, 13, 16}) {
            EXPECT_THROW(s.show(index, bad), ConversionError) << index;
            // An analysis started before the boxes were read would have filled one of these.
            EXPECT_FALSE(s.results.pm || s.results.mm);
        }
    // 0, 7 and 12 are groups; -1 and kTableNodeCount lie just outside the two ends of the tree.
    for (int index : {0, 7, 12, -1, kTableNodeCount}) {
        const DataTable t = s.show(index);
        EXPECT_EQ(t.headers, (std::vector<std::string>{" ", " ", " "})) << index;
        EXPECT_TRUE(t.rows.empty());
    }
}

TEST(DataTablesTest, PolygonTablesNumberThePointsWithinEachPolygon) {
    Model m;
    resize_polygon(m.CONC_POLY, 3);
    m.CONC_POLY.PT[2] = {-1.0005, 2.5};
    // Room for two polygons numbered 1 and 2; slot 0 is not used.
    m.REBAR_POLY.resize(3);
    m.NREBARPOLY = 2;
    resize_polygon(m.REBAR_POLY[1], 4);
    resize_polygon(m.REBAR_POLY[2], 5);
    m.STEEL_SEC.resize(3);
    m.NSTEELSEC = 2;
    resize_polygon(m.STEEL_SEC[1], 2);
    resize_polygon(m.STEEL_SEC[2], 3);

    const DataTable cover = model_table(m, std::nullopt, 2);
    // Four points and five points, plus the header row.
    EXPECT_EQ(cover.grid_row_count(), 10);
    EXPECT_EQ(column(cover, 0), (std::vector<std::string>{"0", "1", "2", "3", "0", "1", "2", "3", "4"}));
    const DataTable steel = model_table(m, std::nullopt, 3);
    EXPECT_EQ(steel.headers, (std::vector<std::string>{"SEC", "NUM", "X", "Y"}));
    // The section number repeats on each row while the point number starts again at 0, so the two
    // columns together identify a point.
    EXPECT_EQ(column(steel, 0), (std::vector<std::string>{"1", "1", "2", "2", "2"}));
    EXPECT_EQ(column(steel, 1), (std::vector<std::string>{"0", "1", "0", "1", "2"}));
    const DataTable outline = model_table(m, std::nullopt, 1);
    // -1.0005 has no exact binary form, so the last digit follows the stored value; the expected
    // text is -1.000, not -1.001.
    EXPECT_EQ(outline.rows[2][1].text, "-1.000");
    EXPECT_EQ(outline.rows[2][2].text, "2.500");
    // The model has nothing for this table, so only the header row is counted.
    EXPECT_EQ(model_table(m, std::nullopt, 5).grid_row_count(), 1);
}

// Names are text; a value that is not a number stays text.
TEST(DataTablesTest, CellsThatHoldNumbers) {
    Model m;
    std::istringstream csv("No,LoadComb,P,Mx,My\n1,ULS 1,-1000,20000,0\n2,ULS 2,0,0,0\n");
    LOAD_FORCE_CSV_FILE(m, read_lines(csv), UnitSystem::KilonewtonMetre);
    // FORCE counts from 1, so this is the second load, shown in rows[1].
    m.FORCE[2].P = std::numeric_limits<double>::quiet_NaN();
    const DataTable loading = model_table(m, std::nullopt, 11);
    EXPECT_EQ(loading.rows[0][1].text, "ULS 1");
    EXPECT_FALSE(loading.rows[0][1].number);
    for (int c : {0, 2, 3, 4}) EXPECT_TRUE(loading.rows[0][c].number) << c;
    // The text still says what the value is, but the cell is not marked as a number, so it is not
    // to be treated as one.
    EXPECT_EQ(loading.rows[1][2].text, "NAN");
    EXPECT_FALSE(loading.rows[1][2].number);

    // No check has run: the load fractions are blank, not zeros.
    const TextLines lines = table_csv_lines(loading);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "NUM,LoadComb,P,Mx,My,LoadFraction,");
    // Every cell is followed by a comma, the last one too, so a blank fraction shows as two commas
    // at the end.
    EXPECT_EQ(lines[1], "1,ULS 1,-1000.000,20000.000,0.000,,");
    MemberCheckOutcome check;
    check.LOAD_FRACTION = {0.0, 1.25, 0.5};
    check.CRIT_COMB = 2;
    EXPECT_EQ(table_csv_lines(model_table(m, check, 11))[1], "1,ULS 1,-1000.000,20000.000,0.000,1.250,");
}

TEST(DataTablesTest, SheetNamesAndTheTree) {
    EXPECT_EQ(table_index_of_sheet("Cover_Material"), 10);
    // Sheet names are looked up as the tree spells them, so a changed spelling there changes which
    // sheets are found. A mere part of a name, such as Material, finds nothing.
    EXPECT_EQ(table_index_of_sheet("Mehs_Information"), 6);
    EXPECT_EQ(table_index_of_sheet("Material"), std::nullopt);
    int tables = 0;
    for (const TableNode& node : kTableNodes) {
        // The pointer difference is the node's position in the array. It has to equal the stored
        // index, because other code picks a node with kTableNodes[index].
        EXPECT_EQ(&node - kTableNodes, node.index);
        // has_table adds 1 for a node with a table and 0 for a group.
        tables += has_table(node.index);
    }
    EXPECT_EQ(tables, 16);
}

}  // namespace
}  // namespace nuv::test
