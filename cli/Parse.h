// What the command reads from its arguments and input: the library's one
// grammar of dates, under the names the command's code uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Utf8.h"
#include "tavrel/parse.h"
#include "tavrel/tavrel.h"

namespace cli {

template <class T>
using Parsed = tavrel::parsed<T>;
using TimeOfDay = tavrel::time_of_day;

inline Parsed<tavrel::sys_days> parseGregorian(std::string_view text) { return tavrel::parse_date(text); }
inline Parsed<tavrel::sys_days> parseLunar(std::string_view text, tavrel::calendar cal = tavrel::calendar::chinese) {
    return tavrel::parse_lunar(text, cal);
}
inline Parsed<tavrel::lunar_date> parseLunarFields(std::string_view text) { return tavrel::parse_lunar_fields(text); }
inline Parsed<TimeOfDay> parseTime(std::string_view text) { return tavrel::parse_time(text); }
inline std::optional<int> parseInteger(std::string_view text, int lo, int hi) { return tavrel::parse_integer(text, lo, hi); }
inline std::optional<int> parseMonth(std::string_view text) { return tavrel::parse_month(text); }

using yidate::trim;

}  // namespace cli
