// Solar terms: the tables for 1900–2200, the library's astronomical model for
// every other year.
#include <cmath>

#include "CalendarOf.h"
#include "Reckoning.h"
#include "RuleCalendar.h"
#include "TableLookup.h"
#include "tables/NameTables.h"
#include "tables/TermSeconds.h"
#include "tavrel/terms.h"

namespace tavrel {

using namespace detail;

namespace {

// The minute (UTC+8, from 1970-01-01 00:00) of term n of a year: the
// tables', or elsewhere the library's model, rounded to the minute as the
// tables are.
std::int64_t minuteOfTerm(int year, int n) {
    if (year >= kTableFirstYear && year <= kTableLastYear) {
        const int month = (n + 1) / 2;
        const yidate::TermFields t = yidate::termFromTable(year, month, n % 2 == 1);
        return std::int64_t(dayCountOf({year, month, t.day})) * 1440 + t.hour * 60 + t.minute;
    }
    return rulecal::termMinute(year, n);
}

// The minute a term is shown at: its rounded minute, but on the day its
// instant falls in, as published tables print it. Only a term rounded up to
// midnight can leave its day: 23:59:40 is 23:59, not the next day's 00:00.
// Over the tables' years the instant's second is known (Swiss Ephemeris,
// tables/TermSeconds.h); elsewhere the model's minute stands.
std::int64_t shownMinute(int year, int n, std::int64_t minute) {
    if (year < tables::kTermSecondsFirstYear || year > tables::kTermSecondsLastYear) return minute;
    const int second = tables::kTermSeconds[(year - tables::kTermSecondsFirstYear) * 24 + n - 1];
    return second < 0 && minute == dayOfMinute(minute) * 1440 ? minute - 1 : minute;
}

// Term n of a year in a calendar's civil time, where n may run past 1–24
// into the neighbouring years (0 is the previous 冬至, 25 the next 小寒).
// Years of the served range.
solar_term termMoment(int year, int n, calendar cal) {
    if (n < 1) return termMoment(year - 1, n + 24, cal);
    if (n > 24) return termMoment(year + 1, n - 24, cal);
    if (cal == calendar::chinese && year >= kTableFirstYear && year <= kTableLastYear) {
        // The table's own fields, as they stand but at midnight.
        const int month = (n + 1) / 2;
        const yidate::TermFields t = yidate::termFromTable(year, month, n % 2 == 1);
        const civil_date date{year, month, t.day};
        if (t.hour != 0 || t.minute != 0) return {n, date, t.hour, t.minute, dayOf(dayCountOf(date))};
    }
    const std::int64_t utc8 = minuteOfTerm(year, n);
    const std::int64_t local = localMinute(cal, utc8);
    const std::int64_t minute = shownMinute(year, n, local);
    const std::int64_t day = dayOfMinute(minute);
    const int ofDay = int(minute - day * 1440);
    return {n, civilOf(std::int32_t(day)), ofDay / 60, ofDay % 60, dayOf(std::int32_t(day)), int(local - utc8 + 480)};
}

bool yearServed(int year) { return year >= kFirstYear && year <= kLastYear; }

// A table term at 00:00 of the Chinese calendar, if it is shown on day d:
// its own day, or the day before when its instant fell there. Kept out of
// term_on's common path, which it never meets but at midnight.
[[gnu::noinline]] std::optional<solar_term> midnightTermOn(int year, int n, sys_days d) {
    const solar_term m = termMoment(year, n, calendar::chinese);
    return m.day == d ? std::optional<solar_term>(m) : std::nullopt;
}

}  // namespace

std::int64_t detail::termMinute(int year, int n) { return minuteOfTerm(year, n); }
std::int64_t detail::termShownMinute(int year, int n) { return shownMinute(year, n, minuteOfTerm(year, n)); }

result<solar_term> term_of(int year, int number, calendar cal) {
    if (!yearServed(year)) return errc::out_of_range;
    if (number < 1 || number > 24) return errc::bad_argument;
    const solar_term t = termMoment(year, number, cal);
    if (t.day < first_day() || t.day > last_day()) return errc::out_of_range;
    return t;
}

result<std::array<solar_term, 24>> terms_of_year(int year, calendar cal) {
    if (!yearServed(year)) return errc::out_of_range;
    std::array<solar_term, 24> terms{};
    for (int n = 1; n <= 24; ++n) {
        const result<solar_term> t = term_of(year, n, cal);
        if (!t) return t.error();
        terms[size_t(n - 1)] = *t;
    }
    return terms;
}

std::optional<solar_term> term_on(sys_days d, calendar cal) {
    const result<civil_date> c = to_civil(d);
    if (!c) return std::nullopt;
    const int year = c->year;
    if (year >= kTableFirstYear && year <= kTableLastYear) {
        // A term's day in UTC+8 is a day of its Gregorian month; an hour
        // east or west of it cannot carry it into another month.
        for (int n : {2 * c->month - 1, 2 * c->month}) {
            if (cal == calendar::chinese) {
                // A term at midnight may be shown the day before (no term
                // falls on a month's first day, so none leaves its month).
                const yidate::TermFields t = yidate::termFromTable(year, c->month, n % 2 == 1);
                if (t.day == c->day && (t.hour != 0 || t.minute != 0)) return termMoment(year, n, cal);
                if (t.hour == 0 && t.minute == 0 && (t.day == c->day || t.day == c->day + 1))
                    if (const std::optional<solar_term> m = midnightTermOn(year, n, d)) return m;
            } else if (const solar_term t = termMoment(year, n, cal); t.day == d) {
                return t;
            }
        }
        return std::nullopt;
    }
    // The model's terms of the year, or of the one before or after when the
    // day lies outside them (far from the present the civil calendar drifts,
    // and a year's terms reach into the next).
    using Where = rulecal::TermPlace::Where;
    const std::int32_t n = dayCount(d);
    int y = year;
    // The civil time in force at the day's midnight (Japan's changed in 1888).
    const int offset = year < kTableFirstYear ? offsetAt(zoneOf(cal), std::int64_t(n) * 1440 - offsetBefore(cal))
                                              : offsetAfter(cal);
    rulecal::TermPlace place = rulecal::termPlace(year, n, offset);
    if (place.where == Where::before || place.where == Where::after) {
        y = place.where == Where::before ? year - 1 : year + 1;
        if (!yearServed(y)) return std::nullopt;
        place = rulecal::termPlace(y, n, offset);
    }
    if (place.where == Where::on) return termMoment(y, place.number, cal);
    return std::nullopt;
}

}  // namespace tavrel
