// Name tables, numerals and the two small integer helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestSupport.h"

using testsupport::gbToUtf8;

namespace {

// N is deduced from the table itself, so no row can be skipped. The rows are joined into one UTF-8
// string, which lets a single comparison check both the characters and their order.
template <size_t N>
std::string decodeAll(const char (&table)[N][3]) {
    std::string s;
    for (size_t i = 0; i < N; ++i) {
        // A fatal ASSERT needs a void function, so a bad length is only recorded here and decoding
        // goes on.
        EXPECT_EQ(std::strlen(table[i]), 2u) << "entry " << i << " is not one two-byte character";
        s += gbToUtf8(table[i]);
    }
    return s;
}

TEST(NameTables, DecodeToTheirCharacters) {
    // Index 0 holds the last stem, so a stem's index is its number modulo 10: 甲 is 1 and the
    // tenth, 癸, is 0. The branches and animals do the same modulo 12.
    EXPECT_EQ(decodeAll(StemNames), "癸甲乙丙丁戊己庚辛壬");
    EXPECT_EQ(decodeAll(BranchNames), "亥子丑寅卯辰巳午未申酉戌");
    EXPECT_EQ(decodeAll(ZodiacNames), "猪鼠牛虎兔龙蛇马羊猴鸡狗");
    EXPECT_EQ(decodeAll(WeekdayNames), "一二三四五六日");
    EXPECT_EQ(decodeAll(NumeralNames), "○一二三四五六七八九");
    EXPECT_EQ(std::string(NumeralNames[0]), "\xa1\xf0");  // the white circle, not the ideographic zero
}

TEST(NameTables, SolarTermNamesAreFiveBytesEach) {
    // 24 names of two two-byte characters and a space make 120 bytes. It is fatal because the
    // offsets read below rely on that length.
    ASSERT_EQ(std::strlen(SolarTermNames), 120u);
    EXPECT_EQ(gbToUtf8(SolarTermNames),
              "小寒 大寒 立春 雨水 惊蛰 春分 清明 谷雨 立夏 小满 芒种 夏至 "
              "小暑 大暑 立秋 处暑 白露 秋分 寒露 霜降 立冬 小雪 大雪 冬至 ");
    // The window takes month m's names at 1-based bytes 10m − 9 and 10m − 4.
    EXPECT_EQ(gbToUtf8(std::string(SolarTermNames + 10 * 2 - 10, 4)), "立春");
    EXPECT_EQ(gbToUtf8(std::string(SolarTermNames + 10 * 12 - 5, 4)), "冬至");
}

TEST(RoundToNearest, HalvesGoToTheLowerNeighbour) {
    const struct {
        double x;
        // The results match ceil(x − 0.5): 2.5 gives 2 and −2.5 gives −3. 1e12 does not fit an int
        // and is held at the largest one.
        int expected;
    } cases[] = {{2.5, 2},   {2.5001, 3}, {-2.5, -3}, {-0.5, -1},        {3.0, 3},
                 {-3.0, -3}, {0.49, 0},   {-0.51, -1}, {35888.7, 35889}, {1e12, 2147483647}};
    CYiDate e;
    for (const auto& c : cases) EXPECT_EQ(e.RoundToNearest(c.x), c.expected) << c.x;
}

TEST(CycleIndex, NamesEveryPairOfTheSixtyCycle) {
    CYiDate e;
    EXPECT_EQ(e.CycleIndex(1, 1), 1);   // 甲子
    EXPECT_EQ(e.CycleIndex(0, 0), 0);   // 癸亥
    EXPECT_EQ(e.CycleIndex(9, 11), 59); // 壬戌
    EXPECT_EQ(e.CycleIndex(5, 7), 55);  // 戊午
    EXPECT_EQ(e.CycleIndex(3, 3), 3);   // 丙寅
    // Remainders by 10 and 12 together fix a number below 60, their least common multiple, so each
    // i must come back unchanged.
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(e.CycleIndex(std::int16_t(i % 10), std::int16_t(i % 12)), i);
}

TEST(ChineseNumber, WritesMonthAndDayNumerals) {
    // Slot 0 is a filler, so that the index equals the number.
    const char* expected[31] = {nullptr, "一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",   "九",   "十",
                                "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                                "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
    CYiDate e;
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(gbToUtf8(e.ChineseNumber(std::int16_t(n))), expected[n]) << n;
}

TEST(ChineseNumber, OtherValuesKeepThePreviousTextInTheSharedBuffer) {
    CYiDate e, other;
    const char* first = e.ChineseNumber(21);
    // None of these values lies in 1 to 30, so the 廿一 written just before must still be there.
    for (int n : {0, 31, -1, -32768, 32767}) EXPECT_EQ(gbToUtf8(e.ChineseNumber(std::int16_t(n))), "廿一") << n;
    const char* second = other.ChineseNumber(9);
    EXPECT_EQ(first, second);  // one buffer for every caller
    EXPECT_EQ(gbToUtf8(first), "九");
}

}  // namespace
