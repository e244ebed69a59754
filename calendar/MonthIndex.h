// Every lunar month that begins on a day of the tables, for the reverse
// conversion of the lunar years they hold whole (all but the last). Built
// once for each calendar, on first use, from the forward map.
#pragma once

#include <cstdint>

#include "tables/TableExtent.h"
#include "tavrel/calendars.h"

namespace tavrel::detail {

struct MonthStart {
    std::int32_t firstDay;  // day count
    std::int16_t year;
    std::int8_t month;  // [1:12]
    bool leap;
};

class MonthIndex {
public:
    static constexpr int kFirstYear = kTableFirstYear;
    static constexpr int kLastYear = kTableLastYear - 1;

    static const MonthIndex& get(calendar cal);

    // Index of the first month of a lunar year of kFirstYear…kLastYear.
    int yearStart(int year) const { return yearStart_[year - kFirstYear]; }
    // The leap month of such a year, or 0.
    int leapMonth(int year) const { return leapMonth_[year - kFirstYear]; }
    const MonthStart& month(int i) const { return months_[i]; }
    // Days in month i; every indexed month of those years has a successor.
    int length(int i) const { return months_[i + 1].firstDay - months_[i].firstDay; }

private:
    explicit MonthIndex(calendar cal);
    // The generator counts the months that begin on a table day.
    MonthStart months_[kTableMonthStarts];
    int count_ = 0;
    std::int16_t yearStart_[kLastYear - kFirstYear + 1];
    std::int8_t leapMonth_[kLastYear - kFirstYear + 1];
};

}  // namespace tavrel::detail
