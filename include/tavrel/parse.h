// Reading dates as people write them and as the calendar prints them, in
// one grammar for every face: the command, arrangement files, Python,
// JavaScript and the month page. Every parser takes any bytes and either
// gives a value or a reason; none throws or reads past its input.
//
//   Gregorian   2025-03-01, 2025-3-1, -0849-01-21, 0000-03-01: [sign]YEAR-MONTH-DAY,
//               astronomical years, the Julian calendar before 15 October 1582;
//               and as people write them, the year first: 2024年2月10日 (or 号),
//               2024년 2월 10일, 2024.2.10, 2024/2/10, full-width digits too.
//   lunar       2023-2-1, 2023-闰2-1 (閏, L and 윤 too), 2023-闰二月-初一, and a
//               year with the lunar date as any language prints it:
//               2023 闰二月初一, 2023年閏二月初一, 2023 Leap Second Month 1,
//               2023 윤2월 1일, 2023 mùng 1 tháng 2 Nhuận; 二〇二三年闰二月初一, and
//               农历 before any of them: 农历2023年闰2月1日.
//   time        19:01, 7:05.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendars.h"
#include "date.h"
#include "lunar.h"

namespace tavrel {

// A value, or a reason for the person who wrote the text ("not a date
// (expected YYYY-MM-DD)", "no such day in that month").
template <class T>
struct parsed {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    const T* operator->() const { return &*value; }
};

// A Gregorian date; it must exist.
parsed<sys_days> parse_date(std::string_view text);

// A lunar date as written, without asking whether it exists in its year.
parsed<lunar_date> parse_lunar_fields(std::string_view text);
// The day of a lunar date; it must exist in the calendar.
parsed<sys_days> parse_lunar(std::string_view text, calendar cal = calendar::chinese);

struct time_of_day {
    int hour;        // [0:23]
    int minute;      // [0:59]
    int second = 0;  // [0:59]
};
parsed<time_of_day> parse_time(std::string_view text);

// A whole number within [lo, hi]: "2024", "-849", "+12".
std::optional<int> parse_integer(std::string_view text, int lo, int hi);

// A Gregorian month as 1–12, an English name or its first three letters, or
// as Chinese, Japanese and Korean write it: 2月, 二月, 2월.
std::optional<int> parse_month(std::string_view text);

// A text as an error message repeats it: at most 40 characters, whole
// characters, with … where it was cut.
std::string echo(std::string_view text);

}  // namespace tavrel
