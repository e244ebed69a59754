// One day count for every signed 16-bit year: the Julian calendar up to
// 4 October 1582, the Gregorian from 15 October 1582, and nothing between.
// Years are astronomical (year 0 is 1 BC). All arithmetic is in int32: the
// largest magnitude, 365 × 32768 plus a year's days, is far inside it.
#include "CivilCalendar.h"
#include "Yidate.h"

namespace {

// Days before month m (1..13) in a common year.
constexpr std::int32_t kDaysBeforeMonth[14] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

constexpr std::int32_t floorDiv(std::int32_t a, std::int32_t b) {  // b > 0
    return a / b - (a % b < 0 ? 1 : 0);
}

static_assert(floorDiv(-1, 4) == -1 && floorDiv(-4, 4) == -1 && floorDiv(-5, 4) == -2 && floorDiv(3, 4) == 0);

}  // namespace

std::int32_t CYiDate::CalendarKind(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t) const {
    // Every mode classifies the date; the engine itself always passes 1.
    if (year > 1582) return 1;
    if (year < 1582) return 0;
    if (month > 10) return 1;
    if (month < 10) return 0;
    if (day > 14) return 1;
    return day >= 5 ? -1 : 0;
}

std::int32_t CYiDate::DayOfYear(std::int16_t year, std::int16_t month, std::int16_t day) const {
    // A month outside 1..13 adds only the months that exist: below 1 nothing,
    // above 13 the whole year, as month 13 does.
    const std::int32_t kind = CalendarKind(year, month, day, 1);
    const std::int32_t m = month < 1 ? 1 : month > 13 ? 13 : month;  // [1:13]
    const bool leap = yidate::isLeapYear(year);  // the same in both calendars in 1582
    std::int32_t s = kDaysBeforeMonth[m] + (leap && m > 2 ? 1 : 0) + day;
    if (year == 1582) {
        if (kind == 1) s -= 10;  // 5–14 October never happened
        if (kind == -1) s = 0;
    }
    return s;
}

std::int32_t CYiDate::DayNumber(std::int16_t year, std::int16_t month, std::int16_t day) const {
    const std::int32_t y = year;
    std::int32_t r = floorDiv(y - 1, 4) + 365 * y + DayOfYear(year, month, day) - 367;
    // From 1583 the Gregorian calendar drops the century leap days the
    // Julian kept: −10 for 1583–1700, −11 to 1800, −12 to 1900, −13 to 2100.
    if (y > 1582) r += floorDiv(y - 1, 400) - floorDiv(y - 1, 100) + 2;
    return r;
}

std::int32_t CYiDate::DayOfYearToDate(std::int16_t year, std::int32_t n) const {
    // Counts of 0 or less stay in January and counts past the year's end in
    // December; October 1582 holds 21 days, the n-th reported as day n.
    // The final sum wraps rather than overflows for n near the int32 limit.
    for (std::int16_t i = 1; i <= 12; ++i) {
        const std::int32_t length = DayOfYear(year, std::int16_t(i + 1), 1) - DayOfYear(year, i, 1);
        if (length >= n || i == 12) return std::int32_t(std::uint32_t(i) * 100u + std::uint32_t(n));
        n -= length;
    }
    return 0;  // not reached
}
