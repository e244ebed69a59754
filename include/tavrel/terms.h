// The 24 solar terms, to the minute in the calendar's civil time: UTC+8
// (Beijing time) for the Chinese calendar, Korea's and Vietnam's time of the
// day for theirs (calendars.h). A term is on the day its instant falls in,
// at the minute rounded within that day, as published tables print it: one
// at 23:59:40 is 23:59 of its day, not 00:00 of the next (over 1900–2200
// the instant's second is Swiss Ephemeris's).
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

#include "calendars.h"
#include "language.h"
#include "date.h"

namespace tavrel {

struct solar_term {
    int number;  // [1:24]: 1 小寒, 2 大寒, 3 立春, … 24 冬至
    civil_date date;
    int hour;    // [0:23], in the civil time of utc_offset
    int minute;  // [0:59]
    sys_days day;
    int utc_offset = 480;  // minutes east of UTC: 480 for UTC+8

    std::string_view name(language lang = language::zh_hans) const;
    // The odd terms (小寒, 立春, …) begin the months of the solar year; the
    // even ones (大寒, 雨水, …, 冬至) are the principal terms.
    bool begins_month() const { return number % 2 == 1; }
    // The moment as UTC.
    std::chrono::sys_time<minutes64> utc() const {
        return std::chrono::sys_time<minutes64>(day) + minutes64(hour * 60 + minute - utc_offset);
    }
};

// Term `number` (1–24) of a Gregorian year: 小寒 in its January to 冬至 in its
// December (before the Christian era the Julian calendar drifts, and 小寒 may
// fall in the December before); bad_argument for a number outside 1–24.
result<solar_term> term_of(int year, int number, calendar cal = calendar::chinese);

// The name of term `number` (1 小寒 … 24 冬至); empty for any other number.
// In a language, as Unicode CLDR names the terms: "Minor cold", "소한".
std::string_view term_name(int number, language lang = language::zh_hans);

// The 24 terms of a year, 小寒 first.
result<std::array<solar_term, 24>> terms_of_year(int year, calendar cal = calendar::chinese);

// The term that falls on a day, if any.
std::optional<solar_term> term_on(sys_days day, calendar cal = calendar::chinese);

}  // namespace tavrel
