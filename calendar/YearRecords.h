// Lunar years kept as one record each (the Korean and Japanese histories):
// the first day, which months are long, and which month is doubled. Internal.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "Reckoning.h"
#include "tables/YearRecord.h"
#include "tavrel/lunar.h"

namespace tavrel::detail {

// Year records of consecutive lunar years from firstYear.
class YearRecords {
public:
    using Year = YearRecord;

    constexpr YearRecords(std::span<const Year> years, int firstYear) : years_(years), firstYear_(firstYear) {}

    // The lunar date of a day from the first year's first day up to the day
    // after the last year.
    lunar_date dateOf(std::int32_t day) const {
        const auto it = std::upper_bound(years_.begin(), years_.end(), day,
                                         [](std::int32_t d, const Year& y) { return d < y.firstDay; });
        const Year& y = *(it - 1);
        std::int32_t start = y.firstDay;
        int k = 0;
        while (k + 1 < monthCount(y) && day >= start + lengthOf(y, k)) start += lengthOf(y, k++);
        const Place p = placeOf(y, k);
        return {firstYear_ + int(it - years_.begin()) - 1, p.number, int(day - start + 1), p.leap};
    }

    // The day of a lunar date of one of the years: no_leap_month or
    // short_month when there is none.
    result<sys_days> dayOf(const lunar_date& want) const {
        const Year& y = years_[size_t(want.year - firstYear_)];
        if (want.leap && y.leapMonth != want.month) return errc::no_leap_month;
        std::int32_t start = y.firstDay;
        for (int k = 0; k < monthCount(y); ++k) {
            const Place p = placeOf(y, k);
            if (p.number == want.month && p.leap == want.leap) {
                if (want.day > lengthOf(y, k)) return errc::short_month;
                return detail::dayOf(start + want.day - 1);
            }
            start += lengthOf(y, k);
        }
        return errc::not_found;
    }

private:
    // Month k (in order) of a year: its number and whether it is the leap month.
    struct Place {
        int number;
        bool leap;
    };
    static Place placeOf(const Year& y, int k) {
        if (y.leapMonth == 0 || k < y.leapMonth) return {k + 1, false};
        if (k == y.leapMonth) return {k, true};
        return {k, false};
    }
    static int monthCount(const Year& y) { return y.leapMonth ? 13 : 12; }
    static int lengthOf(const Year& y, int k) { return y.longMonths >> k & 1 ? 30 : 29; }

    std::span<const Year> years_;
    int firstYear_;
};

}  // namespace tavrel::detail
