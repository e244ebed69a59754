// Helpers shared by the library's tests.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "tavrel/tavrel.h"

namespace tavrel {

// Kept in namespace tavrel so that argument-dependent lookup finds it when GoogleTest prints a
// failed comparison.
inline std::ostream& operator<<(std::ostream& os, const civil_date& c) {
    return os << c.year << "-" << c.month << "-" << c.day;
}

// An L marks a leap month: the first day of 2017's leap fifth month prints as 2017-L5-1, the plain
// month's as 2017-5-1.
inline std::ostream& operator<<(std::ostream& os, const lunar_date& l) {
    return os << l.year << "-" << (l.leap ? "L" : "") << l.month << "-" << l.day;
}

inline std::ostream& operator<<(std::ostream& os, errc e) { return os << describe(e); }

}  // namespace tavrel

namespace calendartest {

inline tavrel::sys_days day(int y, int m, int d) {
    const auto r = tavrel::to_days({y, m, d});
    EXPECT_TRUE(r.has_value()) << y << "-" << m << "-" << d;
    return *r;
}

inline tavrel::lunar_date lunar(tavrel::sys_days d) {
    const auto r = tavrel::to_lunar(d);
    EXPECT_TRUE(r.has_value());
    return *r;
}

// Calls f(day) for every day of the civil years from..to.
template <class F>
void forEachDay(int from, int to, F f) {
    // Both years must be ones to_days accepts. Both ends count, so from = to = 2024 makes 366
    // calls, in date order; from > to makes none.
    const tavrel::sys_days first = *tavrel::to_days({from, 1, 1});
    const tavrel::sys_days last = *tavrel::to_days({to, 12, 31});
    for (tavrel::sys_days d = first; d <= last; d += std::chrono::days(1)) f(d);
}

}  // namespace calendartest
