// The civil time in which each calendar takes the day of a new moon or a
// term: an offset from UTC in minutes, changing at given moments. Korea and
// Vietnam keep China's month rule at their own meridians, so a new moon near
// midnight can begin a month a day apart. Header-only, for the table
// generator and the library alike.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

namespace tavrel::detail {

struct ZoneSpan {
    std::int64_t fromUtcMinute;  // minutes from 1970-01-01 00:00 UTC
    int offsetMinutes;           // east of UTC
};

constexpr std::int64_t kEverMinute = std::numeric_limits<std::int64_t>::min();

// The minute (UTC) at which a civil midnight of a proleptic Gregorian date
// falls in a zone of the given offset.
constexpr std::int64_t utcMinuteOfMidnight(int y, unsigned m, unsigned d, int offsetMinutes) {
    // days_from_civil
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);                                  // [0, 399]
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;          // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                    // [0, 146096]
    return (era * 146097 + std::int64_t(doe) - 719468) * 1440 - offsetMinutes;
}

// China: UTC+8 throughout. (Before 1929 its calendar was reckoned in Beijing
// mean time; the three months that moved are kept in the tables' data.)
inline constexpr ZoneSpan kChineseZone[] = {{kEverMinute, 480}};

// Korea, as the Korea Astronomy and Space Science Institute's tables reckon
// its months: UTC+9 from 1912, UTC+8:30 from 21 March 1954, UTC+9 again from
// 10 August 1961. Before 1912 they keep China's UTC+8, though Korea's clocks
// stood at UTC+8:30 from April 1908: the new moons of 30 April 1908 (23:33
// UTC+8) and 20 December 1911 (23:40) begin their months on those days, not
// the next. Years before 1391, which the Institute does not publish, are
// China's calendar as issued, which Goryeo kept, and before −721 the rule
// at UTC+8 as well.
inline constexpr ZoneSpan kKoreanZone[] = {
    {kEverMinute, 480},
    {utcMinuteOfMidnight(1912, 1, 1, 540), 540},
    {utcMinuteOfMidnight(1954, 3, 21, 540), 510},
    {utcMinuteOfMidnight(1961, 8, 10, 510), 540},
};

// Vietnam: UTC+8 through 1967; from 1968 the North's calendar, reckoned at
// 105°E (UTC+7), which the whole country kept after reunification.
inline constexpr ZoneSpan kVietnameseZone[] = {
    {kEverMinute, 480},
    {utcMinuteOfMidnight(1968, 1, 1, 420), 420},
};

// Japan: from 1873, when it took the Gregorian calendar, its old calendar
// is reckoned by the month rule at Tokyo's mean time, UTC+9:18:59 (139°44′41″E),
// and from 1888 at its standard time, UTC+9. Minutes cannot hold the 59
// seconds: the generator checks that no new moon or principal term of
// 1873–1887 falls within a minute of midnight, where they would matter.
// (Earlier days are the calendars Japan issued, kept in their own table.)
inline constexpr ZoneSpan kJapaneseZone[] = {
    {kEverMinute, 559},
    {utcMinuteOfMidnight(1888, 1, 1, 559), 540},
};

constexpr int offsetAt(std::span<const ZoneSpan> zone, std::int64_t utcMinute) {
    int offset = zone.front().offsetMinutes;
    for (const ZoneSpan& s : zone)
        if (utcMinute >= s.fromUtcMinute) offset = s.offsetMinutes;
    return offset;
}

static_assert(utcMinuteOfMidnight(1970, 1, 1, 0) == 0 && utcMinuteOfMidnight(1970, 1, 2, 480) == 1440 - 480);
static_assert(offsetAt(kKoreanZone, utcMinuteOfMidnight(1961, 8, 10, 510)) == 540 &&
              offsetAt(kKoreanZone, utcMinuteOfMidnight(1961, 8, 10, 510) - 1) == 510);

}  // namespace tavrel::detail
