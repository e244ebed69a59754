// Days and civil dates across the calendar reform and into negative years.
#include <chrono>

#include "CalendarSupport.h"
#include "Yidate.h"
#include "tavrel/month_view.h"

using namespace tavrel;
using calendartest::day;

namespace {

TEST(Civil, EveryServedDayRoundTripsAndCountsUpByOne) {
    const sys_days first = first_day(), last = last_day();
    EXPECT_EQ(*to_civil(first), (civil_date{-32768, 1, 1}));
    EXPECT_EQ(*to_civil(last), (civil_date{32767, 12, 31}));
    civil_date prev = *to_civil(first);
    for (sys_days d = first + std::chrono::days(1); d <= last; d += std::chrono::days(1)) {
        const result<civil_date> c = to_civil(d);
        ASSERT_TRUE(c.has_value());
        // The next day is the next day of the month, or the 1st of the next.
        const bool nextDay = c->year == prev.year && c->month == prev.month && c->day == prev.day + 1;
        const bool nextMonth = c->day == 1 && prev.day == days_in_month(prev.year, prev.month) + (prev.year == 1582 && prev.month == 10 ? 10 : 0) &&
                               (c->month == prev.month % 12 + 1) && c->year == prev.year + (prev.month == 12 ? 1 : 0);
        const bool reform = prev == civil_date{1582, 10, 4} && *c == civil_date{1582, 10, 15};
        ASSERT_TRUE(nextDay || nextMonth || reform) << prev << " then " << *c;
        ASSERT_EQ(*to_days(*c), d) << *c;
        prev = *c;
    }
}

// A month page numbers each day as the day itself is numbered: October 1582
// runs from Thursday the 4th to Friday the 15th.
TEST(Civil, MonthPagesNumberTheirDaysAsTheyWere) {
    const month_view october = *month_view_of(1582, 10);
    ASSERT_EQ(october.days.size(), 21u);
    EXPECT_EQ(october.days[3].day_of_month, 4);
    EXPECT_EQ(october.days[4].day_of_month, 15);
    EXPECT_EQ(october.days[4].column, 4);  // Friday
    EXPECT_EQ(october.days[20].day_of_month, 31);
    for (int year : {-32768, -1, 0, 1581, 1582, 1583, 2024, 32767})
        for (int month = 1; month <= 12; ++month) {
            const month_view v = *month_view_of(year, month);
            ASSERT_EQ(v.days.size(), size_t(days_in_month(year, month))) << year << "-" << month;
            for (size_t i = 0; i < v.days.size(); ++i) {
                const month_cell& c = v.days[i];
                EXPECT_EQ(c.day, *to_days({year, month, 1}) + std::chrono::days(i)) << year << "-" << month;
                EXPECT_EQ(c.day_of_month, to_civil(c.day)->day) << year << "-" << month << " cell " << i;
            }
        }
}

TEST(Civil, DaysAgreeWithTheEngineAndStdChrono) {
    const CYiDate e;
    for (int y : {-32768, -849, -1, 0, 1, 1581, 1582, 1583, 1899, 1970, 2000, 2200, 32767})
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(day(y, m, 1).time_since_epoch().count(), e.DayNumber(std::int16_t(y), std::int16_t(m), 1) - 719163)
                << y << "-" << m;
    // From the reform on, the civil calendar is std::chrono's.
    for (auto ymd : {std::chrono::year{1582} / 10 / 15, std::chrono::year{1900} / 3 / 1, std::chrono::year{2024} / 2 / 29,
                     std::chrono::year{2200} / 12 / 31})
        EXPECT_EQ(day(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))), std::chrono::sys_days(ymd));
    EXPECT_EQ(std::chrono::weekday(day(1582, 10, 4)), std::chrono::Thursday);
    EXPECT_EQ(std::chrono::weekday(day(1582, 10, 15)), std::chrono::Friday);
    EXPECT_EQ(weekday_short(std::chrono::weekday(day(2024, 2, 10))), "六");
    EXPECT_EQ(weekday_short(std::chrono::Sunday), "日");
    EXPECT_EQ(to_string(civil_date{2024, 2, 10}), "2024-02-10");
    EXPECT_EQ(to_string(civil_date{0, 3, 1}), "0000-03-01");
    EXPECT_EQ(to_string(civil_date{-849, 1, 21}), "-0849-01-21");
    EXPECT_EQ(to_string(civil_date{32767, 12, 31}), "32767-12-31");
}

TEST(Civil, DatesThatDoNotExistAreErrors) {
    const struct {
        civil_date date;
        errc error;
    } cases[] = {
        {{2023, 2, 29}, errc::bad_day},     {{2024, 2, 30}, errc::bad_day},      {{1900, 2, 29}, errc::bad_day},
        {{1500, 2, 29}, errc::ok},          {{1700, 2, 29}, errc::bad_day},      {{0, 2, 29}, errc::ok},
        {{-1, 2, 29}, errc::bad_day},       {{-4, 2, 29}, errc::ok},             {{1582, 10, 5}, errc::dropped_day},
        {{1582, 10, 10}, errc::dropped_day}, {{1582, 10, 14}, errc::dropped_day}, {{1582, 10, 4}, errc::ok},
        {{1582, 10, 15}, errc::ok},         {{1582, 10, 31}, errc::ok},          {{1582, 10, 32}, errc::bad_day},
        {{2024, 13, 1}, errc::bad_month},   {{2024, 0, 1}, errc::bad_month},     {{2024, 1, 0}, errc::bad_day},
        {{2024, 4, 31}, errc::bad_day},     {{40000, 1, 1}, errc::out_of_range}, {{-32769, 12, 31}, errc::out_of_range},
        {{32767, 12, 31}, errc::ok},        {{-32768, 1, 1}, errc::ok},
    };
    for (const auto& c : cases) EXPECT_EQ(to_days(c.date).error(), c.error) << c.date;
    EXPECT_EQ(to_civil(first_day() - std::chrono::days(1)).error(), errc::out_of_range);
    EXPECT_EQ(to_civil(last_day() + std::chrono::days(1)).error(), errc::out_of_range);
}

}  // namespace
