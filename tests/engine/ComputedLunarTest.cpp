// Lunar dates by computation: the new-moon scan, the month count and the
// leap-month table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "NewMoonSeries.h"
#include "TestSupport.h"
#include "tables/Tables.h"

using testsupport::Lunar;
using testsupport::toLunar;

namespace {

// The scan as the series defines it: all fifteen new moons, the latest one
// 0 to 29 days before the date winning.
double literalLunarDay(int year, int month, int day) {
    CYiDate e;
    const yidate::NewMoonSeries series{std::int16_t(year)};
    const std::int32_t date = e.DayNumber(std::int16_t(year), std::int16_t(month), std::int16_t(day));
    double r = -1;
    for (int t = -1; t <= 13; ++t) {
        const std::int32_t d = date - std::int32_t(std::floor(series.moment(t)));
        if (d >= 0 && d <= 29) r = d + 1;
    }
    return r;
}

TEST(CalcLunarDay, DaysFromTheNewMoon) {
    const struct {
        int y, m, d;
        double lunarDay;
    } cases[] = {{1900, 1, 1, 1},    {1899, 12, 31, 29}, {2000, 1, 6, 30},   {2000, 1, 7, 1},
                 {1900, 1, 31, 1},   {2051, 1, 1, 19},   {1899, 1, 1, 20},   {2100, 1, 1, 21},
                 {1582, 10, 4, 18},  {1582, 10, 15, 19}, {-849, 1, 21, 1},   {-849, 1, 20, 29},
                 {6592, 1, 1, -1},   {6592, 1, 15, 14}};
    CYiDate e;
    for (const auto& c : cases)
        EXPECT_EQ(e.CalcLunarDay(std::int16_t(c.y), std::int16_t(c.m), std::int16_t(c.d)), c.lunarDay)
            << c.y << "-" << c.m << "-" << c.d;
}

// The engine looks at only the one or two new moons that can hold the date.
TEST(CalcLunarDay, ShortScanEqualsTheFullScan) {
    CYiDate e;
    long compared = 0;
    auto check = [&](int y, int m, int d) {
        ++compared;
        ASSERT_EQ(e.CalcLunarDay(std::int16_t(y), std::int16_t(m), std::int16_t(d)), literalLunarDay(y, m, d))
            << y << "-" << m << "-" << d;
    };
    testsupport::forEachExistingDay(-849, 2200, check);
    // Across the whole int16 range, including the years whose scan starts
    // after 1 January, and days outside any month.
    for (int y = -32768; y <= 32767; y += 97)
        for (int m = 1; m <= 12; ++m)
            for (int d : {-5, 0, 1, 9, 17, 28, 31, 40}) check(y, m, d);
    for (int y : {-32768, -32767, 6591, 6592, 11900, 19900, 21900, 32766, 32767})
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) check(y, m, d);
    EXPECT_GT(compared, 1100000);
}

TEST(LeapMonthTable, FiguresOfTheHistoricalRecord) {
    int nonZero = 0, upTo1899 = 0, upTo2052 = 0, last = 0;
    for (int y = -849; y <= 2102; ++y) {
        if (LeapMonthTable[y + 849] == 0) continue;
        ++nonZero;
        upTo1899 += y <= 1899;
        upTo2052 += y <= 2052;
        last = y;
        EXPECT_EQ(LeapMonthsThrough[y + 849], nonZero);
    }
    EXPECT_EQ(nonZero, 1084);
    EXPECT_EQ(upTo1899, 1010);
    EXPECT_EQ(upTo2052, 1067);
    EXPECT_EQ(last, 2099);
    EXPECT_EQ(LeapMonthsThrough[2952 - 1], 1084);

    const struct {
        int year;
        std::uint8_t byte;
        int month;
    } rows[] = {{-849, 0x00, 0}, {-848, 0x33, 12}, {8, 0x01, 1},     {10, 0x31, 10},  {1898, 0x03, 3}, {1899, 0x00, 0},
                {1984, 0x31, 10}, {2033, 0x32, 11}, {2052, 0x08, 8}, {2099, 0x02, 2}, {2100, 0x00, 0}, {2102, 0x00, 0}};
    CYiDate e;
    for (const auto& r : rows) {
        EXPECT_EQ(LeapMonthTable[r.year + 849], r.byte) << r.year;
        EXPECT_EQ(e.LeapMonthOf(std::int16_t(r.year)), r.month) << r.year;
    }
    for (int y : {-32768, -850, 2103, 32767}) EXPECT_EQ(e.LeapMonthOf(std::int16_t(y)), 0) << y;
}

