/*
 * Erases every equal name before inserting at the front, so a name already listed moves instead of
 * appearing twice; names must match exactly, letter case included.
 */
#include "common/recent_list.h"

#include <algorithm>

namespace nuv {

std::vector<std::string> with_recent(std::vector<std::string> list, const std::string& name) {
    list = without_recent(std::move(list), name);
    list.insert(list.begin(), name);
    if (list.size() > kRecentLimit) list.resize(kRecentLimit);
    return list;
}

std::vector<std::string> without_recent(std::vector<std::string> list, const std::string& name) {
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
    return list;
}

}  // namespace nuv
