#pragma once
// Golden files in tests/data/: an exact text output is compared with the
// stored file byte for byte. NUV_UPDATE_GOLDEN=1 rewrites the file instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nuv::test {

inline void expect_matches_golden(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(NUV_TEST_DATA_DIR) / name;
    const char* update = std::getenv("NUV_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << bytes;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "golden file missing: " << path << " (run with NUV_UPDATE_GOLDEN=1 to create it)";
    std::ostringstream stored;
    stored << in.rdbuf();
    EXPECT_TRUE(stored.str() == bytes) << "output differs from golden file " << path
                                       << " (NUV_UPDATE_GOLDEN=1 rewrites it)";
}

}  // namespace nuv::test
