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

// Every command run by the built program on the default section, as a user
// would type it (small step counts keep it quick).
TEST(CliToolTest, EveryCommandRunsOnTheDefaultSection) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> runs = {
        {{"materials"}, "1   C20 "},
        {{"build", "typical"}, "GEN START\n"},
        {{"mesh", "default"}, "Section Area(mm2)  800000\n"},
        {{"pm", "default", "--steps-pm", "4"}, "Axial_Force,   Moment_M,\n"},
        {{"mm", "default", "--steps-mm", "4"}, "  Moment_Myy  Moment_Mzz\n"},
        {{"mphi", "default", "--steps", "2"}, "   Moment_M,  Curvature,\n"},
        {{"pmm", "default", "--steps-pm", "2"}, "PMM_CURVE_DATA\n"},
        {{"check", "default", "sample"}, "No,LoadComb,P,Mx,My,Load_Fraction,\n"},
        {{"sample-loads"}, "no.,Load,P,M2,M3\n"},
    };
    for (const auto& [args, start] : runs) {
        const CliResult r = run_binary(args);
        EXPECT_EQ(r.status, cli::kExitOk) << args[0] << ": " << r.err;
        EXPECT_EQ(r.err, "") << args[0];
        EXPECT_NE(r.out.find(start), std::string::npos) << args[0] << ": " << r.out.substr(0, 200);
    }
}

}  // namespace
}  // namespace nuv::test
