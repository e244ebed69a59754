// The national regulation on public holidays (全国年节及纪念日放假办法) in
// each of its versions, and the statutory days off it names. Internal to the
// library.
#pragma once

#include <array>

#include "tavrel/holidays.h"

namespace tavrel::detail {

// The year a version was issued, for the version in force on a day; 0 before
// the first (23 December 1949).
int regulationInForce(sys_days day);

struct StatutoryDay {
    sys_days day;
    holiday which;
    bool shared;  // two holidays fall on this day (中秋 on 1 October)
};

// At most this many statutory days in a civil year (the 2024 version names
// 13, and a year where two versions meet may hold days of both).
constexpr int kMaxStatutoryDays = 24;

struct StatutoryDays {
    std::array<StatutoryDay, kMaxStatutoryDays> items{};
    int count = 0;
    const StatutoryDay* begin() const { return items.data(); }
    const StatutoryDay* end() const { return items.data() + count; }
};

// The statutory days of a civil year, each named by the version in force on
// that day, by date. When two holidays share a day (中秋 on 1 October) the
// later in the year's order gives its name and the day is marked shared. Years 1900–2200 only, where the
// lunar dates come from the tables. With `only`, that holiday's days alone,
// none of them shared.
StatutoryDays statutoryDaysOf(int year, holiday only = holiday::none);

}  // namespace tavrel::detail
