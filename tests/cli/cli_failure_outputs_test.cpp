// The run to failure in the data tables and the printed report of the
// command line, read back by real clients: openpyxl and pdftotext.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_runner.h"
#include "exchange/python_runner.h"

namespace nuv::test {
namespace {

using Json = nlohmann::json;

// Every row of one worksheet, its cells as "type:value" joined by ";".
constexpr const char* kDumpSheet = R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1])[sys.argv[2]]
for row in ws.iter_rows():
    print(";".join(type(c.value).__name__ + ":" + str(c.value) for c in row))
)";

// Hands the workbook to openpyxl and returns one string per worksheet row, heads included. The
// type in front of a value shows whether a cell was stored as a number or as text, for example
// "int:30" against "str:30".
std::vector<std::string> sheet_rows(const std::string& book, const std::string& sheet) {
    std::istringstream out(run_python(kDumpSheet, {book, sheet}));
    std::vector<std::string> rows;
    for (std::string line; std::getline(out, line);) rows.push_back(line);
    return rows;
}

// Returns the first row that begins with the given text. If there is none, the result is a text
// naming the missing start, so a failed comparison says which row was looked for.
std::string find_row(const std::vector<std::string>& rows, const std::string& start) {
    for (const std::string& row : rows)
        if (row.rfind(start, 0) == 0) return row;
    return "(no row " + start + ")";
}

// Builds a 600 x 600 column with hoops in its own scratch directory, so the confined laws have
// hoops to work with. The directory must be declared before the path, because members are
// initialised in that order and the path is made from the directory.
struct HoopedColumn {
    ScratchDir dir;
    std::string col = dir.file("col.sec");
    HoopedColumn() {
        // An EXPECT is needed here: the ASSERT macros return from the enclosing function and
        // cannot be used in a constructor.
        EXPECT_EQ(run_in_process({"build", "typical", "B=600", "H=600", "--hoops", "10,100,500,4,4", "-o", col}).status,
                  cli::kExitOk);
    }
    // Runs the mphi command on the same column and gives back the "mphi" part of its document as
    // reference values. The laws and the mesh size are fixed here; the caller adds the remaining
    // options, which have to match those of the run it is compared with.
    Json mphi(std::vector<std::string> options) const {
        std::vector<std::string> args{"mphi", col, "--laws", "confined", "--mesh-size", "50", "--json"};
        args.insert(args.end(), options.begin(), options.end());
        const CliResult r = run_in_process(args);
        // The method returns a value, so ASSERT is not possible here either. After a failed run
        // the parse below works on whatever was printed and may throw.
        EXPECT_EQ(r.status, cli::kExitOk) << r.err;
        return Json::parse(r.out)["mphi"];
    }
};

