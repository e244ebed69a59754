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

// A Gregorian date, or a date as the records write it by an era
// (康熙五十二年三月十八, 令和8年12月17日, R8.12.17), an era both China and Japan
// used read as the calendar's.
inline Parsed<tavrel::sys_days> parseGregorian(std::string_view text, tavrel::calendar cal = tavrel::calendar::chinese) {
    const std::string_view t = yidate::trim(text);
    if (tavrel::looks_like_era(t)) {
        tavrel::parsed<tavrel::era_reading> r = tavrel::from_era(t, cal);
        if (!r) return {std::nullopt, std::move(r.error)};
        return {r.value->day, {}};
    }
    return tavrel::parse_date(text);
}
inline Parsed<tavrel::sys_days> parseLunar(std::string_view text, tavrel::calendar cal = tavrel::calendar::chinese) {
    return tavrel::parse_lunar(text, cal);
}
inline Parsed<tavrel::lunar_date> parseLunarFields(std::string_view text) { return tavrel::parse_lunar_fields(text); }
inline Parsed<TimeOfDay> parseTime(std::string_view text) { return tavrel::parse_time(text); }
inline std::optional<int> parseInteger(std::string_view text, int lo, int hi) { return tavrel::parse_integer(text, lo, hi); }
inline std::optional<int> parseMonth(std::string_view text) { return tavrel::parse_month(text); }

using yidate::trim;

}  // namespace cli