// Within 1900–2050 the table's leap months are those the lunar table shows.
TEST(LeapMonthTable, AgreesWithTheLunarTable) {
    CYiDate e;
    int found[2051] = {};
    testsupport::forEachDay(1900, 2050, [&](int y, int m, int d) {
        const Lunar l = toLunar(y, m, d);
        if (l.leap) found[l.year] = l.month;
    });
    for (int y = 1900; y <= 2050; ++y) EXPECT_EQ(e.LeapMonthOf(std::int16_t(y)), found[y]) << y;
}

TEST(SolarToLunar, ComputedDates) {
    const struct {
        int y, m, d;
        Lunar expected;
    } cases[] = {
        {2052, 9, 23, {2052, 8, 1, true}},    {2052, 9, 22, {2052, 8, 30, false}}, {1898, 4, 21, {1898, 3, 1, true}},
        {1899, 2, 9, {1898, 12, 29, false}},  {1899, 2, 10, {1899, 1, 1, false}},  {1899, 12, 31, {1899, 11, 29, false}},
        {2051, 1, 1, {2050, 11, 19, false}},  {2051, 2, 10, {2050, 12, 29, false}}, {2051, 2, 11, {2051, 1, 1, false}},
        {1000, 1, 9, {999, 12, 1, false}},    {-848, 11, 30, {-849, 12, 1, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(toLunar(c.y, c.m, c.d), c.expected) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(toLunar(6592, 1, 1).day, 99);  // no new moon of the scan before it
    CYiDate e;
    EXPECT_EQ(e.CalcLunarMonth(2052, 9, 23), -8);
    EXPECT_EQ(e.CalcLunarMonth(-848, 11, 30), -12);
}

// Over 1900–2050 the computed path against the table: the lunar day differs
// on 150 days and the month or leap flag on 5. Each is one lunar month whose
// first day the two reckon a day apart: the three months the calendar begins
// a day early (1914-11-17, 1916-02-03, 1920-11-10) and two new moons within
// minutes of midnight (1924-03-05, 2018-11-07).
TEST(SolarToLunar, ComputedPathAgainstTheTable) {
    CYiDate e;
    int dayDiffers = 0, monthDiffers = 0;
    testsupport::forEachDay(1900, 2050, [&](int y, int m, int d) {
        const Lunar table = toLunar(y, m, d);
        const double day = e.CalcLunarDay(std::int16_t(y), std::int16_t(m), std::int16_t(d));
        const std::int32_t month = e.CalcLunarMonth(std::int16_t(y), std::int16_t(m), std::int16_t(d));
        dayDiffers += day != table.day;
        monthDiffers += std::abs(month) != table.month || (month < 0) != table.leap;
    });
    EXPECT_EQ(dayDiffers, 150);
    EXPECT_EQ(monthDiffers, 5);
    // The table's 31st days that begin a second month agree with the series.
    for (const auto& [y, m] : {std::pair{1902, 10}, {1938, 1}, {1957, 3}, {2049, 5}}) {
        EXPECT_EQ(e.CalcLunarDay(std::int16_t(y), std::int16_t(m), 31), 1) << y << "-" << m;
        EXPECT_EQ(e.CalcLunarMonth(std::int16_t(y), std::int16_t(m), 31), toLunar(y, m, 31).month) << y << "-" << m;
    }
}

// Outside the table, days still run on month after month.
TEST(SolarToLunar, ComputedDaysCountUpAcrossCenturies) {
    for (int from : {-800, 300, 1582, 1850, 2051}) {
        Lunar prev = toLunar(from, 1, 1);
        int restarts = 0;
        testsupport::forEachExistingDay(from, from + 9, [&](int y, int m, int d) {
            if (y == from && m == 1 && d == 1) return;
            const Lunar l = toLunar(y, m, d);
            if (l.day == 1) {
                ++restarts;
                EXPECT_TRUE(prev.day == 29 || prev.day == 30) << y << "-" << m << "-" << d;
            } else {
                EXPECT_EQ(l.day, prev.day + 1) << y << "-" << m << "-" << d;
            }
            prev = l;
        });
        EXPECT_GE(restarts, 122) << from;
    }
}

}  // namespace
