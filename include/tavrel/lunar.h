// The Chinese lunisolar calendar: Gregorian day to lunar date and back, and
// the months of a lunar year.
//
// A lunar year is numbered by the Gregorian year in which its first month
// begins, so the 11th and 12th months met in January belong to the year
// before. A leap month bears the number of the month it follows.
//
// Every year is reckoned one of three ways:
//  - 1900–2200: tables made from an ephemeris by the rule below.
//  - Lunar years −849…1899: the engine's historical reckoning, from a
//    new-moon series and the leap months the historical calendars had, its
//    months kept in order: each month begins where the series says, and
//    follows the one before as the next month or as a leap month of the
//    same number; a year begins with its 正月 and is numbered by the civil
//    year in which that 正月 begins (before about −240 the 正月 was the 子
//    month, begun in December). Where the engine's numbers do not follow
//    (a 闰十二月 where 正月 begins, as in 1001; a number skipped; a month's
//    last day under another number, as on 1 February 1612), the order
//    stands. The renumberings are kept as they were: in January −255 the
//    count moves from the 子 month to the 寅 month (二月 is followed by
//    十二月, and 正月 comes two months later); Wang Mang's
//    calendar made the 丑 month 正月 from 15 January 9 (十二月 of 8 never
//    came) until 正月 of 24 fell back to the 寅 month, and Wei did the same
//    from 4 January 238 to 240; the month between, counted 正月 twice, is
//    told as 闰十二月 of the year before. Every day has one lunar date and
//    every lunar date one day.
//  - Every other year, from −32768 up to the historical reckoning and from
//    2201 to 32767: the month rule of the calendar since 1645 on the library's own model of the
//    Sun and the Moon (a month begins on the day of its new moon in UTC+8;
//    the month of the winter solstice is month 11; in a span of 13 months
//    from one month 11 to the next, the first without a principal term is
//    the leap month). From 18979 on, where month 1 begins in the December
//    before as often as in January, the years simply run on, one a year;
//    the last days of 32767 lie in lunar year 32768.
// The rule gives way to the historical reckoning on 12 December −849, when
// that reckoning's lunar year −849 begins (with a 建子 month, the rule's
// month 11); the rule's months 1–10 of −849 before that day keep their
// dates, which to_gregorian gives to the historical year's days. Elsewhere
// the two conversions are exact inverses.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calendars.h"
#include "date.h"
#include "names.h"

namespace tavrel {

struct lunar_date {
    int year = 0;       // the Gregorian year in which this lunar year's first month begins
    int month = 1;      // [1:12]
    int day = 1;        // [1:30]
    bool leap = false;  // a leap month, following month `month`

    constexpr lunar_date() = default;
    constexpr lunar_date(int year_, int month_, int day_, bool leap_ = false)
        : year(year_), month(month_), day(day_), leap(leap_) {}
    // The field order of version 1 (year, month, leap, day) would silently
    // read as another date; it does not compile.
    lunar_date(int, int, bool, int) = delete;

    stem_branch year_pair() const { return tavrel::year_pair(year); }
    std::string_view animal(language lang = language::zh_hans) const { return year_pair().animal(lang); }
    // In a language: "闰二月", "Leap Second Month", "윤2월", "tháng 2 Nhuận".
    std::string month_name(language lang = language::zh_hans) const;
    // As a month grid's cell names a month's first day: "正月", "Mo2bis", "Th2N".
    std::string month_label(language lang = language::zh_hans) const;
    std::string_view day_name(language lang = language::zh_hans) const;  // "初一", "1", "1일", "mùng 1"

    friend constexpr bool operator==(const lunar_date&, const lunar_date&) = default;
};

// The lunar date of a day; out_of_range outside the served days.
result<lunar_date> to_lunar(sys_days day, calendar cal = calendar::chinese);
result<lunar_date> to_lunar(civil_date date, calendar cal = calendar::chinese);

// The day of a lunar date; bad_month, bad_day (day 0 or past 30),
// no_leap_month, short_month (day 30 of a 29-day month), out_of_range or
// not_found when there is none.
result<sys_days> to_gregorian(lunar_date date, calendar cal = calendar::chinese);

// "甲辰年正月初一", "癸卯年闰二月十五"; in a language: "First Month 1, jia-chen
// year", "갑진년 1월 1일".
std::string to_string(const lunar_date& date, language lang = language::zh_hans);
// The month and day without the year: "正月初一", "First Month 1", "mùng 1 tháng Giêng".
std::string lunar_day_text(const lunar_date& date, language lang = language::zh_hans);

struct lunar_month {
    int month;  // [1:12]
    bool leap;
    int length;  // 29 or 30
    sys_days first_day;
};

struct lunar_year {
    int year;
    int leap_month;   // 0 when the year has none
    int month_count;  // 12 or 13
    std::array<lunar_month, 13> months;  // in order; the first month_count hold

    sys_days new_year() const { return months[0].first_day; }
    // The day after the last day of the year: the next new year's day.
    sys_days end() const { return months[month_count - 1].first_day + std::chrono::days(months[month_count - 1].length); }
};

// The months of a lunar year; out_of_range or not_found where the reckoning
// gives none.
result<lunar_year> lunar_year_of(int year, calendar cal = calendar::chinese);

}  // namespace tavrel
