/*
 * Runs each action of the bars command on a small section of four known bars and compares the bars
 * it saves with expected positions and diameters. Every case gets its own scratch directory:
 * four_bars() writes the input there, the command writes out.sec beside it, and bars_in() reads
 * that back. A second table holds commands that must be refused, with their status and part of the
 * message, and checks that out.sec was not created.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "model/rebar_tools.h"
#include "model/section_file.h"

namespace nuv::test {
namespace {

// A section of four bars: (0,0) d20, (37,5) d16, (80,-2) d32, (300,0) d20.
std::string four_bars(const ScratchDir& dir) {
    // The order of these calls sets the bar numbers 1 to 4 that the --select lists below refer to.
    Model m;
    ADD_SINGLE_REBAR(m, 0, 0, 20);
    ADD_SINGLE_REBAR(m, 37, 5, 16);
    ADD_SINGLE_REBAR(m, 80, -2, 32);
    ADD_SINGLE_REBAR(m, 300, 0, 20);
    const std::string path = dir.file("bars.sec");
    save_section_file(m, path);
    return path;
}

std::vector<TBAR> bars_in(const std::string& path) {
    Model m;
    load_section_file(m, path);
    // Bars are stored from index 1, so the copy skips element 0 and takes the NBAR elements after
    // it.
    return {m.BAR.begin() + 1, m.BAR.begin() + 1 + m.NBAR};
}

TEST(CliBarsTest, EachActionEditsAsItsWindowDoes) {
    // The arguments follow "bars" and the section path. Positions and diameters are parallel lists
    // in the order of the saved bars, so a case also fixes the numbering after the action.
    struct Case {
        std::vector<std::string> args;
        std::vector<TPOS> positions;
        std::vector<double> diameters;
    };
    // align-dir keeps the end bars 1 and 4, puts them first and spaces the others at 300 / 3 =
    // 100. add-line puts three bars between two at 300 / 4 = 75. replicate appends its copies in
    // the order of selection, so "3,1" gives (80,98) before (0,100). align-x and align-y take the
    // coordinate of the first bar selected. delete fills the gap with the last bar, so bar 4
    // becomes bar 2.
    const Case cases[] = {
        {{"align-dir", "--select", "1,2,3,4"}, {{0, 0}, {300, 0}, {100, 0}, {200, 0}}, {20, 20, 16, 32}},
        {{"add-line", "3", "25", "--select", "1,4"},
         {{0, 0}, {37, 5}, {80, -2}, {300, 0}, {75, 0}, {150, 0}, {225, 0}},
         {20, 16, 32, 20, 25, 25, 25}},
        {{"move", "-10", "5", "--select", "2"}, {{0, 0}, {27, 10}, {80, -2}, {300, 0}}, {20, 16, 32, 20}},
        {{"replicate", "0", "100", "--select", "3,1"},
         {{0, 0}, {37, 5}, {80, -2}, {300, 0}, {80, 98}, {0, 100}},
         {20, 16, 32, 20, 32, 20}},
        {{"move-to-x", "50", "--select", "1,2"}, {{50, 0}, {50, 5}, {80, -2}, {300, 0}}, {20, 16, 32, 20}},
        {{"move-to-y", "-7", "--select", "4"}, {{0, 0}, {37, 5}, {80, -2}, {300, -7}}, {20, 16, 32, 20}},
        {{"align-x", "--select", "2,3"}, {{0, 0}, {37, 5}, {80, 5}, {300, 0}}, {20, 16, 32, 20}},
        {{"align-y", "--select", "2,3"}, {{0, 0}, {37, 5}, {37, -2}, {300, 0}}, {20, 16, 32, 20}},
        {{"diameter", "12.5", "--select", "4,1"}, {{0, 0}, {37, 5}, {80, -2}, {300, 0}}, {12.5, 16, 32, 12.5}},
        {{"delete", "--select", "2"}, {{0, 0}, {300, 0}, {80, -2}}, {20, 20, 32}},
        {{"dedupe"}, {{0, 0}, {37, 5}, {80, -2}, {300, 0}}, {20, 16, 32, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        // A new directory for each case, so an out.sec from an earlier action cannot be taken for
        // this one's result.
        const ScratchDir dir;
        std::vector<std::string> args{"bars", four_bars(dir)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", dir.file("out.sec")});
        const CliResult r = run_in_process(args);
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        const std::vector<TBAR> bars = bars_in(dir.file("out.sec"));
        // The count has to agree before the loop indexes the expected lists by the saved bars.
        ASSERT_EQ(bars.size(), c.positions.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            EXPECT_DOUBLE_EQ(bars[i].X, c.positions[i].X) << "bar " << i + 1;
            EXPECT_DOUBLE_EQ(bars[i].Y, c.positions[i].Y) << "bar " << i + 1;
            EXPECT_DOUBLE_EQ(bars[i].DB, c.diameters[i]) << "bar " << i + 1;
        }
    }
}

TEST(CliBarsTest, RefusesAndWritesNothing) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message_part;
    };
    // Values that do not parse and selections that do not fit the action or the section are input
    // errors. An unknown action, a missing operand and a --select where none is taken are usage
    // errors.
    const Case cases[] = {
        {{"move", "abc", "0", "--select", "1"}, cli::kExitInputError, "'abc' is not a valid floating point value"},
        {{"add-line", "2.5", "20", "--select", "1,2"}, cli::kExitInputError, "not a valid integer"},
        {{"align-dir", "--select", "1,2"}, cli::kExitInputError, "at least three bars"},
        {{"add-line", "3", "20", "--select", "1"}, cli::kExitInputError, "exactly two bars"},
        {{"delete"}, cli::kExitInputError, "at least one bar"},
        {{"align-x", "--select", "1,5"}, cli::kExitInputError, "there is no bar 5"},
        {{"align-x", "--select", "2,2"}, cli::kExitInputError, "named twice"},
        {{"spin", "--select", "1"}, cli::kExitUsageError, "unknown action 'spin'"},
        {{"move", "1", "--select", "1"}, cli::kExitUsageError, "missing DX DY"},
        {{"dedupe", "--select", "1"}, cli::kExitUsageError, "takes no --select"},
    };
    for (const Case& c : cases) {
        // Some actions occur more than once here, so the message part is added to tell their cases
        // apart in a failure.
        SCOPED_TRACE(c.args.front() + " " + c.message_part);
        const ScratchDir dir;
        std::vector<std::string> args{"bars", four_bars(dir)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", dir.file("out.sec")});
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.message_part), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.sec")));
    }
}

}  // namespace
}  // namespace nuv::test
