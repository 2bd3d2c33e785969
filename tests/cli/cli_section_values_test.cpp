// Values no section can have are refused before anything is written; a
// section that is possible but unlikely is analysed with a warning.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "common/text_file.h"

namespace nuv::test {
namespace {

// Shared input of both tests. A case that needs different file contents works on a changed copy
// from column_with.
const std::string kColumn = std::string(NUV_TEST_DATA_DIR) + "/default_rectangle_column.sec";

// The default column file with its first line starting with `key` replaced.
std::string column_with(const ScratchDir& dir, const std::string& key, const std::string& line) {
    // If no line starts with the key, the copy is written unchanged, so a key must match the file
    // exactly.
    TextLines lines = read_text_file(kColumn);
    for (std::string& l : lines)
        if (l.rfind(key, 0) == 0) {
            // The whole line is replaced, not just the key, so the caller passes a complete
            // record. The comma ending a key such as "BAR,1," keeps it from matching bar 10 or 11.
            l = line;
            break;
        }
    // The key is part of the file name, giving "BAR,1,changed.sec" for example. The case tables
    // are filled before any command runs, so two cases with the same key in one folder would both
    // read the file written last.
    const std::string path = dir.file(key + "changed.sec");
    write_text_file(path, lines);
    return path;
}

TEST(CliSectionValuesTest, ImpossibleValuesExitOneAndWriteNothing) {
    const ScratchDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string named;  // what the message must say
    };
    // The bad values arrive by different ways: editing options, material settings, records in a
    // section file and analysis limits. The two --axial cases go past opposite ends of the allowed
    // range, 50000 in compression and -5000 in tension.
    const Case cases[] = {
        {{"bars", kColumn, "diameter", "-5", "--select", "1"},
         "Rebar Diameter (mm) must be a finite number greater than 0, not -5"},
        {{"bars", kColumn, "diameter", "0", "--select", "1"}, "greater than 0, not 0"},
        {{"bars", kColumn, "diameter", "5000", "--select", "1"},
         "Rebar Diameter (mm) 5000 is larger than the section (1000 mm across)"},
        {{"bars", kColumn, "add-line", "2", "-20", "--select", "1,2"}, "Rebar Diameter(mm) must be"},
        {{"materials", "--set", "core:C20:EC=-100", "--into", kColumn}, "EC (\"Elastic Mudulus E (MPa)\") must be"},
        {{"materials", "--set", "steel:STEEL1:ES=0", "--into", kColumn}, "ES (\"Elastic Mudulus E (MPa)\")"},
        {{"materials", "--set", "cover:C20_Cover:EPS_CU=-0.001", "--into", kColumn}, "EPS_CU"},
        {{"mesh", column_with(dir, "BAR,1,", "BAR,1,-121.66667,465.00000,-25.00000")},
         "BAR 1: the diameter must be a finite number greater than 0, not -25"},
        {{"check", column_with(dir, "CONCMAT,1,", "CONCMAT,1,C20,15844.13,0,0.00113,0.0035"), "sample"},
         "CONCMAT 1 (C20): FC must be"},
        {{"check", column_with(dir, "STEELMAT,1,", "STEELMAT,1,STEEL1,-200000,500,0.87"), "sample"},
         "STEELMAT 1 (STEEL1): ES must be"},
        {{"check", kColumn, "sample", "--min-p", "1e308"}, "P_min[kN] 1e+308 must lie between 0 and 1e+09"},
        {{"mphi", kColumn, "--axial", "50000"}, "(squash load)"},
        {{"mphi", kColumn, "--axial", "-5000"}, "kN (tension) to"},
        {{"build", "typical", "phi1=2000"}, "larger than the section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.named);
        // Removing a file that is not there is no error. Clearing it first means a file left by
        // one case cannot make the next one fail.
        std::filesystem::remove(dir.file("out"));
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", dir.file("out")});
        const CliResult r = run_in_process(args);
        // These values are well formed but impossible, so an input error is expected even where
        // they come from the command line.
        EXPECT_EQ(r.status, cli::kExitInputError) << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out")));
    }
}

// The counterpart of the test above: the command must succeed and write its file, with the doubt
// expressed only as a warning on the error stream.
TEST(CliSectionValuesTest, UnlikelySectionsAndIdleToolsAreNamed) {
    const ScratchDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string warning;
    };
    // In the replicate case bars 1 and 2 are copied 10 mm sideways, less than a bar's diameter.
    // The copies become bars 13 and 14, and each overlaps its original, so four bars are named.
    const Case cases[] = {
        {{"bars", kColumn, "move-to-y", "46500", "--select", "1"},
         "warning: 1 bar lies outside every concrete and steel polygon (bar 1)"},
        {{"mesh", column_with(dir, "BAR,1,", "BAR,1,0.00000,46500.00000,25.00000")},
         "warning: 1 bar lies outside every concrete and steel polygon (bar 1)"},
        {{"bars", kColumn, "replicate", "10", "0", "--select", "1,2"},
         "warning: 4 bars overlap another bar (bar 1, 2, 13, 14)"},
        {{"build", "typical", "phi1=160"}, "warning: the rebar ratio is"},
        {{"bars", kColumn, "add-line", "0", "20", "--select", "1,2"}, "warning: add-line changed nothing"},
        {{"mesh", kColumn, "--size", "1e308"}, "warning: Mesh Size 1e308 is larger than the section (1000.000 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.warning);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", dir.file("out")});
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, cli::kExitOk) << r.err;
        // Only part of the message is compared, so other warnings may stand beside it.
        EXPECT_NE(r.err.find(c.warning), std::string::npos) << r.err;
        EXPECT_TRUE(std::filesystem::exists(dir.file("out")));
        // Removed after each case, so that the existence check of the next one can be met only by
        // a file its own run wrote.
        std::filesystem::remove(dir.file("out"));
    }
}

}  // namespace
}  // namespace nuv::test
