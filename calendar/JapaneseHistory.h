// Japan's old calendar, lunar years 593–1899: the months it issued through
// 1872, the rule from 1873 (tables/JapaneseHistoryTable.h). Internal.
#pragma once

#include <chrono>

#include "YearRecords.h"
#include "tables/JapaneseHistoryTable.h"

namespace tavrel::detail::japanese {

constexpr std::int32_t kFirstDay = kJapaneseHistoryFirstDay;

// 1 January 1873, from which Japan counts days by the Gregorian calendar:
// its era years turn on 1 January and its 雑節 are reckoned from the Sun.
constexpr int kGregorianFirstYear = 1873;
constexpr std::int32_t kGregorianFirstDay = -35428;
constexpr std::int32_t kEndDay = kJapaneseHistoryEndDay;
static_assert(std::size(kJapaneseHistory) == kJapaneseHistoryLastYear - kJapaneseHistoryFirstYear + 1);

// dateOf(day) for days of [kFirstDay, kEndDay); dayOf(date) for years 593–1899.
static_assert(std::chrono::sys_days(std::chrono::year(kGregorianFirstYear) / 1 / 1).time_since_epoch().count() ==
              kGregorianFirstDay);

inline constexpr YearRecords kYears{kJapaneseHistory, kJapaneseHistoryFirstYear};

}  // namespace tavrel::detail::japanese
