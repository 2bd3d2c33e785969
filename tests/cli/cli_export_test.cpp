/*
 * Runs the export command for the XTRACT and OpenSees formats and looks at the files, the standard
 * output and the refusals. Full contents are compared only for the default column at its stored
 * mesh size; with other options the tests look for single lines or compare line counts. The
 * refusals share one output path, which must not exist after any of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "cli/cli_runner.h"

namespace nuv::test {
namespace {

// Reads the expected file as raw bytes, so a difference in line ends alone fails the comparison.
std::string golden_bytes(const std::string& name) { return read_bytes(std::filesystem::path(NUV_TEST_DATA_DIR) / name); }

// The command writes what the writers' golden files hold for the default
// column at its stored mesh size.
TEST(CliExportTest, WritesTheGoldenFilesOfTheDefaultColumn) {
    const ScratchDir dir;
    const CliResult xtract = run_binary({"export", "default", "--format", "xtract", "-o", dir.file("col.xpj")});
    ASSERT_EQ(xtract.status, cli::kExitOk) << xtract.err;
    EXPECT_EQ(read_bytes(dir.file("col.xpj")), golden_bytes("xtract_default_column.xpj"));

    // Uses the "--format=value" spelling where the run above passes the value as a separate
    // argument, so both forms are covered.
    const CliResult tcl = run_in_process({"export", "default", "--format=opensees", "-o", dir.file("col.tcl")});
    ASSERT_EQ(tcl.status, cli::kExitOk) << tcl.err;
    EXPECT_EQ(read_bytes(dir.file("col.tcl")), golden_bytes("opensees_default_column.tcl"));
}

TEST(CliExportTest, MeshOptionAndStandardOutput) {
    const CliResult coarse = run_in_process({"export", "default", "--format", "opensees"});
    const CliResult fine = run_in_process({"export", "default", "--format", "opensees", "--mesh", "50"});
    ASSERT_EQ(coarse.status, cli::kExitOk) << coarse.err;
    ASSERT_EQ(fine.status, cli::kExitOk) << fine.err;
    // Standard output carries plain line feeds.
    EXPECT_EQ(coarse.out.find('\r'), std::string::npos);
    EXPECT_EQ(coarse.out.rfind("##Section Gen by NUV-SEC\n", 0), 0u);
    // A finer mesh gives more fibres and so more lines. Only a factor of two is asked for, which
    // avoids fixing the exact number of fibres.
    EXPECT_GT(std::count(fine.out.begin(), fine.out.end(), '\n'), 2 * std::count(coarse.out.begin(), coarse.out.end(), '\n'));

    const CliResult standalone =
        run_in_process({"export", "default", "--format", "opensees", "--standalone", "--model", "2d-x"});
    ASSERT_EQ(standalone.status, cli::kExitOk) << standalone.err;
    // The line feeds on both sides make this match a complete line, not part of a longer one.
    EXPECT_NE(standalone.out.find("\nmodel BasicBuilder -ndm 2 -ndf 3\n"), std::string::npos) << standalone.out;

    const CliResult xtract = run_in_process({"export", "default", "--format", "xtract", "--mesh", "50"});
    // The size given on the command line replaces the stored one in the project text, printed with
    // two decimals.
    EXPECT_NE(xtract.out.find("\t\tMESH = 50.00 \n"), std::string::npos) << xtract.out;
}

TEST(CliExportTest, RefusalsWriteNothing) {
    const ScratchDir dir;
    // A file that can be opened but describes no section, so the refusal has to come from its
    // content.
    std::ofstream(dir.file("empty.sec")) << "GEN START\nGEN END\n";
    const std::string out = dir.file("out.tcl");
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> cases = {
        {{"export", "default", "-o", out}, cli::kExitUsageError, "--format is required (xtract, opensees, dxf)"},
        {{"export", "default", "--format", "iges", "-o", out}, cli::kExitUsageError, "unknown format 'iges'"},
        {{"export", "--format", "xtract", "-o", out}, cli::kExitUsageError, "SECTION"},
        {{"export", "default", "--format", "xtract", "--mesh", "abc", "-o", out}, cli::kExitInputError,
         "--mesh-size: 'abc' is not a valid floating point value"},
        {{"export", dir.file("empty.sec"), "--format", "opensees", "-o", out}, cli::kExitInputError, ""},
        {{"export", "default", "--format", "xtract", "--standalone", "-o", out}, cli::kExitUsageError,
         "--standalone applies to --format opensees only"},
        {{"export", "default", "--format", "opensees", "--standalone", "--model", "4d", "-o", out},
         cli::kExitUsageError, "--model must be 3d, 2d-x or 2d-y"},
    };
    for (const auto& [args, status, message] : cases) {
        const CliResult r = run_in_process(args);
        // The third argument labels a failure because the first is the same in all the cases.
        EXPECT_EQ(r.status, status) << args[2] << ": " << r.err;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << args[2];
    }
}

}  // namespace
}  // namespace nuv::test
