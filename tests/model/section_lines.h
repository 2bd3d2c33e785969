#pragma once
// A section file's lines with a block put in after a given line, for the
// tests of the optional blocks.

#include <algorithm>
#include <string>

#include "common/text_file.h"

namespace nuv::test {

inline TextLines inserted_after(const TextLines& file, const std::string& line, const TextLines& block) {
    TextLines data = file;
    const auto at = std::find(data.begin(), data.end(), line);
    data.insert(at + 1, block.begin(), block.end());
    return data;
}

}  // namespace nuv::test
