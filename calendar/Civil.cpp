// Civil dates: the Julian calendar up to 4 October 1582, the Gregorian from
// 15 October 1582, astronomical years.
#include "CivilCalendar.h"
#include "Reckoning.h"
#include "tables/NameTables.h"

namespace tavrel {

namespace detail {

namespace {

// Gregorian day count to civil date by Neri and Schneider's Euclidean affine
// functions: multiplications and shifts where the classic method divides.
// Shifting the count by 82 eras of 400 years keeps every intermediate
// non-negative for all served days from the reform on.
civil_date gregorianOf(std::int32_t n) {
    constexpr std::uint32_t kEras = 82;
    constexpr std::uint32_t kShift = 719468 + 146097 * kEras;  // 0000-03-01, 82 eras on
    const std::uint32_t days = std::uint32_t(n) + kShift;
    const std::uint32_t n1 = 4 * days + 3;
    const std::uint32_t century = n1 / 146097;
    const std::uint32_t dayOfCentury = n1 % 146097 / 4;                      // [0, 36524]
    const std::uint64_t p2 = std::uint64_t(2939745) * (4 * dayOfCentury + 3);
    const std::uint32_t yearOfCentury = std::uint32_t(p2 >> 32);             // [0, 99]
    const std::uint32_t dayOfYear = std::uint32_t(p2) / 2939745 / 4;        // [0, 365], from 1 March
    const std::uint32_t n3 = 2141 * dayOfYear + 197913;
    const std::uint32_t month = n3 >> 16;                                    // [3, 14]
    const std::uint32_t day = (n3 & 0xFFFF) / 2141;                          // [0, 30]
    const bool janFeb = dayOfYear >= 306;
    const int year = int(100 * century + yearOfCentury) - int(400 * kEras) + (janFeb ? 1 : 0);
    return {year, int(janFeb ? month - 12 : month), int(day + 1)};
}

// Julian day count to civil date by March-based years, so that the leap day
// is the last day of the year (after Hinnant's civil_from_days), in cycles of
// four years counted from 1 March of year 0.
civil_date julianOf(std::int32_t n) {
    const std::int32_t z = n + 719470;  // from 0000-03-01 Julian
    const std::int32_t era = (z >= 0 ? z : z - 1460) / 1461;
    const std::int32_t doe = z - era * 1461;            // [0, 1460]
    const std::int32_t yoe = (doe - doe / 1460) / 365;  // [0, 3]
    const std::int32_t doy = doe - 365 * yoe;           // [0, 365]
    const std::int32_t mp = (5 * doy + 2) / 153;        // [0, 11]
    const int day = int(doy - (153 * mp + 2) / 5 + 1);  // [1, 31]
    const int month = int(mp < 10 ? mp + 3 : mp - 9);   // [1, 12]
    return {int(era * 4 + yoe + (month <= 2 ? 1 : 0)), month, day};
}

}  // namespace

civil_date civilOf(std::int32_t n) { return n >= kGregorianStart ? gregorianOf(n) : julianOf(n); }

}  // namespace detail

using namespace detail;

std::string_view describe(errc e) {
    switch (e) {
        case errc::ok: return "ok";
        case errc::bad_month: return "no such month";
        case errc::bad_day: return "no such day in that month";
        case errc::dropped_day: return "dropped in the change to the Gregorian calendar (5-14 October 1582)";
        case errc::out_of_range: return "outside the years -32768 to 32767";
        case errc::no_leap_month: return "no such leap month in that year";
        case errc::short_month: return "that lunar month has only 29 days";
        case errc::not_found: return "no day has that lunar date";
        case errc::bad_argument: return "argument out of range";
        case errc::reversed_span: return "the span begins after it ends";
        case errc::not_served: return "before 593-02-07 (Julian), the first day of the Japanese calendar on record";
        case errc::no_workday_data: return "working days are known from 1995-05-01 to 2200-12-31";
    }
    return "unknown error";
}

const char* bad_result_access::what() const noexcept { return describe(error_).data(); }

std::string to_string(const civil_date& c) {
    // Written by hand: this is on the path of every converted date.
    char buf[24];
    char* p = buf + sizeof buf;
    auto two = [&p](int v) {
        *--p = char('0' + v % 10);
        *--p = char('0' + v / 10 % 10);
    };
    two(c.day);
    *--p = '-';
    two(c.month);
    *--p = '-';
    unsigned year = c.year < 0 ? unsigned(-(long(c.year))) : unsigned(c.year);
    int digits = 0;
    do {
        *--p = char('0' + year % 10);
        year /= 10;
    } while (++digits < 4 || year != 0);
    if (c.year < 0) *--p = '-';
    return std::string(p, size_t(buf + sizeof buf - p));
}

int days_in_month(int year, int month) {
    if (month < 1 || month > 12) return 0;
    if (year == 1582 && month == 10) return 21;
    return yidate::lastDayOfMonth(year, month);
}

result<sys_days> to_days(civil_date c) {
    if (c.year < kFirstYear || c.year > kLastYear) return errc::out_of_range;
    if (c.month < 1 || c.month > 12) return errc::bad_month;
    if (c.year == 1582 && c.month == 10 && c.day >= 5 && c.day <= 14) return errc::dropped_day;
    if (c.day < 1 || c.day > yidate::lastDayOfMonth(c.year, c.month)) return errc::bad_day;
    return dayOf(dayCountOf(c));
}

result<civil_date> to_civil(sys_days d) {
    if (d < first_day() || d > last_day()) return errc::out_of_range;
    return civilOf(dayCount(d));
}


}  // namespace tavrel
