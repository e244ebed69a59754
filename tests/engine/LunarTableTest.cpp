// Lunar dates of 1900–2050 from the packed table.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "TestSupport.h"
#include "tables/Tables.h"

using testsupport::Lunar;
using testsupport::toLunar;

namespace {

// Checks the packed lunar table and the conversion that reads it, from raw words, through chosen
// dates, to a walk over every day of the range. The table holds one word per solar month, and the
// low five bits give the last day before the lunar month changes. The later tests go through
// toLunar or SolarToLunar, so they hold the lookup and the data to account together.
TEST(LunarTable, TellingWords) {
    const struct {
        int year, month;
        std::uint32_t word;
    } rows[] = {{1900, 1, 0x0000201E}, {1900, 2, 0x0000211F},  {1900, 3, 0x0000201E},  {1900, 9, 0x000027B7},
                {1900, 10, 0x0000C736}, {1938, 1, 0x00005D21}, {2033, 12, 0x000029B5}, {2050, 12, 0x0000512D}};
    for (const auto& r : rows) EXPECT_EQ(LunarTable[(r.year - 1900) * 12 + r.month - 1], r.word) << r.year << "-" << r.month;
    // The two Februaries that carry SplitDay 28 instead of 31; both read the same.
    EXPECT_EQ(LunarTable[(1911 - 1900) * 12 + 1] & 0x1F, 28u);
    // 28 is the last day of February in both years, so a split at 28 or at 31 leaves the whole
    // month on the same side.
    EXPECT_EQ(LunarTable[(1938 - 1900) * 12 + 1] & 0x1F, 28u);
    for (std::uint32_t w : LunarTable) EXPECT_EQ(w >> 16, 0u);
}

// The lunar year lags the solar one until the lunar new year, and a leap month repeats the number
// of the month before it. September 1900 has split day 23 (0x27B7 & 0x1F), so the 23rd is still
// 8/30 and the 24th opens leap month 8.
TEST(SolarToLunar, TableDates) {
    const struct {
        int y, m, d;
        Lunar expected;
    } cases[] = {
        {1900, 1, 1, {1899, 12, 1, false}},   {1900, 1, 30, {1899, 12, 30, false}}, {1900, 1, 31, {1900, 1, 1, false}},
        {2050, 12, 31, {2050, 11, 18, false}}, {1900, 9, 24, {1900, 8, 1, true}},   {1900, 9, 23, {1900, 8, 30, false}},
        {1900, 10, 22, {1900, 8, 29, true}},   {1900, 10, 23, {1900, 9, 1, false}}, {2033, 12, 22, {2033, 11, 1, true}},
        {2034, 1, 20, {2033, 12, 1, false}},   {2034, 2, 19, {2034, 1, 1, false}},  {1901, 2, 1, {1900, 12, 13, false}},
        {1938, 1, 1, {1937, 11, 30, false}},   {1938, 1, 2, {1937, 12, 1, false}},  {1938, 2, 1, {1938, 1, 2, false}},
        {2008, 2, 7, {2008, 1, 1, false}},     {1949, 10, 1, {1949, 8, 10, false}}, {2000, 1, 1, {1999, 11, 25, false}},
        {2008, 1, 1, {2007, 11, 23, false}},   {2008, 1, 8, {2007, 12, 1, false}},  {2006, 8, 24, {2006, 7, 1, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(toLunar(c.y, c.m, c.d), c.expected) << c.y << "-" << c.m << "-" << c.d;
}

// A word records one change of lunar month. On these 31st days a second
// lunar month begins, after a 29-day month begun on the 2nd; they are the
// new month's first day, and the next day is its second.
TEST(SolarToLunar, ThirtyFirstThatBeginsASecondMonthInTheSameWord) {
    const struct {
        int y, m;
    } months[] = {{1902, 10}, {1938, 1}, {1957, 3}, {1962, 7}, {1967, 12}, {1981, 7},
                  {1986, 12}, {1989, 8}, {1997, 10}, {2000, 7}, {2049, 5}};
    for (const auto& c : months) {
        const Lunar on2nd = toLunar(c.y, c.m, 2), on31st = toLunar(c.y, c.m, 31);
        // The following solar day, with December rolling over: 12 % 12 + 1 = 1 in the next year,
        // while 10 % 12 + 1 = 11 stays in the same one.
        const Lunar next = toLunar(c.m == 12 ? c.y + 1 : c.y, c.m % 12 + 1, 1);
        // Split day 1 means the word's own change falls on the 2nd. The 2nd to the 30th are 29
        // days, which leaves the 31st to open another month that the word does not record.
        EXPECT_EQ(LunarTable[(c.y - 1900) * 12 + c.m - 1] & 0x1F, 1u) << c.y << "-" << c.m;
        EXPECT_EQ(on2nd.day, 1);
        EXPECT_EQ(on31st.day, 1) << c.y << "-" << c.m;
        EXPECT_EQ(next.day, 2);
        EXPECT_EQ(std::make_pair(on31st.month, on31st.leap), std::make_pair(next.month, next.leap));
        EXPECT_EQ(on31st.year, next.year);
    }
    // Here the lunar year must advance along with the month, as 1938-01-30 still belongs to 1937.
    EXPECT_EQ(toLunar(1938, 1, 31), (Lunar{1938, 1, 1, false}));  // the lunar new year
    EXPECT_EQ(toLunar(1967, 12, 31), (Lunar{1967, 12, 1, false}));
}

TEST(SolarToLunar, CopiesHourAndMinuteOnEveryPath) {
    CYiDate e;
    // Takes both ends and the middle of the table's range, the years just outside it, and a
    // distant negative year. The -1 preset in out exposes a path that leaves the time unwritten.
    for (int year : {1899, 1900, 2000, 2050, 2051, -500}) {
        const DateRec in{std::int16_t(year), 6, 15, 23, 59};
        DateRec out{0, 0, 0, -1, -1};
        e.SolarToLunar(&in, &out);
        EXPECT_EQ(out.Hour, 23);
        EXPECT_EQ(out.Minute, 59);
    }
}

// Every day of 1900–2050: days count up by one and restart at 1 only after
// 29 or 30; each month follows the one before, the leap months being exactly
// those of the calendar; each lunar new year falls 21 January – 20 February.
TEST(SolarToLunar, WholeRangeFollowsTheCalendar) {
    // Pairs of lunar year and the number of the month that is repeated, not the solar date on
    // which the leap month starts.
    const std::set<std::pair<int, int>> listedLeapMonths = {
        {1900, 8}, {1903, 5}, {1906, 4},  {1909, 2}, {1911, 6}, {1914, 5}, {1917, 2}, {1919, 7}, {1922, 5},
        {1925, 4}, {1928, 2}, {1930, 6},  {1933, 5}, {1936, 3}, {1938, 7}, {1941, 6}, {1944, 4}, {1947, 2},
        {1949, 7}, {1952, 5}, {1955, 3},  {1957, 8}, {1960, 6}, {1963, 4}, {1966, 3}, {1968, 7}, {1971, 5},
        {1974, 4}, {1976, 8}, {1979, 6},  {1982, 4}, {1984, 10}, {1987, 6}, {1990, 5}, {1993, 3}, {1995, 8},
        {1998, 5}, {2001, 4}, {2004, 2},  {2006, 7}, {2009, 5}, {2012, 4}, {2014, 9}, {2017, 6}, {2020, 4},
        {2023, 2}, {2025, 6}, {2028, 5},  {2031, 3}, {2033, 11}, {2036, 6}, {2039, 5}, {2042, 2}, {2044, 7},
        {2047, 5}, {2050, 3}};
    std::set<std::pair<int, int>> leapMonths;
    Lunar prev = toLunar(1900, 1, 1);
    ASSERT_EQ(prev, (Lunar{1899, 12, 1, false}));
    int days = 1;
    testsupport::forEachDay(1900, 2050, [&](int y, int m, int d) {
        // The first day is already in prev and in the count of 1, and it has no predecessor to be
        // compared with.
        if (y == 1900 && m == 1 && d == 1) return;
        ++days;
        const Lunar l = toLunar(y, m, d);
        const auto where = ::testing::Message() << y << "-" << m << "-" << d << ": " << l << " after " << prev;
        if (l.day != 1) {
            EXPECT_EQ(l.day, prev.day + 1) << where;
            // Within a lunar month nothing but the day may move, even when the solar month or year
            // turns over.
            EXPECT_TRUE(l.year == prev.year && l.month == prev.month && l.leap == prev.leap) << where;
        } else {
            EXPECT_TRUE(prev.day == 29 || prev.day == 30) << where;
            if (l.leap) {
                // Requiring a non-leap predecessor rules out two leap months in a row.
                EXPECT_TRUE(l.month == prev.month && !prev.leap && l.year == prev.year) << where;
                leapMonths.insert({l.year, l.month});
            } else {
                // Holds after a leap month as well, since that carries its predecessor's number:
                // leap 8 is followed by 9. Month 12 wraps to 1, and only then does the lunar year
                // go up.
                EXPECT_EQ(l.month, prev.month % 12 + 1) << where;
                EXPECT_EQ(l.year, l.month == 1 ? prev.year + 1 : prev.year) << where;
                if (l.month == 1) {
                    EXPECT_TRUE((m == 1 && d >= 21) || (m == 2 && d <= 20)) << where;
                }
            }
        }
        prev = l;
    });
    // 151 years of 365 days plus 37 leap days (1904 to 2048, as 1900 has none) make 55152, proof
    // that the walk missed no day.
    EXPECT_EQ(days, 55152);
    // Comparing whole sets catches a leap month that is absent as well as one too many.
    EXPECT_EQ(leapMonths, listedLeapMonths);
}

}  // namespace
