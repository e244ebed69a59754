// The months of the historical reckoning, lunar years −849…1899, as one
// ordered list: where each begins, its number and its lunar year. Internal
// to the library.
//
// The engine tells a day's lunar day from its new-moon series and the
// month's number from the leap months the historical calendars had. Asked day
// by day it can disagree with itself near a month's edge (a day numbered
// twice, a month's last day under another number) and, about once in twenty
// years, numbers a month as no month may follow the one before (a 闰十二月
// where 正月 begins, a month number skipped). The index takes each month's
// first day from the series and its number from that first day, then keeps
// the months in order: a month is the next month, or a leap month when the
// engine numbers it as the month before and the next month follows it; any
// other number gives way to the next month's. Where the historical calendars
// really renumbered their months (years 9–24 and 237–241, below), the
// engine's numbers stand. A lunar year begins with its 正月 and is numbered
// by the civil year in which that month begins.
#pragma once

#include <cstdint>
#include <vector>

#include "tavrel/lunar.h"

namespace tavrel::detail {

struct HistoryMonth {
    std::int32_t firstDay;  // day count
    std::int16_t year;      // lunar year
    std::int8_t month;      // [1:12]
    bool leap;
};

class HistoryIndex {
public:
    static const HistoryIndex& get();

    // The lunar date of a day of the historical reckoning, from its first day
    // (kHistoryFirstDay) to the day before the tables.
    lunar_date dateOf(std::int32_t day) const;
    // The day of a lunar date of years kHistoryFirstYear…1899: no_leap_month,
    // short_month or not_found when there is none.
    result<sys_days> dayOf(const lunar_date& date) const;

    const std::vector<HistoryMonth>& months() const { return months_; }

private:
    HistoryIndex();
    // Every month from the first, and after the last the first month that
    // begins in the tables, so that every month has a length.
    std::vector<HistoryMonth> months_;
};

}  // namespace tavrel::detail