// The workbook holds both failure sheets, numbers as numbers, and the values
// are those the mphi command gives with the same options.
TEST(CliFailureOutputsTest, TheWorkbookHoldsTheRunToFailure) {
    const HoopedColumn c;
    const std::string book = c.dir.file("tables.xlsx");
    const CliResult r = run_binary({"tables", c.col, "--mesh-size", "50", "--axial", "2000", "--mphi-angle", "30",
                                    "--steps", "25", "--fy-factor", "1.1", "-o", book});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    // The same settings as for the workbook; the angle is called --mphi-angle in the tables
    // command and --angle here.
    const Json m = c.mphi({"--axial", "2000", "--angle", "30", "--steps", "25", "--fy-factor", "1.1"});

    const std::vector<std::string> points = sheet_rows(book, "M_Phi_Failure");
    ASSERT_EQ(points.size(), 27u);  // the heads and steps 0 to 25
    EXPECT_EQ(points[0],
              "str:Step;str:Curvature [1/m];str:Moment(M) [kNm];str:Axial(P) [kN];str:eps_0;str:eps_conc;"
              "str:eps_core;str:eps_smin;str:eps_smax;str:NA_depth [mm]");
    // Step 0 is the state at zero curvature, and whole values come back from the workbook as int.
    EXPECT_EQ(points[1].rfind("int:0;int:0;", 0), 0u) << points[1];
    EXPECT_NE(points[1].find(";str:-"), std::string::npos) << points[1];  // no neutral axis at zero curvature
    std::istringstream last(points.back());
    std::vector<std::string> cells;
    for (std::string cell; std::getline(last, cell, ';');) cells.push_back(cell);
    // Protects the indexing below, and shows that no cell of the row is missing.
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[0], "int:25");
    // The six characters skipped are "float:". The tolerance is half a unit in the eighth decimal
    // for curvatures and half a unit in the third for moments, so the workbook may hold rounded
    // values.
    EXPECT_NEAR(std::stod(cells[1].substr(6)), m["ultimate"]["phi_per_m"].get<double>(), 5e-9);
    EXPECT_NEAR(std::stod(cells[2].substr(6)), m["ultimate"]["M_kNm"].get<double>(), 5e-4);
    // The axial force is held at the given 2000 kN up to the last step, and as a whole number it
    // reads back as int.
    EXPECT_EQ(cells[3], "int:2000");

    const std::vector<std::string> values = sheet_rows(book, "M_Phi_Failure_Values");
    EXPECT_EQ(values[0], "str:Name;str:Value;str:Unit");
    // A cell without content is read back as None, which is how a value without a unit appears.
    EXPECT_EQ(find_row(values, "str:Law set;"), "str:Law set;str:confined;NoneType:None");
    EXPECT_EQ(find_row(values, "str:Axis angle;"), "str:Axis angle;int:30;str:deg");
    EXPECT_EQ(find_row(values, "str:fy factor;"), "str:fy factor;float:1.1;NoneType:None");
    EXPECT_EQ(find_row(values, "str:Limiting event;"), "str:Limiting event;str:" + m["limit_text"].get<std::string>() +
                                                           ";NoneType:None");
    // Finds the row of a named value and reads the number after it. The offset is the name plus 11
    // characters: 4 for "str:" and 7 for ";float:". For "Nominal moment Mn", with 17 characters,
    // the number starts at 28. The cell has to be a float, so a value stored as text or as a whole
    // number is not found.
    const auto number = [&](const std::string& name) {
        const std::string row = find_row(values, "str:" + name + ";float:");
        return std::stod(row.substr(name.size() + 11));
    };
    const Json& ideal = m["idealisation"];
    EXPECT_NEAR(number("Nominal moment Mn"), ideal["Mn_kNm"].get<double>(), 5e-4);
    EXPECT_NEAR(number("Yield curvature phi_y"), ideal["phi_y_per_m"].get<double>(), 5e-9);
    EXPECT_NEAR(number("Ultimate curvature phi_u"), ideal["phi_u_per_m"].get<double>(), 5e-9);
    EXPECT_NEAR(number("Curvature ductility mu_phi"), ideal["ductility"].get<double>(), 5e-4);
    EXPECT_NEAR(number("First yield moment My'"), m["first_yield"]["M_kNm"].get<double>(), 5e-4);
    EXPECT_NEAR(number("Confined strength f'cc"), m["laws"]["core"]["fcc_MPa"].get<double>(), 5e-4);
}

