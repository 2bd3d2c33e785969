/*
 * Builds sections with the build command and checks them either by loading the saved file into a
 * Model or by reading the areas that the mesh command prints. Builders are chained through files:
 * the output of one run becomes the --into argument of the next. Refused builds must exit with the
 * right status, print a single line and leave no file. The sample-loads command is checked here
 * too, against the text that COLFORCE() returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/cli_runner.h"
#include "loads/force_table.h"
#include "loads/sample_load_file.h"
#include "model/section_file.h"

namespace nuv::test {
namespace {

Model read_section(const std::string& path) {
    Model m;
    load_section_file(m, path);
    return m;
}

TEST(CliBuildTest, BuildsTheShapeWithTheGivenParametersAndDefaults) {
    const ScratchDir dir;
    // Only B, H and C1 are given, so the bar diameter checked below comes from the builder's
    // defaults.
    const CliResult r = run_in_process({"build", "typical", "B=600", "H=900", "C1=3", "-o", dir.file("col.sec")});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_EQ(r.out, "");
    const Model m = read_section(dir.file("col.sec"));
    EXPECT_DOUBLE_EQ(m.XMAX - m.XMIN, 600.0);
    EXPECT_DOUBLE_EQ(m.YMAX - m.YMIN, 900.0);
    EXPECT_EQ(m.NBAR, 14);  // 4 corners, 2 x 3 on row 1, 2 x 2 on row 2
    // Bars are numbered from 1.
    EXPECT_DOUBLE_EQ(m.BAR[1].DB, 25.0);
    // The saved file has CRLF line ends, while the text on standard output below is expected with
    // a plain newline.
    EXPECT_NE(read_bytes(dir.file("col.sec")).find("\r\n"), std::string::npos);

    // Without -o the section file goes to standard output.
    const CliResult shown = run_in_process({"build", "typical", "--shape", "2"});
    ASSERT_EQ(shown.status, cli::kExitOk) << shown.err;
    EXPECT_EQ(shown.out.rfind("GEN START\n", 0), 0u);
}

TEST(CliBuildTest, IntoKeepsWhatTheBuilderKeeps) {
    const ScratchDir dir;
    Model loaded;
    // Gives the old section two load combinations and nothing else, so the bars found after the
    // build can only come from the builder.
    LOAD_FORCE_CSV_FILE(loaded, TextLines{"No,LoadComb,P,Mx,My", "1,A,-1000,0,0", "2,B,-2000,0,0"}, UnitSystem::NewtonMillimetre);
    save_section_file(loaded, dir.file("old.sec"));
    ASSERT_EQ(run_in_process({"build", "typical", "--into", dir.file("old.sec"), "-o", dir.file("new.sec")}).status,
              cli::kExitOk);
    const Model m = read_section(dir.file("new.sec"));
    EXPECT_EQ(m.NFORCE, 2);
    // The default bar count, two fewer than the 14 above because C1=3 is not given here.
    EXPECT_EQ(m.NBAR, 12);
}

TEST(CliBuildTest, SteelCompositeAndOpeningBuildersComposeThroughInto) {
    const ScratchDir dir;
    const std::string column = dir.file("column.sec"), holed = dir.file("holed.sec");
    ASSERT_EQ(run_in_process({"build", "typical", "-o", column}).status, cli::kExitOk);
    // Takes the column just saved as its base and cuts the opening into it, so the order of these
    // two runs matters.
    ASSERT_EQ(run_in_process({"build", "opening", "--into", column, "b=300", "h=400", "-o", holed}).status, cli::kExitOk);
    // Returns the first line of the command's output, which for mesh is the section area. It uses
    // EXPECT because a lambda that returns a value cannot hold an ASSERT.
    const auto area = [](const std::vector<std::string>& args) {
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, cli::kExitOk) << r.err;
        return r.out.substr(0, r.out.find('\n'));
    };
    EXPECT_EQ(area({"mesh", holed}), "Section Area(mm2)  680000");  // 800 x 1000 - 300 x 400

    const std::string steel = dir.file("steel.sec");
    ASSERT_EQ(run_in_process({"build", "steel", "--shape", "3", "-o", steel}).status, cli::kExitOk);
    const CliResult i_section = run_in_process({"mesh", steel});
    // The flanges give 50000 and the web 30000.
    EXPECT_NE(i_section.out.find("Steel Area(mm2)    80000\n"), std::string::npos) << i_section.out;  // 2 x 500 x 50 + 600 x 50

    const std::string tube = dir.file("tube.sec");
    ASSERT_EQ(run_in_process({"build", "composite", "--shape", "6", "-o", tube}).status, cli::kExitOk);
    const CliResult filled = run_in_process({"mesh", tube});
    // Reads the number behind a caption, which must be present in the output. stod skips the
    // blanks before the number and stops at the line end.
    const auto value = [&](const std::string& caption) {
        return std::stod(filled.out.substr(filled.out.find(caption) + caption.size()));
    };
    // Tube and infill together cover the 1000 x 800 outline.
    EXPECT_GT(value("Steel Area(mm2)"), 0.0);
    // The sum alone would also hold if the infill covered the whole outline and there were no
    // steel, hence the separate check above that the steel area is positive.
    EXPECT_NEAR(value("Section Area(mm2)") + value("Steel Area(mm2)"), 800000.0, 1.0);
}

TEST(CliBuildTest, RefusalsWriteNothing) {
    const ScratchDir dir;
    const std::string out = dir.file("out.sec");
    // The status separates a malformed command line from a well-formed one whose values or files
    // cannot be used.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"build", "round"}, cli::kExitUsageError, "unknown builder 'round'"},
        {{"build"}, cli::kExitUsageError, "missing BUILDER"},
        {{"build", "typical", "Q=5"}, cli::kExitUsageError, "no parameter 'Q'"},
        {{"build", "typical", "oops"}, cli::kExitUsageError, "expected NAME=VALUE"},
        {{"build", "typical", "--shape", "15"}, cli::kExitUsageError, "--shape must lie between 0 and 14"},
        {{"build", "typical", "--colour", "red"}, cli::kExitUsageError, "unknown option '--colour'"},
        {{"build", "typical", "-o"}, cli::kExitUsageError, "-o needs a file name"},
        {{"build", "typical", "B=abc"}, cli::kExitInputError, "Section Dim B (B): 'abc' is not a valid floating point value"},
        {{"build", "typical", "B=-800"}, cli::kExitInputError, "Section Dim B"},
        // Sizes whose section would not be finite: nothing a reader would refuse is written.
        {{"build", "typical", "B=1e308"}, cli::kExitInputError, "not finite numbers"},
        {{"build", "steel", "D=1e308"}, cli::kExitInputError, "not finite numbers"},
        {{"build", "composite", "B=1e308"}, cli::kExitInputError, "not finite numbers"},
        {{"build", "typical", "--into", dir.file("missing.sec")}, cli::kExitInputError, "missing.sec"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // The case that ends in -o tests the missing file name, so nothing may follow it. The
        // others get the shared output path, which also gives the bare "build" case the second
        // argument printed below.
        if (args.back() != "-o") args.insert(args.end(), {"-o", out});
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, c.status) << args[1] << " " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // The first newline must be the last character, so the message cannot run over several
        // lines.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << r.err;
    }
}

TEST(CliSampleLoadsTest, WritesTheSampleFileByteForByte) {
    const ScratchDir dir;
    ASSERT_EQ(run_in_process({"sample-loads", "-o", dir.file("s.csv")}).status, cli::kExitOk);
    // Compares the raw bytes, so a changed line end would fail as well.
    EXPECT_EQ(read_bytes(dir.file("s.csv")), std::string(COLFORCE()));
    const CliResult shown = run_in_process({"sample-loads"});
    EXPECT_EQ(shown.out.rfind("no.,Load,P,M2,M3\n1,DCON1,-2487038.75,0,0\n", 0), 0u) << shown.out;
    // The directory in this path does not exist, so the file cannot be created and the command
    // must report it.
    EXPECT_EQ(run_in_process({"sample-loads", "-o", dir.file("no/such/dir/s.csv")}).status, cli::kExitInputError);
}

}  // namespace
}  // namespace nuv::test
