// Gregorian day to lunar date and back, and the months of a lunar year.
#include <set>
#include <string>
#include <vector>
#include <utility>

#include "CalendarSupport.h"
#include "Yidate.h"

using namespace tavrel;
using calendartest::day;
using calendartest::forEachDay;
using calendartest::lunar;

namespace {

TEST(ToLunar, TellingDates) {
    const struct {
        civil_date date;
        lunar_date expected;
        const char* text;
    } cases[] = {
        {{2024, 2, 10}, {2024, 1, 1, false}, "甲辰年正月初一"},
        {{2023, 3, 22}, {2023, 2, 1, true}, "癸卯年闰二月初一"},
        {{1900, 1, 1}, {1899, 12, 1, false}, "己亥年十二月初一"},
        {{2033, 12, 22}, {2033, 11, 1, true}, "癸丑年闰十一月初一"},
        {{2050, 12, 31}, {2050, 11, 18, false}, "庚午年十一月十八"},
        {{2051, 1, 1}, {2050, 11, 19, false}, "庚午年十一月十九"},
        {{2052, 9, 23}, {2052, 8, 1, true}, "壬申年闰八月初一"},
        {{2057, 9, 29}, {2057, 9, 1, false}, "丁丑年九月初一"},  // new moon 00:00:36 UTC+8
        {{2097, 8, 8}, {2097, 7, 1, false}, "丁巳年七月初一"},    // new moon 00:01:26 UTC+8
        {{2200, 12, 31}, {2200, 11, 25, false}, "庚子年十一月廿五"},
        {{1899, 12, 31}, {1899, 11, 29, false}, "己亥年十一月廿九"},
        {{1582, 10, 15}, {1582, 9, 19, false}, "壬午年九月十九"},
    };
    for (const auto& c : cases) {
        const result<lunar_date> l = to_lunar(c.date);
        ASSERT_TRUE(l.has_value()) << c.date;
        EXPECT_EQ(*l, c.expected) << c.date;
        EXPECT_EQ(to_string(*l), c.text) << c.date;
    }
    EXPECT_EQ(lunar(day(2024, 2, 10)).animal(), "龙");
    EXPECT_EQ(lunar(day(2024, 2, 9)).animal(), "兔");
    EXPECT_EQ(to_lunar(civil_date{2023, 2, 29}).error(), errc::bad_day);
    EXPECT_EQ(to_lunar(last_day() + std::chrono::days(1)).error(), errc::out_of_range);
    // January of −32768 still lies in the lunar year before.
    EXPECT_EQ(lunar(first_day()).year, -32769);
}

// The library reads the same table as the window: every day of 1900–2050
// agrees with CYiDate.
TEST(ToLunar, AgreesWithTheEngineOnItsTableYears) {
    const CYiDate e;
    forEachDay(1900, 2050, [&](sys_days d) {
        const civil_date c = *to_civil(d);
        const DateRec in{std::int16_t(c.year), std::int16_t(c.month), std::int16_t(c.day), 0, 0};
        DateRec out{};
        const bool leap = e.SolarToLunar(&in, &out);
        ASSERT_EQ(lunar(d), (lunar_date{out.Year, out.Month, out.Day, leap})) << c;
    });
}

TEST(RoundTrip, EveryDayOfTheTables) {
    forEachDay(1900, 2200, [](sys_days d) {
        const lunar_date l = lunar(d);
        const result<sys_days> back = to_gregorian(l);
        ASSERT_TRUE(back.has_value()) << l << ": " << back.error();
        ASSERT_EQ(*back, d) << l;
    });
}

// Around and beyond the computed path's edges the lunar date of every day
// maps back to that day; where the reckoning gives one lunar date to two
// days, back to the other one, whose lunar date it is too.
TEST(RoundTrip, ComputedYears) {
    const struct {
        int from, to;
        bool oneToOne;
    } spans[] = {
        {-32768, -32766, false}, {-1000, -998, false}, {-723, -719, true}, {-260, -250, true}, {-240, 8, true},
        {9, 24, true},           {25, 236, true},      {237, 241, true},   {242, 1899, true},
        {2201, 2205, false},     {6590, 6593, false},  {32765, 32767, false},
    };
    for (const auto& s : spans) {
        // Long spans: every 7th year; short ones: every year.
        const int stride = s.to - s.from > 40 ? 7 : 1;
        long repeated = 0;
        for (int y = s.from; y <= s.to; y += stride) {
            forEachDay(y, y, [&](sys_days d) {
                const lunar_date l = lunar(d);
                if (l.day == 99) return;  // early days of years from 6592 on
                const result<sys_days> back = to_gregorian(l);
                ASSERT_TRUE(back.has_value()) << *to_civil(d) << " " << l << ": " << back.error();
                if (*back != d) {
                    ++repeated;
                    ASSERT_EQ(lunar(*back), l) << *to_civil(d);
                }
            });
        }
        if (s.oneToOne) {
            EXPECT_EQ(repeated, 0) << s.from << ".." << s.to;
        }
    }
}

TEST(RoundTrip, SampleAcrossTheWholeYearRange) {
    for (int y = -32768; y <= 32767; y += 997) {
        const sys_days start = day(y, 1, 1);
        for (int k = 0; k < 365; k += 11) {
            const sys_days d = start + std::chrono::days(k);
            const lunar_date l = lunar(d);
            if (l.day == 99) continue;
            const result<sys_days> back = to_gregorian(l);
            ASSERT_TRUE(back.has_value()) << *to_civil(d) << " " << l;
            EXPECT_EQ(lunar(*back), l) << *to_civil(d);
        }
    }
}

TEST(ToGregorian, DatesThatDoNotExist) {
    const struct {
        lunar_date date;
        errc error;
    } cases[] = {
        {{2023, 2, 1, true}, errc::ok},              {{2023, 3, 1, true}, errc::no_leap_month},
        {{2024, 1, 30, false}, errc::short_month},   {{2024, 2, 30, false}, errc::ok},
        {{2024, 1, 0, false}, errc::bad_day},        {{2024, 1, 31, false}, errc::bad_day},
        {{2024, 13, 1, false}, errc::bad_month},     {{2024, 0, 1, false}, errc::bad_month},
        {{40000, 1, 1, false}, errc::out_of_range},  {{-40000, 1, 1, false}, errc::out_of_range},
        {{2033, 11, 1, true}, errc::ok},             {{2034, 11, 1, true}, errc::no_leap_month},
        {{1898, 3, 1, true}, errc::ok},              {{1898, 4, 1, true}, errc::no_leap_month},   // computed
        {{1899, 12, 30, false}, errc::ok},           {{1899, 11, 30, false}, errc::short_month},
        {{2201, 1, 1, false}, errc::ok},             {{1000, 1, 1, false}, errc::ok},
        {{6592, 1, 99, false}, errc::bad_day},
    };
    for (const auto& c : cases) {
        const result<sys_days> r = to_gregorian(c.date);
        EXPECT_EQ(r.error(), c.error) << c.date;
        if (r) {
            EXPECT_EQ(lunar(*r), c.date);
        }
    }
    // Day 30 of a 29-day month in the computed years as well.
    const result<lunar_year> y1850 = lunar_year_of(1850);
    ASSERT_TRUE(y1850.has_value());
    for (const lunar_month& m : y1850->months)
        if (m.length == 29) {
            EXPECT_EQ(to_gregorian({1850, m.month, 30, m.leap}).error(), errc::short_month) << m.month;
            break;
        }
}

TEST(LunarYear, MonthsInOrderWithTheirLengthsAndLeapMonth) {
    const result<lunar_year> y = lunar_year_of(2023);
    ASSERT_TRUE(y.has_value());
    EXPECT_EQ(y->leap_month, 2);
    EXPECT_EQ(y->month_count, 13);
    EXPECT_EQ(y->new_year(), day(2023, 1, 22));
    EXPECT_EQ(y->end(), day(2024, 2, 10));
    EXPECT_EQ(y->months[2].month, 2);
    EXPECT_TRUE(y->months[2].leap);
    EXPECT_EQ(y->months[2].first_day, day(2023, 3, 22));
    // Every year 1850–2199: months follow each other, 29 or 30 days each.
    // (Lunar year 2200 ends in 2201, where the computed reckoning, which has
    // no leap months after 2099, numbers the months otherwise.)
    for (int year = 1850; year <= 2199; ++year) {
        const result<lunar_year> ly = lunar_year_of(year);
        ASSERT_TRUE(ly.has_value()) << year;
        sys_days next = ly->new_year();
        int leaps = 0;
        for (int i = 0; i < ly->month_count; ++i) {
            const lunar_month& m = ly->months[size_t(i)];
            EXPECT_EQ(m.first_day, next) << year << " month " << i;
            EXPECT_TRUE(m.length == 29 || m.length == 30);
            EXPECT_EQ(lunar(m.first_day), (lunar_date{year, m.month, 1, m.leap}));
            next = m.first_day + std::chrono::days(m.length);
            leaps += m.leap;
        }
        EXPECT_EQ(leaps, ly->month_count - 12) << year;
        EXPECT_EQ(lunar(ly->end()), (lunar_date{year + 1, 1, 1, false})) << year;
    }
}

}  // namespace
