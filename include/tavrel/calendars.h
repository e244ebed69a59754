// The three lunisolar calendars the library reckons. Korea and Vietnam keep
// China's calendar and its month rule, reckoned in their own civil time, so
// that now and then a month, and with it a new year, begins a day (rarely a
// month) apart:
//  - chinese: UTC+8.
//  - korean: as the Korea Astronomy and Space Science Institute publishes
//    it: its own months for 1391–1899; UTC+8 until 1912, UTC+9 from 1912,
//    UTC+8:30 from 21 March 1954 to 9 August 1961, UTC+9 since. Before 1391
//    Korea kept the calendars China issued, and the Chinese reckoning of
//    those years serves (the month rule at UTC+8 before −721).
//  - vietnamese: UTC+8 through 1967, UTC+7 from 1968. Before 1900 Vietnam
//    kept China's calendar, and the Chinese reckoning of those years serves.
// Terms and moon phases are told in the calendar's civil time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "date.h"

namespace tavrel {

enum class calendar : std::uint8_t { chinese, korean, vietnamese };
constexpr int kCalendarCount = 3;

// "chinese", "korean", "vietnamese".
std::string_view key(calendar c);
std::optional<calendar> calendar_from_key(std::string_view key);

// The calendar's civil time at an instant, in minutes east of UTC: 480 for
// the Chinese; 540, 510 or 480 for the Korean; 420 or 480 for the Vietnamese.
int utc_offset(calendar cal, std::chrono::sys_time<minutes64> instant);

}  // namespace tavrel
