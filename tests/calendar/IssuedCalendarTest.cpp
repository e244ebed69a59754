// China's calendar as it was issued, lunar years −721…1899: every day in
// order, every day back to itself, and the days the sources name.
#include <map>
#include <string>
#include <vector>

#include "CalendarSupport.h"
#include "IssuedMonths.h"
#include "Reckoning.h"

using namespace tavrel;
using calendartest::day;
using calendartest::lunar;

namespace {

using detail::IssuedName;

// The first month of a year as issued: 正月, or 武周's 正月 (the 子 month),
// or 唐肃宗's 建子月.
bool beginsYear(const lunar_date& l) {
    const IssuedName n = detail::issuedName(l);
    return l.day == 1 && ((l.month == 1 && !l.leap && n == IssuedName::none) || n == IssuedName::zhouZheng ||
                          n == IssuedName::jianZi);
}

// Every day from 正月初一 of −721 to the first day of lunar 1900: the next
// day of the same month, or day 1 of a month that may follow it; each month
// of 29 or 30 days; the year as issued changing exactly where its first
// month begins; and each day's lunar date back to the same day. The months
// may follow otherwise only where the calendars renumbered them: 十二月 of 8
// never came (王莽 made the 丑 month 正月), nor 三月 of 237 (景初 did).
TEST(IssuedCalendar, EveryDayFollowsTheDayBefore) {
    const sys_days first = detail::dayOf(detail::kHistoryFirstDay), end = detail::dayOf(detail::kHistoryEndDay);
    ASSERT_EQ(first, day(-721, 2, 14));
    ASSERT_EQ(lunar(first), (lunar_date{-721, 1, 1}));
    ASSERT_EQ(lunar(end), (lunar_date{1900, 1, 1}));
    lunar_date before = lunar(first);
    int monthLength = 1;
    std::vector<std::string> renumbered;
    std::map<IssuedName, int> named;
    for (sys_days d = first + std::chrono::days(1); d <= end; d += std::chrono::days(1)) {
        const lunar_date l = lunar(d);
        const result<sys_days> back = to_gregorian(l);
        ASSERT_TRUE(back.has_value()) << *to_civil(d) << " " << l << ": " << back.error();
        ASSERT_EQ(*back, d) << *to_civil(d) << " " << l;
        const int year = detail::issuedYear(l), yearBefore = detail::issuedYear(before);
        if (l.day == before.day + 1) {
            ASSERT_TRUE(l.year == before.year && l.month == before.month && l.leap == before.leap) << *to_civil(d) << " " << l;
            ++monthLength;
            before = l;
            continue;
        }
        ASSERT_EQ(l.day, 1) << *to_civil(d) << " " << l << " after " << before;
        ASSERT_TRUE(monthLength == 29 || monthLength == 30) << *to_civil(d) << ": a month of " << monthLength << " days";
        monthLength = 1;
        ++named[detail::issuedName(l)];
        ASSERT_EQ(year != yearBefore, beginsYear(l)) << *to_civil(d) << " " << l << " after " << before;
        if (year != yearBefore) {
            ASSERT_EQ(year, yearBefore + 1) << *to_civil(d);
        }
        const bool next = !l.leap && l.month == before.month % 12 + 1 && l.year == before.year + (l.month == 1);
        const bool second = l.leap && !before.leap && l.month == before.month && l.year == before.year;
        if (!next && !second) renumbered.push_back(to_string(*to_civil(d)) + " " + to_string(l));
        before = l;
    }
    EXPECT_EQ(renumbered, (std::vector<std::string>{"0009-01-15 己巳年正月初一", "0237-04-13 丁巳年四月初一"}));
    // Each way of naming months is met: 十三月 and 后九月 in every long year
    // before 太初, 后十二月 twice, 武周's 正月, 腊月 and 一月 eleven times
    // each, and 唐肃宗's five months once.
    EXPECT_GT(named[IssuedName::thirteenth], 150);
    EXPECT_GT(named[IssuedName::laterNinth], 35);
    EXPECT_EQ(named[IssuedName::laterTwelfth], 2);
    EXPECT_EQ(named[IssuedName::zhouZheng], 11);
    EXPECT_EQ(named[IssuedName::zhouLa], 11);
    EXPECT_EQ(named[IssuedName::zhouOne], 11);
    for (IssuedName n : {IssuedName::jianZi, IssuedName::jianChou, IssuedName::jianYin, IssuedName::jianMao, IssuedName::jianChen})
        EXPECT_EQ(named[n], 1);
}

// The days the sources date, each with the calendar's own words (dates
// before 1582-10-15 in the Julian calendar).
TEST(IssuedCalendar, DaysTheSourcesDate) {
    const struct {
        civil_date date;
        const char* text;
        const char* source;
    } cases[] = {
        {{1713, 4, 12}, "癸巳年三月十八", "康熙五十二年三月十八"},
        {{1645, 7, 23}, "乙酉年闰六月初一", "顺治二年闰六月初一"},
        {{689, 12, 18}, "庚寅年正月初一", "载初元年正月初一, 武周's year begun with the 子 month"},
        {{690, 1, 16}, "庚寅年腊月初一", "载初元年腊月"},
        {{690, 2, 15}, "庚寅年一月初一", "载初元年一月"},
        {{700, 11, 15}, "庚子年十月初一", "久视元年十月, the last month counted 武周's way"},
        {{700, 12, 15}, "庚子年十一月初一", "久视元年十一月, the 子 month again"},
        {{240, 1, 12}, "己未年后十二月初一", "景初三年後十二月初一"},
        {{239, 12, 13}, "己未年十二月初一", "景初三年十二月"},
        {{240, 2, 10}, "庚申年正月初一", "正始元年正月初一"},
        {{9, 1, 15}, "己巳年正月初一", "始建国元年正月初一"},
        {{237, 2, 13}, "丁巳年正月初一", "魏青龙五年正月初一"},
        {{237, 2, 12}, "丙辰年十二月廿九", "the last day of 青龙四年十二月, 29 days"},
        {{23, 12, 31}, "癸未年后十二月初一", "更始元年, the month before 正月 of 24"},
        {{627, 1, 23}, "丁亥年正月初一", "唐贞观元年正月初一"},
        {{1884, 3, 27}, "甲申年三月初一", "光绪十年三月初一"},
        {{761, 12, 2}, "壬寅年建子月初一", "唐肃宗元年建子月"},
        {{762, 3, 30}, "壬寅年建辰月初一", "建辰月"},
        {{762, 4, 29}, "壬寅年四月初一", "宝应元年四月"},
        {{-217, 10, 17}, "癸未年后九月初一", "秦始皇二十九年後九月"},
        {{-104, 10, 27}, "丙子年后九月初一", "元封六年後九月, the last before 太初"},
        {{-104, 11, 26}, "丙子年十月初一", "太初元年十月"},
        {{-103, 2, 22}, "丁丑年正月初一", "太初元年正月"},
    };
    for (const auto& c : cases) {
        const lunar_date l = lunar(*to_days(c.date));
        EXPECT_EQ(to_string(l), c.text) << c.date << " (" << c.source << ")";
        EXPECT_EQ(*to_gregorian(l), *to_days(c.date)) << c.source;
    }
    // A month the year did not have.
    EXPECT_EQ(to_gregorian({237, 3, 1}).error(), errc::not_found);
    EXPECT_EQ(to_gregorian({8, 12, 1}).error(), errc::not_found);
    EXPECT_EQ(to_gregorian({238, 12, 1, true}).error(), errc::no_leap_month);
    // The months of a year as issued: 237 has eleven.
    const result<lunar_year> y237 = lunar_year_of(237);
    ASSERT_TRUE(y237.has_value());
    EXPECT_EQ(y237->month_count, 11);
    EXPECT_EQ(y237->months[2].month, 4);
    EXPECT_EQ(y237->months[0].length, 30);
}

// The names in the other languages.
TEST(IssuedCalendar, NamesInEveryLanguage) {
    const lunar_date later{239, 12, 1, true}, zheng{689, 11, 1}, jianzi{761, 11, 1};
    EXPECT_EQ(later.month_name(language::zh_hant), "後十二月");
    EXPECT_EQ(later.month_name(language::en), "Later Twelfth Month");
    EXPECT_EQ(zheng.month_name(language::zh_hant), "正月");
    EXPECT_EQ(lunar_date(700, 12, 1).month_name(language::zh_hant), "十二月");
    EXPECT_EQ(lunar_date(689, 12, 1).month_name(language::zh_hant), "臘月");
    EXPECT_EQ(jianzi.month_name(language::ko), "건자월");
    EXPECT_EQ(zheng.year_pair().name(), "庚寅");
    EXPECT_EQ(lunar_date(689, 10, 1).year_pair().name(), "己丑");
}

}  // namespace

namespace {

// Korea kept the calendars China issued before its own records (1391), and
// Vietnam before 1900: the same months, with the same names.
TEST(IssuedCalendar, KoreaAndVietnamKeptIt) {
    for (int y = -721; y < 1900; y += 13) {
        const sys_days d = day(y, 6, 1);
        const lunar_date china = lunar(d);
        EXPECT_EQ(*to_lunar(d, calendar::vietnamese), china) << y;
        if (y < 1391) {
            EXPECT_EQ(*to_lunar(d, calendar::korean), china) << y;
            EXPECT_EQ(*to_gregorian(china, calendar::korean), d) << y;
        }
    }
    const lunar_date zheng = *to_lunar(day(689, 12, 18), calendar::korean);
    EXPECT_EQ(zheng.month_name(language::ko), "정월");
    EXPECT_EQ(lunar_year_of(1390, calendar::korean)->end(), *to_gregorian({1391, 1, 1}, calendar::korean));
}

}  // namespace
