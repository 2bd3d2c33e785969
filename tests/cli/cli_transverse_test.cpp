/*
 * Checks the options for transverse steel of the build and set commands through the section files
 * they write. The first test builds a column with hoops, then derives other files from it with set
 * and loads each one back to compare its TRANSVERSE. The second gives build bad options and
 * expects the status, the message and no output file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "model/section_file.h"

namespace nuv::test {
namespace {

// Loads into a fresh Model, so the value compared comes from the file alone and covers both saving
// and loading.
TransverseSteel transverse_of(const std::string& path) {
    Model m;
    load_section_file(m, path);
    return m.TRANSVERSE;
}

TEST(CliTransverseTest, BuildGivesAndSetChangesTheTransverseSteel) {
    const ScratchDir dir;
    const std::string col = dir.file("col.sec"), edited = dir.file("edited.sec"), bare = dir.file("bare.sec");
    // The numbers follow the order of the usage text, DB,S,FYH,NX,NY: 10,100,500,4,3 must come
    // back as 10.0, 100.0, 500.0, 4 and 3.
    ASSERT_EQ(run_in_process({"build", "typical", "B=600", "--hoops", "10,100,500,4,3", "-o", col}).status,
              cli::kExitOk);
    EXPECT_EQ(transverse_of(col), (TransverseSteel{TransverseKind::kHoops, 10.0, 100.0, 500.0, 4, 3}));

    ASSERT_EQ(run_in_process({"set", col, "--spirals", "12,75,420", "-o", edited}).status, cli::kExitOk);
    EXPECT_EQ(transverse_of(edited), (TransverseSteel{TransverseKind::kSpirals, 12.0, 75.0, 420.0}));
    // Hoops without legs take one perimeter hoop.
    ASSERT_EQ(run_in_process({"set", col, "--hoops=8,150,500", "-o", edited}).status, cli::kExitOk);
    EXPECT_EQ(transverse_of(edited), (TransverseSteel{TransverseKind::kHoops, 8.0, 150.0, 500.0, 2, 2}));

    ASSERT_EQ(run_in_process({"set", col, "--no-transverse", "-o", bare}).status, cli::kExitOk);
    ASSERT_EQ(run_in_process({"build", "typical", "B=600", "-o", edited}).status, cli::kExitOk);
    // Removing the steel must leave no trace: the file equals, byte for byte, one built without
    // any. The name edited is reused here for that plain build.
    EXPECT_EQ(read_bytes(bare), read_bytes(edited));
}

TEST(CliTransverseTest, RefusalsWriteNothing) {
    const ScratchDir dir;
    const std::string out = dir.file("out.sec");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--hoops", "10,100"}, cli::kExitUsageError, "--hoops takes DB,S,FYH or DB,S,FYH,NX,NY, not '10,100'"},
        {{"--spirals", "10,100,500,2,2"}, cli::kExitUsageError, "--spirals takes DB,S,FYH"},
        {{"--spirals", "10,100,500", "--no-transverse"}, cli::kExitUsageError, "give one of"},
        {{"--circular-hoops", "10,x,500"}, cli::kExitInputError, "Spacing (mm): 'x' is not a valid floating point value"},
        {{"--hoops", "10,100,500,1,2"}, cli::kExitInputError, "hoops have 2 to 100 legs each way, not 1"},
        {{"--spirals", "10,8,500"}, cli::kExitInputError, "spacing must be larger than the bar diameter"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"build", "typical"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", out});
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, c.status) << c.message << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Checked in every pass, so a file written by mistake is reported with the case that wrote
        // it.
        EXPECT_FALSE(std::filesystem::exists(out)) << r.err;
    }
}

}  // namespace
}  // namespace nuv::test
