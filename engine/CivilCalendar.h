// Leap years and month lengths of the civil calendar: the Julian calendar up
// to 1582, the Gregorian from 1583, astronomical years (year 0 is 1 BC). The
// engine, the library, the table generator and the window all ask here.
#pragma once

namespace yidate {

constexpr bool isJulianLeapYear(int year) { return year % 4 == 0; }
constexpr bool isGregorianLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// 1582 is a common year in both calendars, so the switch inside it never
// changes February.
constexpr bool isLeapYear(int year) { return year > 1582 ? isGregorianLeapYear(year) : isJulianLeapYear(year); }

// The last day number of a month of the Gregorian calendar, month in
// [1:12]: 28–31. For the years after 1582, such as the tables', without
// asking which calendar.
constexpr int lastDayOfGregorianMonth(int year, int month) {
    if (month == 2) return isGregorianLeapYear(year) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The last day number of a month, month in [1:12]: 28–31. October 1582 is
// numbered to the 31st although its 5th–14th were dropped.
constexpr int lastDayOfMonth(int year, int month) {
    if (month == 2) return isLeapYear(year) ? 29 : 28;
    return lastDayOfGregorianMonth(year, month);
}

static_assert(isLeapYear(1500) && !isLeapYear(1700) && isLeapYear(2000) && !isLeapYear(2100) && isLeapYear(-4) &&
              !isLeapYear(-1) && !isLeapYear(1582));
static_assert(lastDayOfMonth(2024, 2) == 29 && lastDayOfMonth(1900, 2) == 28 && lastDayOfMonth(2023, 9) == 30);

}  // namespace yidate
