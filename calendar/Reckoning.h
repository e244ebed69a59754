// How the library meets the engine: its day numbers, its table years and the
// civil calendar of a day. Internal to the library.
#pragma once

#include <cstdint>

#include "tables/ChineseHistoryTable.h"
#include "tables/Tables.h"
#include "tavrel/date.h"
#include "tavrel/names.h"

namespace tavrel::detail {

// The first day of the Gregorian calendar, 15 October 1582.
constexpr std::int32_t kGregorianStart = -141427;

// kTableFirstDay and kTableLastDay, the days the generated tables cover, come
// from tables/TableExtent.h.
static_assert(std::chrono::sys_days(std::chrono::year(kTableFirstYear) / 1 / 1).time_since_epoch().count() == kTableFirstDay);
static_assert(std::chrono::sys_days(std::chrono::year(kTableLastYear) / 12 / 31).time_since_epoch().count() == kTableLastDay);

// Where each reckoning holds sway: the tables over their days; the calendar
// as issued (tables/ChineseHistoryTable.h) from its lunar year −721, whose
// 正月 begins on 14 February −721, to 1899; the month rule on the library's
// own model before and after.
inline bool byRule(std::int32_t day) { return day < kHistoryFirstDay || day > kTableLastDay; }

// a / b rounded down, for b > 0.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// The day (count from 1970-01-01) of a minute, or of a second, counted from
// that day's midnight.
constexpr std::int64_t dayOfMinute(std::int64_t minute) { return floorDiv(minute, 1440); }
constexpr std::int64_t dayOfSecond(std::int64_t second) { return floorDiv(second, 86400); }
static_assert(dayOfMinute(1439) == 0 && dayOfMinute(1440) == 1 && dayOfMinute(-1) == -1 && dayOfMinute(-1440) == -1);
static_assert(dayOfSecond(86399) == 0 && dayOfSecond(-1) == -1 && dayOfSecond(-86400) == -1 && dayOfSecond(-86401) == -2);

inline std::int32_t dayCount(sys_days d) { return std::int32_t(d.time_since_epoch().count()); }
inline sys_days dayOf(std::int32_t n) { return sys_days(std::chrono::days(n)); }

// The stem–branch cycle of days has run on unbroken through every calendar
// reform: 1 January 1970 was 辛巳 (17).
inline stem_branch dayPair(std::int64_t day) { return stem_branch(int(((day + 17) % 60 + 60) % 60)); }
// The 寅 month of a 甲 or 己 year is 丙寅 (2), and the 子 hour of a 甲 or 己
// day is 甲子; each stem further on starts two stems later, twelve pairs on.
inline stem_branch monthPair(stem_branch year, int monthsFromYin) { return stem_branch(12 * year.stem() + 2 + monthsFromYin); }
inline stem_branch hourPair(stem_branch day, int branch) { return stem_branch(12 * day.stem() + branch); }

// The civil date of a day count, without a range check.
civil_date civilOf(std::int32_t n);

// The day count of an existing civil date of the served years, by years
// that begin on 1 March so that the leap day ends them (after Hinnant's
// days_from_civil): 400-year eras of the Gregorian calendar from 15 October
// 1582, four-year cycles of the Julian before it.
constexpr std::int32_t dayCountOf(civil_date c) {
    const bool gregorian = c.year > 1582 || (c.year == 1582 && (c.month > 10 || (c.month == 10 && c.day >= 15)));
    const std::int32_t y = c.year - (c.month <= 2 ? 1 : 0);
    const std::int32_t dayOfYear = (153 * ((c.month + 9) % 12) + 2) / 5 + c.day - 1;  // [0, 365], from 1 March
    if (gregorian) {
        const std::int32_t era = (y >= 0 ? y : y - 399) / 400, yearOfEra = y - era * 400;
        return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
    }
    const std::int32_t cycle = (y >= 0 ? y : y - 3) / 4, yearOfCycle = y - cycle * 4;
    return cycle * 1461 + yearOfCycle * 365 + dayOfYear - 719470;
}
static_assert(dayCountOf({1970, 1, 1}) == 0 && dayCountOf({1582, 10, 15}) == kGregorianStart &&
              dayCountOf({1582, 10, 4}) == kGregorianStart - 1 && dayCountOf({2000, 3, 1}) == 11017);

// The minute (UTC+8, from 1970-01-01 00:00) term n (1–24) of a year of the
// served range begins: the tables' over their years, the library's model
// elsewhere, rounded to the minute as the tables are.
std::int64_t termMinute(int year, int n);
// The minute the same term is shown at, on the day its instant falls in
// (23:59:40 is 23:59): the one every face prints and days are told by.
std::int64_t termShownMinute(int year, int n);

}  // namespace tavrel::detail
