// The library's UTF-8 names (generated into NameTables.cpp by tools/tablegen
// from the engine's GB2312 tables).
#pragma once

#include <string_view>

namespace tavrel::detail {

extern const std::string_view kStemNames[10];        // 甲 … 癸
extern const std::string_view kBranchNames[12];      // 子 … 亥
extern const std::string_view kZodiacNames[12];      // 鼠 … 猪
extern const std::string_view kWeekdayNames[7];      // 一 … 日, Monday first
extern const std::string_view kTermNames[24];        // 小寒 … 冬至
extern const std::string_view kCycleNames[60];       // 甲子 … 癸亥
extern const std::string_view kLunarDayNames[30];    // 初一 … 三十
extern const std::string_view kLunarMonthNames[12];  // 正月 … 十二月
extern const std::string_view kLeapMonthNames[12];   // 闰正月 … 闰十二月

}  // namespace tavrel::detail
