// The Korean lunar years 1391–1899, as the Korea Astronomy and Space Science
// Institute publishes them (tables/KoreanHistoryTable.h). Internal.
#pragma once

#include "YearRecords.h"
#include "tables/KoreanHistoryTable.h"

namespace tavrel::detail::korean {

constexpr std::int32_t kFirstDay = kKoreanHistoryFirstDay;
constexpr std::int32_t kEndDay = kKoreanHistoryEndDay;
static_assert(std::size(kKoreanHistory) == kKoreanHistoryLastYear - kKoreanHistoryFirstYear + 1);

// dateOf(day) for days of [kFirstDay, kEndDay); dayOf(date) for years 1391–1899.
inline constexpr YearRecords kYears{kKoreanHistory, kKoreanHistoryFirstYear};

}  // namespace tavrel::detail::korean
