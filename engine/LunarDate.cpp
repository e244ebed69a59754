// Gregorian date to lunar date: the packed table for 1900–2050, a count of
// mean lunations corrected by the leap-month table for every other year.
#include "Precision.h"
#include "Yidate.h"
#include "TableLookup.h"
#include "tables/Tables.h"

using yidate::Ext;
using yidate::sgl;

namespace {

constexpr int kLeapFirstYear = -849;
constexpr int kLeapLastYear = 2102;

// The lunar day 1..30 of the month computation: the floor of L reduced
// modulo 100, so that "no new moon found" (−1) reads as day 99.
std::int32_t reducedLunarDay(double l) {
    const Ext hundreds = yidate::floorExt(Ext(l) * Ext(0.01L));
    return yidate::floorToInt32(Ext(l) - sgl(100) * hundreds);
}

// Fixed offsets of the month count by era, where the calendar renumbered
// its months: the sum of seven steps (+1 up to 240, −1 up to 237, +1 up to
// 23, −1 up to 8, +1 up to −255, +2 up to −256, +1 up to −722) and −3.
std::int32_t eraOffset(std::int32_t year) {
    if (year >= 241) return -3;
    if (year >= 238) return -2;
    if (year >= 24) return -3;
    if (year >= 9) return -2;
    if (year >= -254) return -3;
    if (year == -255) return -2;
    if (year >= -721) return 0;
    return 1;
}

// Years from −849 through `year` that have a leap month; years past the
// table add nothing.
std::int32_t leapMonthsThrough(std::int32_t year) {
    if (year < kLeapFirstYear) return 0;
    if (year > kLeapLastYear) year = kLeapLastYear;
    return LeapMonthsThrough[year - kLeapFirstYear];
}

}  // namespace

std::int16_t CYiDate::LeapMonthOf(std::int16_t year) const {
    if (year < kLeapFirstYear || year > kLeapLastYear) return 0;
    const std::uint8_t b = LeapMonthTable[year - kLeapFirstYear];
    return b >= 0x31 && b <= 0x33 ? std::int16_t(b - 0x31 + 10) : std::int16_t(b);
}

namespace {

// CalcLunarMonth for a date whose reduced lunar day dd is already known.
std::int32_t lunarMonth(const CYiDate& e, std::int16_t year, std::int16_t month, std::int16_t day, std::int32_t dd) {
    const std::int32_t n = leapMonthsThrough(year);
    // Days from the new moon of 21 January −849 to the eve of the date's
    // lunar month, in mean lunations.
    const std::int32_t eve = e.DayNumber(year, month, day) - (-310444) - dd;
    const std::int32_t q = e.RoundToNearest(yidate::toDouble(Ext(eve) * (Ext(1.0L) / Ext(29.530588L))));
    const std::int32_t m0 = q - n + eraOffset(year);
    const std::int32_t h = (m0 % 12 + 12) % 12 + 1;  // [1:12]

    const std::int32_t prevLeap = e.LeapMonthOf(std::int16_t(year - 1));
    const std::int32_t leap = e.LeapMonthOf(year);
    // A January date still in the previous year's leap month.
    if (h == prevLeap && month == 1 && day < dd) return -h;
    if (h == leap) return month == 1 && leap != 12 ? h + 1 : -h;
    // Past this year's leap month the count runs one behind the numbering.
    std::int32_t r = h < leap || (h > month && leap != 0) ? h % 12 + 1 : h;
    if (prevLeap == 12 && month < 3 && r == 12) r = -12;
    if (prevLeap == 12 && month == 1 && r == 11) r = 12;
    return r;
}

}  // namespace

std::int32_t CYiDate::CalcLunarMonth(std::int16_t year, std::int16_t month, std::int16_t day) const {
    return lunarMonth(*this, year, month, day, reducedLunarDay(CalcLunarDay(year, month, day)));
}

bool CYiDate::SolarToLunar(const DateRec* solar, DateRec* lunar) const {
    const std::int16_t year = solar->Year, month = solar->Month, day = solar->Day;
    lunar->Hour = solar->Hour;
    lunar->Minute = solar->Minute;

    if (year < 1900 || year > 2050 || month < 1 || month > 12) {
        const std::int32_t dd = reducedLunarDay(CalcLunarDay(year, month, day));
        const std::int32_t m = lunarMonth(*this, year, month, day, dd);
        const std::int32_t absMonth = m < 0 ? -m : m;
        // Months 11 and 12 met in January or February belong to the lunar
        // year begun in the previous Gregorian year.
        lunar->Year = std::int16_t(absMonth > month ? year - 1 : year);
        lunar->Month = std::int16_t(absMonth);
        lunar->Day = std::int16_t(dd);
        return m < 0;
    }

    const yidate::TableLunarDate r = yidate::lunarFromTable(kClassicTableWords, year, month, day);
    lunar->Year = std::int16_t(r.year);
    lunar->Month = std::int16_t(r.month);
    lunar->Day = std::int16_t(r.day);
    return r.leap;
}
