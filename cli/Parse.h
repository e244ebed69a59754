// Reading what people type: Gregorian and lunar dates, times of day, years
// and months. Every parser takes any bytes and either gives a value or says
// what is wrong; none of them throws or reads past its input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Utf8.h"

#include "tavrel/tavrel.h"

namespace cli {

// A parsed value, or a message for the user ("not a date", "no such day in
// that month").
template <class T>
struct Parsed {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

// "2024-02-10", "-0849-01-21", "0000-03-01": [sign]YEAR-MM-DD with astronomical
// years, Julian before 15 October 1582. The date must exist.
Parsed<tavrel::sys_days> parseGregorian(std::string_view text);

// "2024-1-1", "2023-闰2-1", "2023-L2-1": YEAR-[闰|L]MONTH-DAY. The date must exist.
Parsed<tavrel::sys_days> parseLunar(std::string_view text, tavrel::calendar cal = tavrel::calendar::chinese);

// The lunar date as written, without asking whether it exists.
Parsed<tavrel::lunar_date> parseLunarFields(std::string_view text);

struct TimeOfDay {
    int hour;    // [0:23]
    int minute;  // [0:59]
};
// "19:01", "7:05".
Parsed<TimeOfDay> parseTime(std::string_view text);

// A whole number within [lo, hi]: "2024", "-849", "+12".
std::optional<int> parseInteger(std::string_view text, int lo, int hi);

// A month as 1–12 or an English name or its first three letters.
std::optional<int> parseMonth(std::string_view text);

using yidate::trim;

}  // namespace cli
