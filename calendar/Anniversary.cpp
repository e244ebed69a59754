// Anniversaries by the lunar calendar.
#include "tavrel/anniversary.h"

namespace tavrel {

namespace {

result<anniversary_day> keep(const lunar_date& original, int year, bool inLeapMonth, calendar cal) {
    if (original.month < 1 || original.month > 12) return errc::bad_month;
    if (original.day < 1 || original.day > 30) return errc::bad_day;
    lunar_date kept{year, original.month, original.day, inLeapMonth};
    result<sys_days> d = to_gregorian(kept, cal);
    bool moved = false;
    // Day 30 in a year whose month is too short for it falls back to day 29, with moved set; any
    // other error, or a second failure, goes back to the caller.
    if (!d && d.error() == errc::short_month) {
        kept.day = 29;
        d = to_gregorian(kept, cal);
        moved = true;
    }
    if (!d) return d.error();
    // The third value is true when a date from a leap month is kept in the ordinary month of that
    // number.
    return anniversary_day{*d, kept, original.leap && !inLeapMonth, moved};
}

}  // namespace

result<anniversary_day> anniversary_in(const lunar_date& date, int year, calendar cal) { return keep(date, year, false, cal); }

result<anniversary_day> leap_anniversary_in(const lunar_date& date, int year, calendar cal) {
    return keep(date, year, true, cal);
}

}  // namespace tavrel
