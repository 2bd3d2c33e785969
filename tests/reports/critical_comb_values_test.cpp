/*
 * Checks that the critical combination of a finished check becomes display strings with three
 * decimals, and that no values come back without a check or when its index lies beyond the model's
 * list.
 */
#include "reports/critical_comb_values.h"

#include <gtest/gtest.h>

namespace nuv {
namespace {

TEST(CriticalCombValuesTest, FormatsTheCriticalCombinationOfTheCurrentList) {
    Model m;
    m.FORCE = {TFORCE{}, {-2487.03875, -42.1364, 42.1366, "DCON1"}, {-10.0, 1.0, 2.0, "DCON2"}};
    m.NFORCE = 2;
    EXPECT_FALSE(critical_comb_values(m, std::nullopt)) << "no check yet";
    MemberCheckOutcome check;
    check.LOAD_FRACTION = {0.0, 1.23456, 2.0};
    check.CRIT_COMB = 1;
    const auto values = critical_comb_values(m, check);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->index, "1");
    EXPECT_EQ(values->name, "DCON1");
    EXPECT_EQ(values->load_fraction, "1.235");
    EXPECT_EQ(values->P, "-2487.039");
    EXPECT_EQ(values->MX, "-42.136");
    EXPECT_EQ(values->MY, "42.137");
    // The list holds combinations 1 and 2, so an index left from a longer list must give no
    // values.
    check.CRIT_COMB = 3;
    EXPECT_FALSE(critical_comb_values(m, check)) << "beyond NFORCE";
}

}  // namespace
}  // namespace nuv
