/*
 * Reduces the recorded messages to one of each text, kept in order of first appearance.
 */
#include "platform/messages.h"

#include <algorithm>

namespace nuv {

std::vector<std::string> RecordingMessages::distinct() const {
    std::vector<std::string> result;
    for (const auto& t : texts)
        if (std::find(result.begin(), result.end(), t) == result.end()) result.push_back(t);
    return result;
}

}  // namespace nuv
