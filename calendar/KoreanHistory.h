// The Korean lunar years 1391–1899, as the Korea Astronomy and Space Science
// Institute publishes them (tables/KoreanHistoryTable.h). Internal.
#pragma once

#include <cstdint>

#include "tables/KoreanHistoryTable.h"
#include "tavrel/lunar.h"

namespace tavrel::detail::korean {

constexpr std::int32_t kFirstDay = kKoreanHistoryFirstDay;
constexpr std::int32_t kEndDay = kKoreanHistoryEndDay;

// The lunar date of a day of [kFirstDay, kEndDay).
lunar_date dateOf(std::int32_t day);

// The day of a lunar date of years 1391–1899: no_leap_month or short_month
// when there is none.
result<sys_days> dayOf(const lunar_date& date);

}  // namespace tavrel::detail::korean
