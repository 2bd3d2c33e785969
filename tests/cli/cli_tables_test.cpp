/*
 * Checks the tables command from its arguments down to the files it writes: the list of names, CSV
 * output against stored golden files, workbooks read back through Python, and refusals that leave
 * no file behind. The workbook tests first run the command, then hand the written path to
 * read_workbook, which runs a script on it and parses the printed lines into a WorkbookDump. The
 * expectations then pick a sheet by name and a field by its position in the line. Each test that
 * writes output has its own ScratchDir, so no test sees another's files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>

#include "cli/cli_runner.h"

namespace nuv::test {
namespace {

std::string golden_bytes(const std::string& name) { return read_bytes(std::filesystem::path(NUV_TEST_DATA_DIR) / name); }

// The Debian interpreter, which has the distribution's openpyxl, before
// whatever python3 comes first on the path.
std::string python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

// Each worksheet as dump_workbook.py prints it, by name, and the names in
// tab order.
struct WorkbookDump {
    std::vector<std::string> order;
    // Index 0 repeats the key, so index 3 is the header and index 4 the first data row. With
    // dump_workbook_style.py the same positions hold other things: 1 the frozen cell, 2 the bold
    // flag, 3 the column widths, 4 the number formats.
    std::map<std::string, std::vector<std::string>> sheets;  // name, rows, columns, header, row 2, row 3
};

// Runs the script through the shell with its output sent to a scratch file, then splits every line
// at '|' into the fields of one sheet. An empty output line has no field 0, so at(0) would throw.
WorkbookDump read_workbook(const std::string& path, const std::string& script = "dump_workbook.py") {
    const ScratchDir scratch;
    // The 2>&1 has to follow the redirection of standard output: in this order a Python traceback
    // lands in the same file and is shown when the status check fails.
    const std::string command = python() + " " + shell_quote(std::string(NUV_TEST_DATA_DIR) + "/" + script) +
                                " " + shell_quote(path) + " >" + shell_quote(scratch.file("out")) + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string out = read_bytes(scratch.file("out"));
    // EXPECT and not ASSERT, because the fatal macros return without a value and this function has
    // to return a dump. Parsing therefore goes on after a failed script.
    EXPECT_EQ(status, 0) << out;
    WorkbookDump dump;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        // Two separators in a row give an empty field, which keeps the later positions right; an
        // empty field at the very end of a line is dropped.
        for (std::string f; std::getline(parts, f, '|');) fields.push_back(f);
        dump.order.push_back(fields.at(0));
        dump.sheets[fields.at(0)] = fields;
    }
    return dump;
}

TEST(CliTablesTest, ListNamesTheTablesAsTableTakesThem) {
    const CliResult r = run_in_process({"tables", "--list"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    // The whole output is compared, so order, spelling and the last newline all count. "Cover
    // Line" is the one name with a space, and --table needs it as a single argument.
    EXPECT_EQ(r.out,
              "Concrete_Section\nCover Line\nSteel_Section\nRebars_Information\nOpening_Information\n"
              "Mehs_Information\nConcrete_Material\nSteel_Material\nCover_Material\nLoading\nP_Mx_Curve\n"
              "P_My_Curve\nP_Ma_Curve\nMx_My_Curve\nM_Phi_Failure\nM_Phi_Failure_Values\n");
}

TEST(CliTablesTest, CsvOfOneTableIsTheGoldenFile) {
    const ScratchDir dir;
    // The three passes share one output path, so the later ones also show that an existing file is
    // replaced and not appended to.
    for (const auto& [table, golden] : {std::pair{"Concrete_Material", "table_concrete_material.csv"},
                                        std::pair{"Mehs_Information", "table_mesh_default_column.csv"},
                                        std::pair{"P_Mx_Curve", "table_p_mx_curve_default_column.csv"}}) {
        const CliResult r = run_binary({"tables", "default", "--table", table, "-o", dir.file("t.csv")});
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        EXPECT_EQ(read_bytes(dir.file("t.csv")), golden_bytes(golden)) << table;
    }
}

// A real client reads the workbook: sheet names in tab order, header rows,
// row counts, and numbers stored as numbers.
TEST(CliTablesTest, OpenpyxlReadsTheWorkbookOfTheDefaultColumn) {
    const ScratchDir dir;
    const std::string path = dir.file("tables.xlsx");
    const CliResult r = run_binary({"tables", "default", "--loads", "sample", "-o", path});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    // The whole book is read once; the checks below work on this dump and not on the file.
    const WorkbookDump book = read_workbook(path);
    // Tabs run in the reverse of the order that --list prints: the last listed table,
    // M_Phi_Failure_Values, is the first tab and Concrete_Section the last.
    EXPECT_EQ(book.order, (std::vector<std::string>{"M_Phi_Failure_Values", "M_Phi_Failure", "Mx_My_Curve", "P_Ma_Curve", "P_My_Curve", "P_Mx_Curve",
                                                    "Loading", "Cover_Material", "Steel_Material",
                                                    "Concrete_Material", "Mehs_Information", "Opening_Information",
                                                    "Rebars_Information", "Steel_Section", "Cover Line",
                                                    "Concrete_Section"}));
    const auto& loading = book.sheets.at("Loading");
    EXPECT_EQ(loading[3], "NUM,LoadComb,P [kN],Mx [kNm],My [kNm],LoadFraction");
    // Row counts include the header, so 43 means 42 load combinations; likewise 18 below stands
    // for 17 concrete grades and 13 for 12 bars.
    EXPECT_EQ(loading[1], "43");
    // The combinations were checked: a real load fraction, not a zero.
    const std::string first = "int:1;str:DCON1;float:-2487.039;int:0;int:0;float:";
    // rfind with position 0 is a test for a prefix. It is an ASSERT because the next line cuts the
    // string at first.size(), and substr throws when the string is shorter than that.
    ASSERT_EQ(loading[4].rfind(first, 0), 0u) << loading[4];
    EXPECT_GT(std::stod(loading[4].substr(first.size())), 0.5) << loading[4];
    const auto& concrete = book.sheets.at("Concrete_Material");
    EXPECT_EQ(concrete[1], "18");
    // Each cell carries the type the reader gave it. A whole number comes back as int even beside
    // decimals, as 15844 does next to 8.93; a number stored as text would show up as str.
    EXPECT_EQ(concrete[4], "int:1;str:C20;int:15844;float:8.93;float:0.00113;float:0.0035");
    const auto& rebars = book.sheets.at("Rebars_Information");
    EXPECT_EQ(rebars[3], "NUM,X [mm],Y [mm],Dia [mm]");
    EXPECT_EQ(rebars[1], "13");
    for (const char* curve : {"P_Mx_Curve", "P_My_Curve", "P_Ma_Curve"}) {
        EXPECT_EQ(book.sheets.at(curve)[1], "63") << curve;
        EXPECT_EQ(book.sheets.at(curve)[3], "NUM,Axial(P) [kN],Moment(M) [kNm]") << curve;
        // Only the type of the axial force is pinned here, not its value; the golden CSV test
        // compares the numbers of P_Mx_Curve.
        EXPECT_EQ(book.sheets.at(curve)[4].rfind("int:1;float:", 0), 0u) << curve;
    }
    EXPECT_EQ(book.sheets.at("Mx_My_Curve")[1], "26");
    EXPECT_EQ(book.sheets.at("Mx_My_Curve")[4].rfind("int:0;int:0;float:", 0), 0u);  // pure Myy at 0 degrees
    EXPECT_EQ(book.sheets.at("Steel_Section")[1], "1");  // the header only
    EXPECT_EQ(book.sheets.at("Steel_Section")[3], "SEC,NUM,X [mm],Y [mm]");

    // As a user sees it: bold frozen heads, columns wide enough for their
    // widest cell ("LoadFraction" is 12 characters), the text tables' decimals.
    const WorkbookDump style = read_workbook(path, "dump_workbook_style.py");
    for (const std::string& sheet : style.order) {
        EXPECT_EQ(style.sheets.at(sheet)[1], "A2") << sheet;
        EXPECT_EQ(style.sheets.at(sheet)[2], "1") << sheet;
    }
    // Each width is the longest cell plus 2: "NUM" gives 5, "LoadComb" 10, the value -2487.039
    // with its 9 characters 11, and "LoadFraction" 14.
    EXPECT_EQ(style.sheets.at("Loading")[3], "5,10,11,10,10,14");
    // Number formats of the first data row, one for each column. They affect the display only; the
    // cell keeps its full value.
    EXPECT_EQ(style.sheets.at("Loading")[4], "0,General,0.000,0.000,0.000,0.000");
    EXPECT_EQ(style.sheets.at("Concrete_Material")[4], "0,General,0,0.00,0.00000,0.00000");
}

TEST(CliTablesTest, OneTableInAWorkbook) {
    const ScratchDir dir;
    const CliResult r = run_in_process({"tables", "default", "--table", "Cover_Material", "-o", dir.file("c.xlsx")});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const WorkbookDump book = read_workbook(dir.file("c.xlsx"));
    // Without --table the same command writes 16 sheets; with it the workbook holds just the named
    // one.
    EXPECT_EQ(book.order, std::vector<std::string>{"Cover_Material"});
}

TEST(CliTablesTest, RefusalsWriteNothing) {
    const ScratchDir dir;
    const std::string csv = dir.file("t.csv");
    const std::string xlsx = dir.file("t.xlsx");
    // Arguments, status and a part of the message. A command line that is incomplete or names
    // something unknown is a usage error; a value that does not convert or a loads file that is
    // not there is an input error.
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> cases = {
        {{"tables", "default", "-o", csv}, cli::kExitUsageError, "give --table NAME"},
        {{"tables", "default", "--table", "Material", "-o", xlsx}, cli::kExitUsageError, "unknown table 'Material'"},
        {{"tables", "default", "--table", "Loading", "-o", dir.file("t.txt")}, cli::kExitUsageError, ".xlsx or .csv"},
        {{"tables", "default", "--table", "Loading"}, cli::kExitUsageError, "-o OUT.xlsx"},
        {{"tables", "default", "--angle", "abc", "-o", xlsx}, cli::kExitInputError,
         "--angle: 'abc' is not a valid floating point value"},
        {{"tables", "default", "--loads", dir.file("none.csv"), "-o", xlsx}, cli::kExitInputError, "none.csv"},
        {{"tables", "--list", "default"}, cli::kExitUsageError, "default"},
    };
    for (const auto& [args, status, message] : cases) {
        const CliResult r = run_in_process(args);
        // args[2] exists in every row, since the shortest command line above has three words. A
        // new row with fewer would read past the end.
        EXPECT_EQ(r.status, status) << args[2] << ": " << r.err;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
    // Checked once after the loop, so a file left by any of the cases fails the test, even an
    // empty one.
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("")));
}

}  // namespace
}  // namespace nuv::test
