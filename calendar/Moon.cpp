// The phases of the Moon in a civil year.
#include "tavrel/moon.h"

#include <cmath>

#include "Astronomy.h"
#include "CalendarOf.h"
#include "Reckoning.h"
#include "RuleCalendar.h"

namespace tavrel {

using namespace detail;

std::string_view key(moon_phase phase) {
    switch (phase) {
        case moon_phase::new_moon: return "new_moon";
        case moon_phase::first_quarter: return "first_quarter";
        case moon_phase::full_moon: return "full_moon";
        case moon_phase::last_quarter: return "last_quarter";
    }
    return {};
}

result<moon_phase_list> moon_phases(int year, calendar cal) {
    if (year < kFirstYear || year > kLastYear) return errc::out_of_range;
    constexpr std::int32_t kNewMoon2000 = 10962;  // 6 January 2000, in days from 1970
    const std::int64_t first = dayCountOf({year, 1, 1}), last = dayCountOf({year, 12, 31});
    // From the quarter before the year's first day, quarter by quarter.
    std::int64_t quarter = std::int64_t(std::floor((double(first - kNewMoon2000) / astro::kSynodicMonth) * 4)) - 1;
    moon_phase_list list;
    for (;; ++quarter) {
        const int phase = int(((quarter % 4) + 4) % 4);
        const double near = kNewMoon2000 + double(quarter) * astro::kSynodicMonth / 4;
        // The day the instant falls in, and the minute shown rounded within
        // that day, as published tables print phases: 11:21:40 is 11:22,
        // 23:59:40 stays 23:59 of its day.
        const std::int64_t second = rulecal::phaseSecond(phase, std::int32_t(std::floor(near)));
        const std::int64_t utc8 = floorDiv(second, 60);
        const std::int64_t offset = localMinute(cal, utc8) - utc8;  // from UTC+8, minutes
        const std::int64_t local = second + offset * 60;
        const std::int64_t day = dayOfSecond(local);
        const std::int64_t minute = std::min(floorDiv(local + 30, 60), day * 1440 + 1439);
        if (day < first) continue;
        if (day > last || list.count == int(list.items.size())) break;
        const int ofDay = int(minute - day * 1440);
        const std::int64_t lunation = (quarter - phase) / 4;
        list.items[size_t(list.count++)] = {moon_phase(phase), civilOf(std::int32_t(day)), ofDay / 60, ofDay % 60,
                                            dayOf(std::int32_t(day)), lunation, int(offset + 480)};
    }
    return list;
}

}  // namespace tavrel
