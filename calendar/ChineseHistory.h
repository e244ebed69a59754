// The Chinese calendar as it was issued, lunar years −721…1899
// (tables/ChineseHistoryTable.h). Internal.
#pragma once

#include <cstdint>

#include "tables/ChineseHistoryTable.h"
#include "tavrel/lunar.h"

namespace tavrel::detail::history {

constexpr std::int32_t kFirstDay = kHistoryFirstDay;
constexpr std::int32_t kEndDay = kHistoryEndDay;
constexpr int kFirstYear = kHistoryFirstYear;
constexpr int kLastYear = kHistoryLastYear;

// The lunar date of a day of [kFirstDay, kEndDay).
lunar_date dateOf(std::int32_t day);

// The day of a lunar date of years −721…1899: no_leap_month, short_month or
// not_found (a month number the year lacks) when there is none.
result<sys_days> dayOf(const lunar_date& date);

// The months of one of those years, in order (11 to 13 of them).
lunar_year yearOf(int year);

}  // namespace tavrel::detail::history
