// One lunar year of a calendar's own history (Korea's, Japan's), as the
// generated tables keep it: written by tools/tablegen, read by
// calendar/YearRecords.h.
#pragma once

#include <cstdint>

namespace tavrel::detail {

struct YearRecord {
    std::int32_t firstDay;    // day count from 1970-01-01 of month 1, day 1
    std::uint16_t longMonths; // bit i: the year's month i (in order, a leap month counted) has 30 days
    std::uint8_t leapMonth;   // the month the leap month follows, or 0
};

}  // namespace tavrel::detail
