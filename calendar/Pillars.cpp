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

constexpr int floorMod(std::int64_t a, int b) { return int((a % b + b) % b); }

// The engine's cycle index (1 = 甲子, 0 = 癸亥) as a pair.
stem_branch fromCycleIndex(int c) { return stem_branch(c + 59); }

}  // namespace

result<four_pillars> pillars_of(civil_date date, int hour, int minute, pillar_start start) {
    const result<sys_days> d = to_days(date);
    if (!d) return d.error();
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return errc::bad_argument;
    const std::int64_t now = minutesOf(*d, hour, minute);

    // The pillar year and its month e: 2 for the 寅 month, the first of the
    // pillar year, … 13 for the 丑 month, the last.
    int year = 0, e = 0;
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
                const result<solar_term> t = term_of(y, n);
                if (t && minutesOf(t->day, t->hour, t->minute) <= now) {
                    found = n;
                    foundYear = y;
                    break;
                }
            }
        }
        if (found == 0) return errc::out_of_range;
        e = (found + 1) / 2;
        // 小寒 opens the 丑 month, still of the pillar year begun at the last 立春.
        year = found >= 3 ? foundYear : foundYear - 1;
    } else {
        const result<lunar_date> l = to_lunar(*d);
        if (!l) return l.error();
        year = l->year;
        e = (l->month + 1) % 12;
    }
    if (e <= 1) e += 12;

    four_pillars p;
    p.year = year_pair(year);
    // In the engine's numbering (1 = 甲子) the 寅 month's stem follows the
    // year's: 甲 or 己 years begin with 丙寅.
    const CYiDate engine;
    const int y = p.year.index() + 1;
    p.month = fromCycleIndex(engine.CycleIndex(std::int16_t((e + 2 * (y % 10) - 1) % 10), std::int16_t((e + 1) % 12)));

    // Days run on in the sixty-day cycle from 壬辰, 1 January 1583; hour 23
    // is already the next day's 子 hour.
    const std::int64_t n = dayCount(*d) - dayCountOf({1583, 1, 1});
    int dayIndex = floorMod(n + 29 + (hour == 23 ? 1 : 0), 60);
    p.day = fromCycleIndex(dayIndex);

    // The 子 hour's stem follows the day's: 甲 or 己 days begin with 甲子.
    int s = dayIndex % 10;
    if (s == 0) s = 5;
    const int k = (hour % 2 == 1 ? (hour + 1) % 24 : hour) / 2;
    p.hour = fromCycleIndex(engine.CycleIndex(std::int16_t((2 * s + k - 1) % 10), std::int16_t((k + 1) % 12)));
    return p;
}

}  // namespace tavrel
