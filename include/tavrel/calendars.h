// The four lunisolar calendars the library reckons. Korea, Vietnam and,
// since 1873, Japan keep China's month rule, reckoned in their own civil
// time, so that now and then a month, and with it a new year, begins a day
// (rarely a month) apart:
//  - chinese: UTC+8.
//  - korean: as the Korea Astronomy and Space Science Institute publishes
//    it: its own months for 1391–1899; UTC+8 until 1912, UTC+9 from 1912,
//    UTC+8:30 from 21 March 1954 to 9 August 1961, UTC+9 since. Before 1391
//    Korea kept the calendars China issued, and the Chinese reckoning of
//    those years serves (the month rule at UTC+8 before −721).
//  - vietnamese: UTC+8 through 1967, UTC+7 from 1968. Before 1900 Vietnam
//    kept China's calendar, and the Chinese reckoning of those years serves.
//  - japanese (旧暦): the months of the calendars Japan issued, 元嘉暦 to
//    天保暦, from 推古元年正月 (7 February 593, Julian) to 明治5年12月2日
//    (31 December 1872), as the DDBC Time Authority Database gives them
//    after Takashi SUGA's tables. From 1 January 1873 Japan counts days by
//    the Gregorian calendar, and the old calendar goes on by the month rule:
//    a month begins on the day of its new moon, a principal term (中気)
//    belongs to the month in which its day falls, the month of 冬至 is 11,
//    and of thirteen months from one 11 to the next the first without a
//    principal term is the leap month; days are Tokyo's mean time
//    (UTC+9:18:59) through 1887 and Japan's standard time (UTC+9) from 1888.
//    Days before 593 are errc::not_served.
//    Two years people ask about:
//     - 2033: the rule gives 閏十一月 from 22 December 2033, as Japan's
//       calendar publishers recommended in 2015 and as China's and Korea's
//       calendars have it. The rule of 天保暦 cannot place the months of
//       2033–2034 without choosing, and the National Astronomical
//       Observatory, which publishes no 旧暦, has made no ruling.
//     - 1947: 穀雨 (07:39) and the new moon (13:19) fall on the same day,
//       21 April. The term belongs to the month that begins that day,
//       which is therefore 三月, and the month before it, from 23 March,
//       has no principal term and is 閏二月. Tables that give a term to the
//       month in which its instant falls put 穀雨 in the month from 23
//       March and make the next one 閏三月; some published tables have that.
// Terms and moon phases are told in the calendar's civil time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "date.h"

namespace tavrel {

enum class calendar : std::uint8_t { chinese, korean, vietnamese, japanese };
constexpr int kCalendarCount = 4;

// "chinese", "korean", "vietnamese", "japanese".
std::string_view key(calendar c);
std::optional<calendar> calendar_from_key(std::string_view key);

// The calendar's civil time at an instant, in minutes east of UTC: 480 for
// the Chinese; 540, 510 or 480 for the Korean; 420 or 480 for the Vietnamese;
// 540, or 559 for Tokyo's mean time before 1888, for the Japanese.
int utc_offset(calendar cal, std::chrono::sys_time<minutes64> instant);

}  // namespace tavrel
