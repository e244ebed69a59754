// A day told by the command: the one-line answer of `convert` and its JSON
// object, from the library's description of the day.
#pragma once

#include <string>

#include "tavrel/tavrel.h"

namespace cli {

// "星期六"
std::string weekdayText(tavrel::sys_days day);
// "星期六", "Saturday", "토요일"
std::string weekdayText(tavrel::sys_days day, tavrel::language lang);

// "2024-02-10 星期六 甲辰年（龙）正月初一 春节", with the term and its time
// when one falls on the day: "… 十二月廿五 立春 16:27".
// With `eras`, each era date of the day after it: "… 清康熙五十二年三月十八".
// A day the calendar does not serve (the Japanese before 593) appends
// nothing and is the error returned.
tavrel::errc appendDayLine(std::string& out, tavrel::sys_days day, tavrel::calendar cal,
                           tavrel::language lang = tavrel::language::zh_hans, bool eras = false);

// {"date":"2024-02-10","weekday":6,…} on one line.
// With `eras`, an "eras" list of each era date of the day. Errors as above.
tavrel::errc appendDayJson(std::string& out, tavrel::sys_days day, tavrel::calendar cal,
                           tavrel::language lang = tavrel::language::zh_hans, bool eras = false);

// RFC 3339 at an offset east of UTC in minutes: "2024-02-04T16:27:00+08:00".
std::string dateTimeText(const tavrel::civil_date& date, int hour, int minute, int utcOffset);

}  // namespace cli
