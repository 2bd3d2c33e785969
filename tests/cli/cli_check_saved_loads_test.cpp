/*
 * Checks that a section saved by check --save-into holds all that is needed to repeat the check.
 * The first run names the loads and the concrete grade and saves the section; the second gets only
 * the saved file and must print the same text. The saved file is then read both as a Model and as
 * raw text. Without a loads argument the section has to supply the combinations, and the command
 * refuses if it has none.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "model/section_file.h"

namespace nuv::test {
namespace {

TEST(CliCheckSavedLoadsTest, ACheckOfTheSavedSectionRepeatsTheCheckItWasSavedFrom) {
    const ScratchDir dir;
    const std::string built = dir.file("built.sec"), checked = dir.file("checked.sec");
    ASSERT_EQ(run_in_process({"build", "typical", "B=600", "-o", built}).status, cli::kExitOk);
    // From a section file and from "default" (bars at thirds of a millimetre,
    // library strains beyond five decimals): the saved file holds them exactly.
    for (const std::string& section : {built, std::string("default")}) {
        const CliResult first =
            run_in_process({"check", section, "sample", "--concrete", "C50", "--save-into", checked});
        ASSERT_EQ(first.status, cli::kExitOk) << first.err;
        // Neither loads nor grade are given, so both must come from the saved file.
        const CliResult again = run_in_process({"check", checked});
        ASSERT_EQ(again.status, cli::kExitOk) << again.err;
        EXPECT_EQ(again.out, first.out) << section;

        Model m;
        load_section_file(m, checked);
        EXPECT_EQ(m.NFORCE, 42);
        EXPECT_EQ(m.USE_CONC, 6) << "the grade used is kept";
    }
    // Each combination line carries its load fraction before the closing comma.
    const std::string text = read_bytes(checked);
    // Each pass of the loop overwrites the file, so this is the one saved from "default".
    const size_t line = text.find("FORCE,1,");
    const std::string first_line = text.substr(line, text.find('\r', line) - line);
    // The sample's force of -2487038.75 is stored divided by 1000. As a prefix test it leaves
    // further digits of the load fraction open.
    EXPECT_EQ(first_line.rfind("FORCE,1,-2487.03875,0,0,DCON1,1.35", 0), 0u) << first_line;
    EXPECT_EQ(first_line.back(), ',');
}

TEST(CliCheckSavedLoadsTest, WithoutLoadsTheSectionMustHoldCombinations) {
    const ScratchDir dir;
    const CliResult none = run_in_process({"check", "default", "--save-into", dir.file("x.sec")});
    EXPECT_EQ(none.status, cli::kExitInputError);
    EXPECT_NE(none.err.find("default: No load combinations to check."), std::string::npos) << none.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.sec")));

    // "default" has no combinations either, so the usage error shows that the misplaced option is
    // reported first.
    const CliResult units = run_in_process({"check", "default", "--units", "kN,m"});
    EXPECT_EQ(units.status, cli::kExitUsageError);
    EXPECT_NE(units.err.find("--units applies to a LOADS file only"), std::string::npos) << units.err;
}

}  // namespace
}  // namespace nuv::test
