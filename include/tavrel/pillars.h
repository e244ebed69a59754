// The four pillars (四柱) of a moment: the stem–branch pairs of its year,
// month, day and two-hour period.
#pragma once

#include "calendars.h"
#include "date.h"
#include "names.h"

namespace tavrel {

// Where pillar years and months begin.
enum class pillar_start {
    solar_terms,   // at 立春 and at each month's first term (小寒, 立春, 惊蛰, …)
    lunar_months,  // at the lunar new year and each lunar month
};

struct four_pillars {
    stem_branch year, month, day, hour;
};

// The pillars of a civil moment in the calendar's civil time (UTC+8 for the
// Chinese calendar; terms.h and calendars.h tell the others). A moment on a term's very minute
// already belongs to it; hour 23 is the 子 hour of the next day. With lunar
// months a leap month takes the pillar of the month whose number it bears.
// bad_argument for an hour outside 0–23 or a minute outside 0–59;
// out_of_range before the first 小寒 of −32768, whose month is not known.
result<four_pillars> pillars_of(civil_date date, int hour, int minute, pillar_start start,
                                calendar cal = calendar::chinese);
// The same for a moment on the calendar's clock (seconds are dropped).
result<four_pillars> pillars_of(utc8_minutes moment, pillar_start start);

}  // namespace tavrel
