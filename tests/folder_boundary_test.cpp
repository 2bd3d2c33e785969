// The folders of src/ form a stack: a folder includes only itself and the
// folders above it, and no core folder includes Qt. The build links no Qt
// into the core; this test keeps the include lines honest as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

// Top to bottom; ui (the only folder that may use Qt) comes last.
constexpr std::array<const char*, 12> kFolders{"common", "platform", "model",   "view",     "builders", "mesh",
                                               "analysis", "loads",  "commands", "exchange", "reports",  "ui"};

int rank(const std::string& folder) {
    const auto it = std::find(kFolders.begin(), kFolders.end(), folder);
    return it == kFolders.end() ? -1 : static_cast<int>(it - kFolders.begin());
}

// Whether a file in folder `from` may include a header of folder `to`.
bool include_allowed(const std::string& from, const std::string& to) {
    const int f = rank(from), t = rank(to);
    return f >= 0 && t >= 0 && t <= f;
}

TEST(FolderBoundaryTest, AFolderIncludesOnlyItselfAndTheFoldersAbove) {
    struct Edge {
        const char* from;
        const char* to;
        bool allowed;
    } edges[] = {
        {"model", "common", true},     {"model", "model", true},     {"view", "model", true},
        {"reports", "analysis", true}, {"ui", "reports", true},      {"commands", "loads", true},
        {"model", "view", false},      {"view", "builders", false},      {"analysis", "reports", false},
        {"common", "platform", false}, {"loads", "commands", false},   {"reports", "ui", false},
        {"model", "nowhere", false},
    };
    for (const Edge& e : edges) EXPECT_EQ(include_allowed(e.from, e.to), e.allowed) << e.from << " -> " << e.to;
}

TEST(FolderBoundaryTest, SourcesKeepTheFolderOrderAndTheCoreHasNoQt) {
    namespace fs = std::filesystem;
    const std::regex project_include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
    const std::regex qt_include(R"(^\s*#\s*include\s*[<"]Q)");
    const fs::path src = fs::path(NUV_SOURCE_DIR) / "src";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string folder = fs::relative(entry.path(), src).begin()->string();
        ASSERT_GE(rank(folder), 0) << "src/" << folder << " is not in the folder order";
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch include;
            if (std::regex_search(line, include, project_include)) {
                EXPECT_TRUE(include_allowed(folder, include[1])) << entry.path() << ":" << number << ": " << line;
            }
            if (folder != "ui") {
                EXPECT_FALSE(std::regex_search(line, qt_include)) << entry.path() << ":" << number;
            }
        }
    }
    EXPECT_GT(files, 100) << "the sources were not found";
}

}  // namespace
