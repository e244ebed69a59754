// Japan's old calendar, lunar years 593–1899: the months it issued through
// 1872, the rule from 1873 (tables/JapaneseHistoryTable.h). Internal.
#pragma once

#include "YearRecords.h"
#include "tables/JapaneseHistoryTable.h"

namespace tavrel::detail::japanese {

constexpr std::int32_t kFirstDay = kJapaneseHistoryFirstDay;
constexpr std::int32_t kEndDay = kJapaneseHistoryEndDay;
static_assert(std::size(kJapaneseHistory) == kJapaneseHistoryLastYear - kJapaneseHistoryFirstYear + 1);

// dateOf(day) for days of [kFirstDay, kEndDay); dayOf(date) for years 593–1899.
inline constexpr YearRecords kYears{kJapaneseHistory, kJapaneseHistoryFirstYear};

}  // namespace tavrel::detail::japanese
