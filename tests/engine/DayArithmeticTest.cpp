// One day count across the Julian–Gregorian switch of 1582, every int16 year.
#include <gtest/gtest.h>

#include <cstdint>

#include "Yidate.h"

namespace {

// Pins the engine's day arithmetic with tables of known dates, then with sweeps that set one call
// against another. CalendarKind sorts a date by calendar, DayOfYear counts existing days within a
// year, DayNumber carries that count onto a single scale across years, and DayOfYearToDate turns a
// count back into month and day. Years run through 0 into the negatives, and cases hold plain ints
// that are narrowed to int16 at the call.
struct Ymd {
    int y, m, d;
};

// Kind 0 is the Julian side, 1 the Gregorian, and -1 marks the ten dates from 5 to 14 October 1582
// that belong to neither.
TEST(CalendarKind, ClassifiesAroundTheSwitch) {
    const struct {
        Ymd date;
        int kind;
    } cases[] = {{{1582, 10, 4}, 0},  {{1582, 10, 5}, -1}, {{1582, 10, 14}, -1}, {{1582, 10, 15}, 1},
                 {{1582, 11, 1}, 1},  {{1582, 9, 30}, 0},  {{1583, 1, 1}, 1},    {{1581, 12, 31}, 0},
                 {{-4000, 10, 10}, 0}, {{32767, 1, 1}, 1}};
    CYiDate e;
    for (const auto& c : cases)
        EXPECT_EQ(e.CalendarKind(std::int16_t(c.date.y), std::int16_t(c.date.m), std::int16_t(c.date.d), 1), c.kind)
            << c.date.y << "-" << c.date.m << "-" << c.date.d;
}

// A dropped date counts as 0, and so does day 0 of January. Month 13 day 1 yields the year's
// length plus one, which other tests rely on: 355 + 1 = 356 for 1582.
TEST(DayOfYear, CountsOnlyDaysThatExist) {
    const struct {
        Ymd date;
        int n;
    } cases[] = {
        {{1582, 10, 4}, 277}, {{1582, 10, 15}, 278}, {{1582, 10, 10}, 0}, {{1582, 12, 31}, 355}, {{1582, 13, 1}, 356},
        {{2000, 1, 0}, 0},    {{2000, 13, 1}, 367},  {{1999, 13, 1}, 366},
        // 1 March: the Julian rule up to 1582, the Gregorian after.
        {{1900, 3, 1}, 60}, {{1700, 3, 1}, 60}, {{-1, 3, 1}, 60}, {{2000, 3, 1}, 61}, {{1600, 3, 1}, 61},
        {{1500, 3, 1}, 61}, {{0, 3, 1}, 61},    {{-4, 3, 1}, 61}, {{-100, 3, 1}, 61}, {{-400, 3, 1}, 61},
    };
    CYiDate e;
    for (const auto& c : cases)
        EXPECT_EQ(e.DayOfYear(std::int16_t(c.date.y), std::int16_t(c.date.m), std::int16_t(c.date.d)), c.n)
            << c.date.y << "-" << c.date.m << "-" << c.date.d;
}

TEST(DayOfYear, MonthsOutsideTheYearCountOnlyTheMonthsThatExist) {
    CYiDate e;
    for (int year : {-32768, 0, 1582, 2000, 32767}) {
        const auto y = std::int16_t(year);
        EXPECT_EQ(e.DayOfYear(y, 0, 5), e.DayOfYear(y, 1, 5));
        EXPECT_EQ(e.DayOfYear(y, -32768, 5), e.DayOfYear(y, 1, 5));
        EXPECT_EQ(e.DayOfYear(y, 14, 1), e.DayOfYear(y, 13, 1));
        EXPECT_EQ(e.DayOfYear(y, 32767, 1), e.DayOfYear(y, 13, 1));
    }
}

// A date that does not exist adds 0 to its year, so 1582-10-10 gets the number of 31 December
// 1581: 577735 - 277 = 577458.
TEST(DayNumber, FixedPointsOfTheScale) {
    const struct {
        Ymd date;
        std::int32_t n;
    } cases[] = {{{1, 1, 1}, -1},           {{0, 1, 1}, -367},          {{0, 12, 31}, -2},
                 {{1582, 10, 4}, 577735},   {{1582, 10, 15}, 577736},   {{1900, 1, 1}, 693596},
                 {{1900, 1, 0}, 693595},    {{2000, 1, 1}, 730120},     {{-849, 1, 21}, -310444},
                 {{-32768, 1, 1}, -11968879}, {{32767, 12, 31}, 11967900}, {{1582, 10, 10}, 577458}};
    CYiDate e;
    for (const auto& c : cases)
        EXPECT_EQ(e.DayNumber(std::int16_t(c.date.y), std::int16_t(c.date.m), std::int16_t(c.date.d)), c.n)
            << c.date.y << "-" << c.date.m << "-" << c.date.d;
}

TEST(DayNumber, RunsWithoutAGapOverEveryYearAndThe1582Switch) {
    CYiDate e;
    // Stops one year short of the int16 maximum because y + 1 must still fit.
    for (int y = -32768; y < 32767; ++y) {
        const auto year = std::int16_t(y);
        ASSERT_EQ(e.DayNumber(year, 12, 31) + 1, e.DayNumber(std::int16_t(y + 1), 1, 1)) << y;
        ASSERT_EQ(e.DayNumber(year, 13, 1), e.DayNumber(std::int16_t(y + 1), 1, 1)) << y;
    }
    // Every existing day of 1582 follows the one before.
    std::int32_t previous = e.DayNumber(1581, 12, 31);
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= lengths[m - 1]; ++d) {
            // Skipping the dropped dates without touching previous makes 15 October (577736) have
            // to follow 4 October (577735) directly.
            if (m == 10 && d >= 5 && d <= 14) continue;
            const std::int32_t n = e.DayNumber(1582, std::int16_t(m), std::int16_t(d));
            ASSERT_EQ(n, previous + 1) << "1582-" << m << "-" << d;
            previous = n;
        }
}

// Counts outside the year are not rejected: -9 stays in January as 100 - 9 = 91, and 400 stays in
// December as 1200 + (400 - 335) = 1265.
TEST(DayOfYearToDate, MonthTimesHundredPlusDay) {
    const struct {
        int year;
        std::int32_t n, md;
    } cases[] = {{2000, 60, 229},  {1999, 60, 301}, {2000, 366, 1231}, {1999, 365, 1231}, {2000, 0, 100},
                 {2000, -9, 91},   {2000, 400, 1265}, {1582, 277, 1004}, {1582, 278, 1005}, {1582, 355, 1231},
                 {1500, 60, 229}};
    CYiDate e;
    for (const auto& c : cases) EXPECT_EQ(e.DayOfYearToDate(std::int16_t(c.year), c.n), c.md) << c.year << " " << c.n;
}

TEST(DayOfYearToDate, InvertsDayOfYearEveryDayOfSeveralYears) {
    CYiDate e;
    for (int year : {-4713, -1, 0, 1500, 1700, 1999, 2000, 32767}) {
        const auto y = std::int16_t(year);
        // The first day of month 13 is one past the year's end, so 367 - 1 gives the 366 days of
        // 2000.
        const std::int32_t days = e.DayOfYear(y, 13, 1) - 1;
        for (std::int32_t n = 1; n <= days; ++n) {
            const std::int32_t md = e.DayOfYearToDate(y, n);
            ASSERT_EQ(e.DayOfYear(y, std::int16_t(md / 100), std::int16_t(md % 100)), n) << year << " " << n;
        }
    }
}

}  // namespace
