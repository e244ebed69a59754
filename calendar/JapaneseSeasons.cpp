/*
 * Collects Japan's seasonal days for one Gregorian year and returns them sorted by date. Some are
 * counted from three solar terms, some come from the day the Sun reaches a given longitude, and
 * the rest have fixed dates. If one of the three terms is unavailable the result is empty, not
 * partial.
 */
#include "JapaneseSeasons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Astronomy.h"
#include "CalendarOf.h"
#include "Reckoning.h"
#include "tavrel/terms.h"

namespace tavrel::detail {

namespace {

constexpr calendar kJp = calendar::japanese;

// Term numbers, from 小寒 (1).
constexpr int kRisshun = 3, kShunbun = 6, kShubun = 18;

// The day (Japan's time) the Sun reaches a longitude in a Gregorian year,
// from the model: the estimate is the March equinox plus the longitude's
// share of a year (a longitude past 280°, reached in January, less a year).
sys_days dayTheSunReaches(int year, double degrees) {
    const double march20 = 2440587.5 + double(dayCount(*to_days(civil_date{year, 3, 20})));
    // For 297° the share is -63/360 of a year, about 64 days before 20 March, so in mid-January of
    // the same year. Without the subtraction the guess would land a year late.
    const double guess = march20 + (degrees > 280 ? degrees - 360 : degrees) / 360.0 * 365.2422;
    const double tt = astro::sunReaches(degrees * std::numbers::pi / 180.0, guess + astro::deltaT(guess));
    const double ut = tt - astro::deltaT(tt);
    // Floor, not a plain cast, keeps instants before 1970 from rounding up to the next minute.
    const auto utcMinute = std::int64_t(std::floor((ut - 2440587.5) * 1440.0));
    const std::int64_t local = utcMinute + offsetAt(zoneOf(kJp), utcMinute);
    return dayOf(std::int32_t(dayOfMinute(local)));
}

// The 戊 day nearest a term's instant.
sys_days nearestWu(const solar_term& t) {
    const int stem = dayPair(dayCount(t.day)).stem();
    // Days since the last 戊 day, 0 to 9. Stem 2 gives 8, so the next one, 2 days ahead, is nearer.
    const int back = (stem - 4 + 10) % 10;  // 戊 is stem 4
    if (back < 5) return t.day - std::chrono::days(back);
    if (back > 5) return t.day + std::chrono::days(10 - back);
    // Five days either way is a tie, which the term's hour decides: before noon the earlier day,
    // otherwise the later.
    return t.hour < 12 ? t.day - std::chrono::days(5) : t.day + std::chrono::days(5);
}

}  // namespace

SeasonDays japaneseSeasonDays(int year) {
    SeasonDays out;
    auto add = [&out](festival f, sys_days d) {
        if (out.count < int(out.items.size())) out.items[size_t(out.count++)] = {f, d};
    };
    const result<solar_term> risshun = term_of(year, kRisshun, kJp);
    const result<solar_term> shunbun = term_of(year, kShunbun, kJp);
    const result<solar_term> shubun = term_of(year, kShubun, kJp);
    if (!risshun || !shunbun || !shubun) return out;
    using std::chrono::days;
    add(festival::setsubun, risshun->day - days(1));
    add(festival::higan_spring, shunbun->day - days(3));
    add(festival::higan_spring_end, shunbun->day + days(3));
    add(festival::higan_autumn, shubun->day - days(3));
    add(festival::higan_autumn_end, shubun->day + days(3));
    add(festival::shanichi_spring, nearestWu(*shunbun));
    add(festival::shanichi_autumn, nearestWu(*shubun));
    // The term's own day counts as day 1, so the 88th, 210th and 220th days are 87, 209 and 219
    // days on.
    add(festival::hachijuhachiya, risshun->day + days(87));
    add(festival::nihyakutoka, risshun->day + days(209));
    add(festival::nihyakuhatsuka, risshun->day + days(219));
    add(festival::nyubai, dayTheSunReaches(year, 80));
    add(festival::hangesho, dayTheSunReaches(year, 100));
    // These four longitudes stand 18° before 45°, 135°, 225° and 315°, where the next season
    // opens.
    add(festival::doyo_spring, dayTheSunReaches(year, 27));
    add(festival::doyo_summer, dayTheSunReaches(year, 117));
    add(festival::doyo_autumn, dayTheSunReaches(year, 207));
    add(festival::doyo_winter, dayTheSunReaches(year, 297));
    for (const FixedFestival& f : kSekku) add(f.which, *to_days(civil_date{year, f.month, f.day}));
    // Sorts the filled part alone; days that coincide follow the festival enum, which keeps the
    // order fixed.
    std::sort(out.items.begin(), out.items.begin() + out.count,
              [](const festival_day& a, const festival_day& b) { return a.day < b.day || (a.day == b.day && a.which < b.which); });
    return out;
}

}  // namespace tavrel::detail
