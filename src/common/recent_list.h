#pragma once
// A most-recently-used list of file names: newest first, each name once,
// at most kRecentLimit names.

#include <cstddef>
#include <string>
#include <vector>

namespace nuv {

inline constexpr std::size_t kRecentLimit = 8;

// `name` moved (or added) to the front; the oldest names beyond the limit go.
std::vector<std::string> with_recent(std::vector<std::string> list, const std::string& name);
std::vector<std::string> without_recent(std::vector<std::string> list, const std::string& name);

}  // namespace nuv
