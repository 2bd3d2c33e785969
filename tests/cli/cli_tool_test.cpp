#include <gtest/gtest.h>

#include "cli/cli_runner.h"

namespace nuv::test {
namespace {

TEST(CliToolTest, HelpForTheToolAndEveryCommand) {
    const CliResult tool = run_binary({"--help"});
    EXPECT_EQ(tool.status, cli::kExitOk);
    for (const cli::Command& c : cli::commands()) {
        EXPECT_NE(tool.out.find("  " + c.name + " "), std::string::npos) << c.name;
        const CliResult r = run_in_process({c.name, "--help"});
        EXPECT_EQ(r.status, cli::kExitOk) << c.name;
        EXPECT_EQ(r.out.rfind("Usage: nuvsec " + c.name + " ", 0), 0u) << r.out;
    }
    const CliResult none = run_binary({});
    EXPECT_EQ(none.status, cli::kExitUsageError);
    EXPECT_EQ(none.out, "");
    const CliResult unknown = run_binary({"plot", "default"});
    EXPECT_EQ(unknown.status, cli::kExitUsageError);
    EXPECT_EQ(unknown.err, "nuvsec: unknown command 'plot' (try nuvsec --help)\n");
}

}  // namespace
}  // namespace nuv::test
