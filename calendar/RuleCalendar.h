// The calendar by the month rule on the library's own astronomical model,
// for the years that have neither tables nor a historical record. Internal
// to the library.
//
// It works in "suì" (岁): the months from the one that holds a winter
// solstice up to the one that holds the next. Each suì is computed once per
// thread and kept in a small cache, so memory stays bounded and no lock is
// taken on the way to a date.
#pragma once

#include <cstdint>
#include <optional>

#include "tavrel/lunar.h"

namespace tavrel::detail::rulecal {

// Every day is taken in a civil time, `offset` minutes east of UTC: 480 for
// China's calendar, 540 for Korea's now, 420 for Vietnam's.

// The lunar date of a day (count from 1970-01-01).
lunar_date lunarDateOf(std::int32_t day, int offset);

// The day of a lunar date, or why there is none: no_leap_month or
// short_month.
result<sys_days> dayOf(const lunar_date& date, int offset);

// Solar term n (1 小寒 … 24 冬至) of a civil year: the minute, UTC+8, from
// 1970-01-01 00:00, rounded to the nearest.
std::int64_t termMinute(int year, int number);

// Where a day lies among a year's terms. A day between the first and the
// last can hold no other year's term.
struct TermPlace {
    enum class Where : std::uint8_t { before, on, between, after } where;
    int number;  // [1:24], the term on the day when `where` is on
};
TermPlace termPlace(int year, std::int32_t day, int offset);

// The instant of a moon phase (0 new, 1 first quarter, 2 full, 3 last
// quarter) nearest to a day, in seconds UTC+8 from 1970-01-01 00:00, the
// second the instant lies in (so that its day is the day a month begins).
std::int64_t phaseSecond(int phase, std::int32_t nearDay);

}  // namespace tavrel::detail::rulecal
