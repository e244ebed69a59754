// What every engine operation promises, checked for one set of arguments.
// Each function calls the operations and returns what broke, or "" when all
// held. Out-of-contract input need only come back (the sanitizer builds catch
// anything undefined on the way).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "Yidate.h"

namespace contracts {

inline std::string where(int y, int m, int d) {
    return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
}

// A date: the lunar conversion and the day arithmetic.
inline std::string checkDate(const CYiDate& e, std::int16_t y, std::int16_t m, std::int16_t d, std::int16_t hour = 12,
                             std::int16_t minute = 34) {
    const DateRec in{y, m, d, hour, minute};
    DateRec out{};
    e.SolarToLunar(&in, &out);
    const double calcDay = e.CalcLunarDay(y, m, d);
    const std::int32_t calcMonth = e.CalcLunarMonth(y, m, d);
    (void)e.DayNumber(y, m, d);
    (void)e.DayOfYear(y, m, d);
    (void)e.CalendarKind(y, m, d, 1);
    if (out.Hour != hour || out.Minute != minute) return "hour and minute not copied at " + where(y, m, d);
    if (!(calcDay == -1 || (calcDay >= 1 && calcDay <= 30))) return "CalcLunarDay out of range at " + where(y, m, d);
    if (calcMonth == 0 || calcMonth < -12 || calcMonth > 12) return "CalcLunarMonth out of range at " + where(y, m, d);

    const std::int32_t length = e.DayOfYear(y, std::int16_t(m + 1), 1) - e.DayOfYear(y, m, 1);
    const bool exists = m >= 1 && m <= 12 && d >= 1 && d <= length && e.CalendarKind(y, m, d, 1) >= 0;
    if (!exists) return "";
    if (out.Month < 1 || out.Month > 12) return "lunar month out of range at " + where(y, m, d);
    if (!((out.Day >= 1 && out.Day <= 30) || out.Day == 99)) return "lunar day out of range at " + where(y, m, d);
    // Day 99 means no new moon of the scan: only early in years from 6592 on.
    if (out.Day == 99 && y < 6592) return "lunar day 99 at " + where(y, m, d);
    if (out.Year != y && out.Year != std::int16_t(y - 1)) return "lunar year off at " + where(y, m, d);
    return "";
}

// Both solar terms of a month, by lookup and by formula.
inline std::string checkTerms(const CYiDate& e, std::int16_t y, std::int16_t m) {
    for (bool first : {true, false}) {
        DateRec t{}, c{};
        e.GetSolarTerm(y, m, first, &t);
        e.CalcSolarTerm(y, m, first, &c);
        if (t.Year != y || t.Month != m || c.Year != y || c.Month != m) return "term record not for " + where(y, m, 0);
        if (m < 1 || m > 12) continue;
        if (t.Hour < 0 || t.Hour > 23 || t.Minute < 0 || t.Minute > 59) return "term time out of range " + where(y, m, 0);
        const int lo = y >= 1900 && y <= 2050 ? (first ? 3 : 18) : 0;
        const int hi = y >= 1900 && y <= 2050 ? (first ? 9 : 24) : 31;
        // Far from the present the formula drifts out of the month, by design.
        const bool keepsToItsMonth = y >= -3000 && y <= 6000;
        if (keepsToItsMonth && (t.Day < lo || t.Day > hi)) return "term day out of its month " + where(y, m, t.Day);
    }
    return "";
}

// The operations of one number.
inline std::string checkScalars(const CYiDate& e, std::int16_t v, std::int32_t n, double x) {
    const char* text = e.ChineseNumber(v);
    const size_t len = std::strlen(text);
    if (len != 0 && len != 2 && len != 4) return "numeral of odd length for " + std::to_string(v);
    for (size_t i = 0; i < len; ++i)
        if ((unsigned char)text[i] < 0xA1) return "numeral not GB2312 for " + std::to_string(v);
    const std::int16_t leap = e.LeapMonthOf(v);
    if (leap < 0 || leap > 12) return "leap month out of range for " + std::to_string(v);
    const std::int16_t stem = std::int16_t(((v % 10) + 10) % 10), branch = std::int16_t(((v % 12) + 12) % 12);
    if (stem % 2 == branch % 2) {
        const std::int16_t c = e.CycleIndex(stem, branch);
        if (c < 0 || c > 59 || c % 10 != stem || c % 12 != branch) return "cycle index wrong for " + std::to_string(v);
    }
    (void)e.CycleIndex(v, std::int16_t(n));
    (void)e.RoundToNearest(x);
    (void)e.DayOfYearToDate(v, n);
    (void)e.SolarTermDayOfYear(v, std::int16_t(n), 1);
    return "";
}

}  // namespace contracts
