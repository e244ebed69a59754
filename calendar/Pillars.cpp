// The four pillars of a moment.
#include "Reckoning.h"
#include "tavrel/lunar.h"
#include "tavrel/pillars.h"
#include "tavrel/terms.h"

namespace tavrel {

using namespace detail;

namespace {

std::int64_t minutesOf(sys_days d, int hour, int minute) {
    return std::int64_t(dayCount(d)) * 1440 + hour * 60 + minute;
}


}  // namespace

result<four_pillars> pillars_of(civil_date date, int hour, int minute, pillar_start start, calendar cal) {
    const result<sys_days> d = to_days(date);
    if (!d) return d.error();
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return errc::bad_argument;
    const std::int64_t now = minutesOf(*d, hour, minute);

    // The pillar year, and how many months into it the moment lies: 0 for the
    // 寅 month, the first, … 11 for the 丑 month, the last.
    int year = 0, month = 0;
    if (start == pillar_start::solar_terms) {
        // The latest month-beginning term at or before the moment: a moment
        // on the term's very minute already belongs to it. Terms 1, 3, … 23
        // begin the months of 丑, 寅, … 子; 立春 (3) begins the year.
        // All terms of a year come after those of the year before, so the
        // first year, from the next one down, with such a term holds the latest.
        // (Far from the present the civil calendar drifts, and next year's
        // 小寒 or even 立春 may fall in this year's December.)
        int found = 0, foundYear = 0;
        for (int y = date.year + 1; y >= date.year - 1 && found == 0; --y) {
            if (y < kFirstYear || y > kLastYear) continue;
            for (int n = 23; n >= 1; n -= 2) {
                const result<solar_term> t = term_of(y, n, cal);
                if (t && minutesOf(t->day, t->hour, t->minute) <= now) {
                    found = n;
                    foundYear = y;
                    break;
                }
            }
        }
        if (found == 0) return errc::out_of_range;
        // 小寒 opens the 丑 month, still of the pillar year begun at the last 立春.
        year = found >= 3 ? foundYear : foundYear - 1;
        month = found >= 3 ? (found - 3) / 2 : 11;
    } else {
        const result<lunar_date> l = to_lunar(*d, cal);
        if (!l) return l.error();
        year = l->year;
        month = l->month - 1;  // month 1 is the 寅 month, month 12 the 丑
    }

    four_pillars p;
    p.year = year_pair(year);
    p.month = monthPair(p.year, month);
    // Hour 23 is already the next day's 子 hour.
    p.day = dayPair(std::int64_t(dayCount(*d)) + (hour == 23 ? 1 : 0));
    // Hours run 23–0 子, 1–2 丑, … 21–22 亥.
    p.hour = hourPair(p.day, (hour + 1) / 2 % 12);
    return p;
}

result<four_pillars> pillars_of(utc8_minutes moment, pillar_start start) {
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const auto minute = (moment - day).count();  // [0:1439]
    const result<civil_date> date = to_civil(sys_days(day.time_since_epoch()));
    if (!date) return date.error();
    return pillars_of(*date, int(minute / 60), int(minute % 60), start);
}

}  // namespace tavrel
