// A day told in words: the one-line answer of `convert` and its JSON object.
#pragma once

#include <string>

#include "tavrel/tavrel.h"

namespace cli {

// "星期六"
std::string weekdayText(tavrel::sys_days day);

// "甲辰年（龙）"
std::string lunarYearText(int lunarYear);

// "2024-02-10 星期六 甲辰年（龙）正月初一 春节", with the term and its time
// when one falls on the day: "… 十二月廿五 立春 16:27".
void appendDayLine(std::string& out, tavrel::sys_days day);

// {"date":"2024-02-10","weekday":6,…} on one line.
void appendDayJson(std::string& out, tavrel::sys_days day);

// Appends `text` as a JSON string.
void appendJsonString(std::string& out, std::string_view text);

// "16:27"
std::string clockText(int hour, int minute);

}  // namespace cli