TEST(CliFailureOutputsTest, TheCsvOfTheValuesIsOneTableAndOptionsAreChecked) {
    const HoopedColumn c;
    const std::string csv = c.dir.file("values.csv");
    // With --table a single table goes into a CSV file, in place of the workbook with its sheets.
    const CliResult r = run_in_process({"tables", c.col, "--mesh-size", "50", "--axis", "y", "--table",
                                        "M_Phi_Failure_Values", "-o", csv});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const std::string text = read_bytes(csv);
    // Each line ends with a comma before its CR LF, so an empty unit gives two commas in a row
    // after "confined".
    EXPECT_EQ(text.rfind("Name,Value,Unit,\r\nLaw set,confined,,\r\n", 0), 0u) << text;
    // The y axis is expressed as an angle of -90 degrees, printed with three decimals.
    EXPECT_NE(text.find("\r\nAxis angle,-90.000,deg,\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nNominal moment Mn,"), std::string::npos) << text;

    // Both options set the same axis angle, so giving the two together is refused as a usage error
    // even though each is valid alone.
    const CliResult both = run_in_process({"tables", c.col, "--axis", "y", "--mphi-angle", "10", "--table",
                                           "M_Phi_Failure", "-o", csv});
    EXPECT_EQ(both.status, cli::kExitUsageError);
    EXPECT_NE(both.err.find("give --axis or --mphi-angle, not both"), std::string::npos) << both.err;
}

// A run of 150 steps fills three pages: each repeats the title and the
// column heads, and every value of the text report is printed.
TEST(CliFailureOutputsTest, ThePrintedReportGoesOnOverPagesWithItsHeads) {
#ifndef NUV_PDF_OUTPUT
    // Ends the test at run time as skipped. The code below is still compiled in such a build.
    GTEST_SKIP() << "nuvsec was built without the page device (no Qt)";
#endif
    const HoopedColumn c;
    // The same arguments serve the text and the PDF, so the two reports describe one and the same
    // analysis.
    const std::vector<std::string> run{"report", c.col, "--kind", "mphi", "--mesh-size", "50", "--axial", "2000",
                                       "--steps", "150", "--angle", "30"};
    const CliResult text = run_in_process(run);
    ASSERT_EQ(text.status, cli::kExitOk) << text.err;
    EXPECT_EQ(text.out.rfind("M-Phi to failure, confined laws\n", 0), 0u) << text.out;

    std::vector<std::string> to_pdf = run;
    to_pdf.insert(to_pdf.end(), {"-o", c.dir.file("mphi.pdf")});
    const CliResult pdf = run_binary(to_pdf);
    ASSERT_EQ(pdf.status, cli::kExitOk) << pdf.err;
    // The -layout option keeps the printed columns in place, so a report line can be searched for
    // as a whole. With check=True a failing pdftotext raises an error and does not pass as empty
    // text.
    const std::string printed = run_python(
        "import subprocess, sys\n"
        "print(subprocess.run(['pdftotext', '-layout', sys.argv[1], '-'], capture_output=True, text=True,"
        " check=True).stdout)",
        {c.dir.file("mphi.pdf")});
    std::istringstream report(text.out);
    // Reads only the summary block, which ends at the first empty line; the table of steps follows
    // after it. Of the summary, only the lines with one of the listed beginnings are looked up in
    // the PDF.
    for (std::string line; std::getline(report, line) && !line.empty();)
        for (const char* start : {"Axis: ", "First yield", "Ultimate (", "Nominal moment", "Curvature ductility"})
            if (line.rfind(start, 0) == 0) {
                EXPECT_NE(printed.find(line), std::string::npos) << line;
            }
    // The row of step 150 shows that the table runs to its end and is not cut off at a page break.
    for (const char* wanted : {"Page 1 of 3", "Page 3 of 3", "  150,"}) EXPECT_NE(printed.find(wanted), std::string::npos) << wanted;
    size_t heads = 0;
    // Searching on from one character after each hit counts the occurrences. Three hits mean the
    // heads stand on each of the three pages.
    for (size_t at = printed.find("Step,   Curvature,"); at != std::string::npos; at = printed.find("Step,   Curvature,", at + 1))
        ++heads;
    EXPECT_EQ(heads, 3u);
    size_t continued = 0;
    for (size_t at = printed.find("(continued)"); at != std::string::npos; at = printed.find("(continued)", at + 1))
        ++continued;
    // Only the second and third pages carry the mark, as the first one starts the report.
    EXPECT_EQ(continued, 2u);
}

}  // namespace
}  // namespace nuv::test
