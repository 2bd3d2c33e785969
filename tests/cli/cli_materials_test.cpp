#include <gtest/gtest.h>

#include <sstream>

#include "cli.h"

namespace nuv::cli {
namespace {

TEST(CliMaterialsTest, PrintsTheLibraryInTheWindowFormats) {
    std::ostringstream out, err;
    ASSERT_EQ(run_cli({"materials"}, out, err), kExitOk) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("1   C20   15844.13     8.93  0.00113  0.00350\n"), std::string::npos) << text;
    EXPECT_NE(text.find("17  C100_Cover  31460.78    44.67  0.00284  0.00312\n"), std::string::npos) << text;
    EXPECT_NE(text.find("5   STEEL5  200000.00   500.00    435.00  0.87\n"), std::string::npos) << text;
}

TEST(CliMaterialsTest, UnknownCommandsAndArgumentsAreUsageErrors) {
    std::ostringstream out, err;
    EXPECT_EQ(run_cli({"nonsense"}, out, err), kExitUsageError);
    EXPECT_NE(err.str().find("unknown command 'nonsense'"), std::string::npos);
    EXPECT_EQ(run_cli({"materials", "extra"}, out, err), kExitUsageError);
    EXPECT_EQ(run_cli({}, out, err), kExitUsageError);
    std::ostringstream help;
    EXPECT_EQ(run_cli({"materials", "--help"}, help, err), kExitOk);
    EXPECT_NE(help.str().find("Usage: nuvsec materials"), std::string::npos);
}

}  // namespace
}  // namespace nuv::cli
