// The Chinese lunisolar calendar: Gregorian day to lunar date and back, and
// the months of a lunar year.
//
// A lunar year is numbered by the Gregorian year in which its first month
// begins, so the 11th and 12th months met in January belong to the year
// before. A leap month bears the number of the month it follows.
//
// Every year is reckoned one of three ways:
//  - 1900–2200: tables made from an ephemeris by the rule below.
//  - Lunar years −721 (鲁隐公元年) to 1899: China's calendar as it was
//    issued, month by month (tables/ChineseHistoryTable.h): the months of
//    lunar-javascript 1.7.7, whose data are 寿星万年历's, fitted to
//    張培瑜's reconstruction of the calendars of record, corrected where
//    the package does not follow its own source
//    (tools/tablegen/history/corrections.txt):
//     - Before the reform of 太初 the extra month of a long year came at the
//       year's end: 十三月 in 春秋 and 战国 (told as a second 十二月,
//       named "十三月"); 后九月 under 秦 and 汉, whose year began with 十月
//       (a second 九月, named "后九月"). The lunar year still turns at 正月;
//       the 汉 year that begins with 十月 is an era year. The principal-term
//       rule places the leap month from lunar year −103.
//     - 王莽's calendar made the 丑 month 正月 from 15 January 9 (十二月 of 8
//       never came), and 景初 did the same from 237 (三月 of 237 never came:
//       its months run 正月, 二月, 四月); where each count returned to the
//       寅 month, a second 十二月 (后十二月) came before 正月: 31 December
//       23 and 12 January 240. 青龙五年正月 begins on 13 February 237.
//     - 武周 (689–700) began the year with the 子 month, named 正月, then
//       腊月 (the 丑 month), then 一月 … 十月, with the leap month of 697 a
//       second 十月 at the year's end; 唐肃宗 named the months of 761–762
//       by their branch, 建子月 (2 December 761) first, to 建辰月. These
//       months keep the 寅 year's numbers in lunar_date (the 子 month is
//       11, the 丑 month 12) and take their names as issued from
//       month_name; year_pair() gives the 干支 of the year they belong to,
//       the next one for the 子 and 丑 months.
//    A lunar year holds 11 to 13 months. Every day has one lunar date and
//    every lunar date one day.
//  - Every other year, from −32768 up to 正月 of −721 and from 2201 to
//    32767: the month rule of the calendar since 1645 on the library's own model of the
//    Sun and the Moon (a month begins on the day of its new moon in UTC+8;
//    the month of the winter solstice is month 11; in a span of 13 months
//    from one month 11 to the next, the first without a principal term is
//    the leap month). Before 722 BC there is no calendar on record; the
//    rule's 十二月 of −722 ends on 13 February −721, the day before the
//    issued calendar's first 正月. From 18979 on, where month 1 begins in
//    the December before as often as in January, the years simply run on,
//    one a year; the last days of 32767 lie in lunar year 32768.
// The two conversions are exact inverses.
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

    // The 干支 of the year the month belongs to: of `year`, but for the
    // months of 武周 and 唐肃宗 that began their year before 正月.
    stem_branch year_pair() const;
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
    int leap_month;   // the month a second month of its number follows, or 0
    int month_count;  // 12 or 13; 11 to 13 before 1900
    std::array<lunar_month, 13> months;  // in order; the first month_count hold

    sys_days new_year() const { return months[0].first_day; }
    // The day after the last day of the year: the next new year's day.
    sys_days end() const { return months[month_count - 1].first_day + std::chrono::days(months[month_count - 1].length); }
};

// The months of a lunar year (11 to 13 in the calendar as issued, 12 or 13
// elsewhere); out_of_range or not_found where the reckoning gives none.
result<lunar_year> lunar_year_of(int year, calendar cal = calendar::chinese);

}  // namespace tavrel
