// Anniversaries kept by the lunar calendar (birthdays, memorial days): the
// day of a lunar month and day in a given lunar year, by the common custom.
//  - A date in a leap month is kept in the ordinary month of the same number,
//    since most years have no such leap month; in a year that has it, it may
//    be kept there too (leap_anniversary_in).
//  - Day 30 is kept on the month's last day in a year whose month has 29.
#pragma once

#include "calendars.h"
#include "date.h"
#include "lunar.h"

namespace tavrel {

struct anniversary_day {
    sys_days day;
    lunar_date kept;        // the lunar date of `day`
    bool left_leap_month;   // the date is in a leap month; kept in the ordinary one
    bool moved_to_29th;     // the date is day 30; this year's month has 29 days
};

// The anniversary of `date` in lunar year `year`, in the ordinary month.
result<anniversary_day> anniversary_in(const lunar_date& date, int year, calendar cal = calendar::chinese);

// The anniversary in that year's leap month of the same number;
// no_leap_month in a year without it.
result<anniversary_day> leap_anniversary_in(const lunar_date& date, int year, calendar cal = calendar::chinese);

}  // namespace tavrel
