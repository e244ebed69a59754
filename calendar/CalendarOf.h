// What sets the four calendars apart inside the library beside their
// tables of months (tables/RegionalTables.h): the civil time of each
// period. Internal.
#pragma once

#include <cstdint>
#include <span>

#include "CivilZones.h"
#include "tavrel/calendars.h"

namespace tavrel::detail {

// By the enum's order: Chinese, Korean, Vietnamese, Japanese.
inline constexpr std::span<const ZoneSpan> kZones[] = {kChineseZone, kKoreanZone, kVietnameseZone, kJapaneseZone};
static_assert(std::size(kZones) == kCalendarCount);

inline std::span<const ZoneSpan> zoneOf(calendar c) { return kZones[int(c)]; }

// The civil time the month rule reckons in on the model's years: before the
// tables, and after them.
inline int offsetBefore(calendar c) { return zoneOf(c).front().offsetMinutes; }
inline int offsetAfter(calendar c) { return zoneOf(c).back().offsetMinutes; }

// A minute counted from 1970-01-01 00:00 of UTC+8, in the calendar's civil
// time.
inline std::int64_t localMinute(calendar c, std::int64_t utc8Minute) {
    if (c == calendar::chinese) return utc8Minute;
    const std::int64_t utc = utc8Minute - 480;
    return utc + offsetAt(zoneOf(c), utc);
}

}  // namespace tavrel::detail
