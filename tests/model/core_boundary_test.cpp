// The core folders never include Qt: libnuvcore links no Qt and this test
// keeps it so.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(CoreBoundaryTest, NoCoreFileIncludesQt) {
    namespace fs = std::filesystem;
    // Spaces around the # and before the name are allowed, so "#  include <QString>" is caught.
    // The match is case-sensitive and looks only at the first letter after the bracket or quote.
    const std::regex qt_include(R"(^\s*#\s*include\s*[<"]Q)");
    for (const char* dir : {"common", "platform", "model", "builders", "mesh", "analysis", "loads", "exchange",
                            "reports"}) {
        const fs::path root = fs::path(NUV_SOURCE_DIR) / "src" / dir;
        // The directory iterator throws on a folder that does not exist, so such a folder is
        // passed over.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                EXPECT_FALSE(std::regex_search(line, qt_include)) << entry.path() << ":" << number << ": " << line;
            }
        }
    }
}

}  // namespace
