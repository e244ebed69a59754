// Runs in a process of its own: before any call the numeral buffer is empty.
#include <gtest/gtest.h>

#include "Yidate.h"

TEST(ChineseNumber, IsEmptyBeforeTheFirstNumeral) {
    CYiDate e;
    EXPECT_STREQ(e.ChineseNumber(0), "");
    EXPECT_STREQ(e.ChineseNumber(31), "");
    EXPECT_STRNE(e.ChineseNumber(1), "");
}
