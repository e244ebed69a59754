// Lunar date to Gregorian day.
//
// For lunar years 1900–2199 an index of month starts, built once from the
// tables, answers in a few steps: it holds the same months the forward map
// reads, so the answer is exact by construction. The years the month rule
// reckons are read from its own months, the same way.
//
// The years of the calendar as issued are read from its table
// (ChineseHistory.h). For lunar year 2200, half in the tables and half in the
// rule, the forward map is the only truth, and the day is found by a secant
// search over it: guess a day, read its lunar date, and move by the
// months and days still missing, until the forward map gives the date asked
// for. Lunar months are 29 or 30 days and a year holds 12 or 13 of them, so
// from a guess within a year two or three moves land on the day; every
// answer is checked against the forward map, so no answer can be wrong,
// only missing.
#include <algorithm>
#include <cmath>

#include "Astronomy.h"
#include "CalendarOf.h"
#include "ChineseHistory.h"
#include "JapaneseHistory.h"
#include "KoreanHistory.h"
#include "MonthIndex.h"
#include "Reckoning.h"
#include "RuleCalendar.h"
#include "tavrel/lunar.h"

namespace tavrel {

using namespace detail;

namespace {

constexpr double kMonthsPerYear = 12.368267;

// Months from one lunar date's month to another's; a leap month counts half
// a month past the month it follows.
double monthsBetween(const lunar_date& from, const lunar_date& to) {
    return double(to.year - from.year) * kMonthsPerYear + (to.month + (to.leap ? 0.5 : 0.0)) -
           (from.month + (from.leap ? 0.5 : 0.0));
}

long roundAway(double x) { return x < 0 ? -std::lround(-x) : std::lround(x); }

int clampYear(int y) { return y < kFirstYear ? kFirstYear : y > kLastYear ? kLastYear : y; }

// The days a lunar year of the calendar as issued may lie on: its own, from
// the first day it reckons; the rule's days before may carry some of the
// same labels, and are not its answers.
std::int64_t firstDayFor(int lunarYear) {
    return lunarYear >= kHistoryFirstYear ? kHistoryFirstDay : dayCount(first_day());
}

std::int32_t clampDay(std::int64_t n, int lunarYear) {
    const std::int64_t lo = firstDayFor(lunarYear), hi = dayCount(last_day());
    return std::int32_t(n < lo ? lo : n > hi ? hi : n);
}

// Where the secant moves circle, walk the months of the three civil years
// around the lunar year, one probe a month.
result<sys_days> walk(const lunar_date& want, calendar cal) {
    const std::int32_t first =
        std::int32_t(std::max<std::int64_t>(dayCountOf({clampYear(want.year - 1), 1, 1}), firstDayFor(want.year)));
    const std::int32_t last = dayCountOf({clampYear(want.year + 1), 12, 31});
    for (std::int32_t n = first; n <= last;) {
        const lunar_date got = *to_lunar(dayOf(n), cal);
        if (got.month == want.month && got.leap == want.leap && got.day <= 30) {
            const std::int64_t candidate = std::int64_t(n) - got.day + want.day;
            if (candidate >= dayCount(first_day()) && candidate <= dayCount(last_day()) &&
                *to_lunar(dayOf(std::int32_t(candidate)), cal) == want)
                return dayOf(std::int32_t(candidate));
        }
        n += got.day < 30 ? 30 - got.day : 1;  // to the month's last days, then into the next
    }
    return errc::not_found;
}

// The secant search over the forward map, then the walk.
result<sys_days> search(const lunar_date& want, calendar cal) {
    // The lunar new year falls near 5 February of its Gregorian year.
    std::int64_t n = dayCountOf({clampYear(want.year), 2, 5}) +
                     std::lround((want.month - 1 + (want.leap ? 0.5 : 0.0)) * astro::kSynodicMonth) + want.day - 1;
    std::int32_t seen[4] = {0, 0, 0, 0};
    for (int step = 0; step < 16; ++step) {
        const std::int32_t probe = clampDay(n, want.year);
        const result<lunar_date> got = to_lunar(dayOf(probe), cal);
        if (got && *got == want) return dayOf(probe);
        if (!got) break;
        // A probe seen before: the moves circle.
        bool circling = false;
        for (std::int32_t s : seen) circling = circling || (s == probe && step > 0);
        if (circling) break;
        seen[step % 4] = probe;
        const long months = roundAway(monthsBetween(*got, want));
        n = std::int64_t(probe) + std::lround(double(months) * astro::kSynodicMonth) + (want.day - got->day);
    }
    return walk(want, cal);
}

// Why a date that the search did not find is missing.
errc whyMissing(const lunar_date& want, calendar cal) {
    if (want.day == 30) {
        lunar_date first = want;
        first.day = 1;
        if (search(first, cal)) return errc::short_month;
    }
    if (want.leap) {
        const lunar_date plain{want.year, want.month, 1, false};
        if (search(plain, cal)) return errc::no_leap_month;
    }
    return errc::not_found;
}

result<sys_days> fromIndex(const lunar_date& want, calendar cal) {
    const MonthIndex& index = MonthIndex::get(cal);
    const int leapMonth = index.leapMonth(want.year);
    if (want.leap && leapMonth != want.month) return errc::no_leap_month;
    // Months of the year in order: 1 … L, leap L, L+1 … 12.
    const int i = index.yearStart(want.year) + want.month - 1 +
                  (leapMonth != 0 && (want.month > leapMonth || want.leap) ? 1 : 0);
    if (want.day > index.length(i)) return errc::short_month;
    return dayOf(index.month(i).firstDay + want.day - 1);
}

}  // namespace

result<sys_days> to_gregorian(lunar_date want, calendar cal) {
    if (want.month < 1 || want.month > 12) return errc::bad_month;
    if (want.day < 1 || want.day > 30) return errc::bad_day;
    // January of −32768 still lies in lunar year −32769, and the last days of
    // 32767 in lunar year 32768.
    if (want.year < kFirstYear - 1 || want.year > kLastYear + 1) return errc::out_of_range;
    if (want.year >= MonthIndex::kFirstYear && want.year <= MonthIndex::kLastYear) return fromIndex(want, cal);
    auto ruled = [&](int offset) -> result<sys_days> {
        const result<sys_days> d = rulecal::dayOf(want, offset);
        if (d && (*d < first_day() || *d > last_day())) return errc::out_of_range;
        return d;
    };
    if (want.year > kTableLastYear) return ruled(offsetAfter(cal));
    if (cal == calendar::korean && want.year >= kKoreanHistoryFirstYear && want.year <= kKoreanHistoryLastYear)
        return korean::kYears.dayOf(want);
    if (cal == calendar::japanese && want.year < kTableFirstYear) {
        if (want.year < kJapaneseHistoryFirstYear) return errc::not_served;
        return japanese::kYears.dayOf(want);
    }
    if (want.year < kHistoryFirstYear) return ruled(offsetBefore(cal));
    if (want.year < kTableFirstYear) return history::dayOf(want);
    const result<sys_days> found = search(want, cal);
    if (found) return found;
    return whyMissing(want, cal);
}

result<lunar_year> lunar_year_of(int year, calendar cal) {
    if (year >= kHistoryFirstYear && year <= (cal == calendar::korean ? kKoreanHistoryFirstYear - 1 : kHistoryLastYear) &&
        cal != calendar::japanese)
        return history::yearOf(year);
    const result<sys_days> start = to_gregorian({year, 1, 1, false}, cal);
    if (!start) return start.error();
    lunar_year y{};
    y.year = year;
    std::int32_t n = dayCount(*start);
    const std::int32_t last = dayCount(last_day());
    // Walk month by month: a month has 30 days when its day 30 exists.
    while (y.month_count < 13) {
        const result<lunar_date> head = to_lunar(dayOf(n), cal);
        if (!head || head->day != 1 || head->year != year || (y.month_count > 0 && head->month == 1 && !head->leap))
            break;
        const result<lunar_date> day30 = n + 29 <= last ? to_lunar(dayOf(n + 29), cal) : result<lunar_date>(errc::out_of_range);
        const int length = day30 && day30->day == 30 ? 30 : 29;
        y.months[size_t(y.month_count++)] = {head->month, head->leap, length, dayOf(n)};
        if (head->leap) y.leap_month = head->month;
        n += length;
    }
    if (y.month_count < 12) return errc::not_found;
    return y;
}

}  // namespace tavrel
