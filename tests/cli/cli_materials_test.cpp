/*
 * Runs the materials command and checks its printed tables, its JSON form and the edits it makes
 * to a section's material library. Arguments go in as strings, and the exit status and the two
 * output streams come back for inspection. Edited sections are loaded again into a Model, so that
 * the stored values can be set against the printed ones. A ScratchDir made inside the test holds
 * the files, and the tests share no state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli.h"
#include "cli/cli_runner.h"
#include "model/section_file.h"

namespace nuv::cli {
namespace {

TEST(CliMaterialsTest, PrintsTheLibraryInTheWindowFormats) {
    std::ostringstream out, err;
    ASSERT_EQ(run_cli({"materials"}, out, err), kExitOk) << err.str();
    const std::string text = out.str();
    // The expected rows include the blanks between columns and the line end, so a changed width or
    // number of decimals fails here as well as a changed value.
    EXPECT_NE(text.find("1   C20   15844.13     8.93  0.00113  0.00350\n"), std::string::npos) << text;
    EXPECT_NE(text.find("17  C100_Cover  31460.78    44.67  0.00284  0.00312\n"), std::string::npos) << text;
    // The fifth column follows from two others: 500.00 x 0.87 = 435.00.
    EXPECT_NE(text.find("5   STEEL5  200000.00   500.00    435.00  0.87\n"), std::string::npos) << text;
}

TEST(CliMaterialsTest, UnknownCommandsAndArgumentsAreUsageErrors) {
    std::ostringstream out, err;
    EXPECT_EQ(run_cli({"nonsense"}, out, err), kExitUsageError);
    EXPECT_NE(err.str().find("unknown command 'nonsense'"), std::string::npos);
    EXPECT_EQ(run_cli({"materials", "default", "extra"}, out, err), kExitUsageError);
    EXPECT_EQ(run_cli({}, out, err), kExitUsageError);
    // Help gets a stream of its own, because out has already been handed to the three refused
    // calls.
    std::ostringstream help;
    EXPECT_EQ(run_cli({"materials", "--help"}, help, err), kExitOk);
    EXPECT_NE(help.str().find("Usage: nuvsec materials"), std::string::npos);
}

TEST(CliMaterialsTest, SetEditsEntriesAsModifyDoes) {
    const test::ScratchDir dir;
    const std::string out = dir.file("edited.sec");
    // Five edits in one call cover all three kinds, and STEEL2 is edited twice, so the second edit
    // must build on the first and not start again from the default section.
    const test::CliResult r = test::run_in_process({"materials", "--set", "steel:STEEL2:FY=460", "--set",
                                                    "steel:STEEL2:RF=0.9", "--set", "core:C40:EPS_CU=0.003", "--set",
                                                    "cover:C40_Cover:GV=10", "--set", "steel:STEEL3:EPS_SU=0.12",
                                                    "--into", "default", "-o", out});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    Model m;
    load_section_file(m, out);
    // The Model's tables are indexed by the number the printed table shows, so STEEL2 is entry 2.
    // The JSON arrays further down start at 0, which makes the same material doc["steel"][1].
    EXPECT_EQ(m.STEEL_MAT[2].FY, 460.0);
    EXPECT_EQ(m.STEEL_MAT[2].RF, 0.9);
    EXPECT_EQ(m.CONC_MAT[5].EPS_CU, 0.003);
    EXPECT_EQ(m.COVER_MAT[5].GV, 10);
    // The edit gave EPS_SU alone; the other two values must be filled in to make a complete
    // hardening entry.
    EXPECT_EQ(m.STEEL_MAT[3].HARDENING, (SteelHardening{0.008, 0.12, 1.35}));  // from the bars' defaults
    // Untouched fields keep their values, not the boxes' two decimals: as in
    // the same section saved unedited.
    ASSERT_EQ(test::run_in_process({"set", "default", "-o", dir.file("plain.sec")}).status, kExitOk);
    Model plain;
    load_section_file(plain, dir.file("plain.sec"));
    EXPECT_EQ(m.CONC_MAT[5].EC, plain.CONC_MAT[5].EC);
    EXPECT_EQ(m.STEEL_MAT[2].ES, plain.STEEL_MAT[2].ES);
    // 21077.36 is this value as the table prints it. Equality would mean that the number had
    // passed through its rounded text on the way to the file.
    EXPECT_NE(m.CONC_MAT[5].EC, 21077.36);

    // The section's own library, FY1 derived as the window shows it.
    const test::CliResult shown = test::run_in_process({"materials", out});
    ASSERT_EQ(shown.status, kExitOk) << shown.err;
    // FY and RF were both edited, so FY1 must be worked out afresh: 460 x 0.9 = 414.00. The STEEL3
    // row below has three more columns, because that steel now has hardening values.
    EXPECT_NE(shown.out.find("2   STEEL2  200000.00   460.00    414.00  0.90\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("5   C40   21077.36    17.87  0.00170  0.00300\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("3   STEEL3  200000.00   500.00    435.00  0.87  0.0080  0.1200   1.350\n"),
              std::string::npos)
        << shown.out;

    const test::CliResult json = test::run_in_process({"materials", out, "--json"});
    ASSERT_EQ(json.status, kExitOk) << json.err;
    const nlohmann::json doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["steel"][1]["name"], "STEEL2");
    EXPECT_DOUBLE_EQ(doc["steel"][1]["FY1_MPa"].get<double>(), 460.0 * 0.9);
    EXPECT_EQ(doc["core"][4]["EPS_CU"], 0.003);
    // GV is the middle number; the edit set it to 10 and left the 200 on either side alone.
    EXPECT_EQ(doc["cover"][4]["colour"], nlohmann::json({200, 10, 200}));
    EXPECT_EQ(doc["steel"][2]["hardening"]["eps_su"], 0.12);
    // A steel without hardening values keeps the key and gives null, so a reader of the JSON need
    // not test whether the key exists.
    EXPECT_EQ(doc["steel"][1]["hardening"], nullptr);
}

TEST(CliMaterialsTest, ABadEditWritesNothing) {
    const test::ScratchDir dir;
    const std::string out = dir.file("edited.sec");
    struct Case {
        std::string edit;
        int status;
        std::string message;
    };
    // The status depends on where the edit fails. An edit that does not have the
    // KIND:NAME:FIELD=VALUE form, or names an unknown kind, is a usage error; one that reads well
    // but has a wrong name, field or value is an input error. C40_Cover exists, but among the
    // covers, so looking it up as a core material must fail.
    for (const Case& c : {Case{"steel:STEEL2:FY1=400", kExitInputError, "FY1 is derived (FY x RF)"},
                          Case{"core:C40:FY=400", kExitInputError, "valid: EC, FC, EPS_0, EPS_CU, RV, GV, BV"},
                          Case{"steel:STEEL9:FY=400", kExitInputError, "no steel material 'STEEL9'"},
                          Case{"core:C40_Cover:FC=30", kExitInputError, "no core material 'C40_Cover'"},
                          Case{"steel:STEEL2:FY=abc", kExitInputError, "'abc' is not a valid"},
                          Case{"steel:STEEL2:BV=256", kExitInputError, "BV must lie between 0 and 255"},
                          Case{"rebar:STEEL2:FY=400", kExitUsageError, "valid: core, cover, steel"},
                          Case{"steel:STEEL2", kExitUsageError, "expected KIND:NAME:FIELD=VALUE"}}) {
        // A good edit before the bad one is not written either.
        const test::CliResult r = test::run_in_process(
            {"materials", "--set", "steel:STEEL1:FY=300", "--set", c.edit, "--into", "default", "-o", out});
        EXPECT_EQ(r.status, c.status) << c.edit;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // The cases share one output path and nothing removes it in between, so a file written by
        // one case would fail those after it too.
        EXPECT_FALSE(std::filesystem::exists(out)) << c.edit;
    }
    EXPECT_EQ(test::run_in_process({"materials", "--set", "steel:STEEL1:FY=300"}).status, kExitUsageError);
    EXPECT_EQ(test::run_in_process({"materials", "--into", "default"}).status, kExitUsageError);
}

}  // namespace
}  // namespace nuv::cli
