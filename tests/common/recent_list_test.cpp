/*
 * Builds recent-name lists step by step; with_recent and without_recent return a new list, so the
 * caller has to assign the result to keep it.
 */
#include "common/recent_list.h"

#include <gtest/gtest.h>

namespace nuv {
namespace {

using Names = std::vector<std::string>;

TEST(RecentListTest, NewestFirstOnceEachAndAtMostEight) {
    Names list;
    // The second "a" moves to the front instead of appearing twice.
    for (const char* name : {"a", "b", "c", "a"}) list = with_recent(list, name);
    EXPECT_EQ(list, (Names{"a", "c", "b"}));

    for (const char* name : {"d", "e", "f", "g", "h", "i"}) list = with_recent(list, name);
    EXPECT_EQ(list, (Names{"i", "h", "g", "f", "e", "d", "a", "c"}));  // "b", the oldest, went
    EXPECT_EQ(with_recent(list, "c").front(), "c");
    // "c" is already in the full list, so nothing is pushed out.
    EXPECT_EQ(with_recent(list, "c").size(), kRecentLimit);

    EXPECT_EQ(without_recent(list, "g"), (Names{"i", "h", "f", "e", "d", "a", "c"}));
    EXPECT_EQ(without_recent(list, "z"), list);
}

}  // namespace
}  // namespace nuv
