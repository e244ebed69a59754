// The Korean, Vietnamese and Japanese calendars beside the Chinese: their new years,
// their civil time's seams, and the invariants of a lunar calendar over every
// year each one serves.
#include <gtest/gtest.h>

#include "CalendarSupport.h"
#include "Reckoning.h"

using namespace tavrel;
using calendartest::day;

namespace {

constexpr calendar kAll[] = {calendar::chinese, calendar::korean, calendar::vietnamese, calendar::japanese};

// Where the three part: a new moon near midnight, on one side of it in one
// civil time and on the other in the next.
TEST(Calendars, NewYearsWhereTheyPart) {
    struct Case {
        calendar cal;
        int year;
        civil_date newYear;
    } const cases[] = {
        // Tết Mậu Thân: the North, at UTC+7, a day before the South and China.
        {calendar::vietnamese, 1968, {1968, 1, 29}},
        {calendar::chinese, 1968, {1968, 1, 30}},
        {calendar::vietnamese, 1969, {1969, 2, 16}},
        {calendar::chinese, 1969, {1969, 2, 17}},
        // A whole month: at UTC+7 the 11th month of 1984 begins a day early,
        // the next lacks a principal term, and 1985 begins a month sooner.
        {calendar::vietnamese, 1985, {1985, 1, 21}},
        {calendar::chinese, 1985, {1985, 2, 20}},
        {calendar::korean, 1985, {1985, 2, 20}},
        {calendar::vietnamese, 2007, {2007, 2, 17}},
        {calendar::chinese, 2007, {2007, 2, 18}},
        {calendar::korean, 2027, {2027, 2, 7}},
        {calendar::chinese, 2027, {2027, 2, 6}},
        {calendar::vietnamese, 2030, {2030, 2, 2}},
        {calendar::chinese, 2030, {2030, 2, 3}},
        {calendar::vietnamese, 2053, {2053, 2, 18}},
        {calendar::chinese, 2053, {2053, 2, 19}},
        // The first year of the Korean history: 13 February in the
        // Gregorian calendar run backwards, 5 February in the Julian.
        {calendar::korean, 1391, {1391, 2, 5}},
    };
    for (const Case& c : cases) {
        const result<sys_days> d = to_gregorian({c.year, 1, 1}, c.cal);
        ASSERT_TRUE(d.has_value()) << key(c.cal) << " " << c.year;
        EXPECT_EQ(*to_civil(*d), c.newYear) << key(c.cal) << " " << c.year;
    }
}

// 2017: the new moon of 26 February came at 23:58 in Korea, two minutes
// before the day it is easily taken to begin; and Korea's leap month is the
// fifth, China's the sixth.
TEST(Calendars, Korea2017) {
    EXPECT_EQ(*to_lunar(day(2017, 2, 26), calendar::korean), (lunar_date{2017, 2, 1}));
    EXPECT_EQ(*to_lunar(day(2017, 2, 25), calendar::korean), (lunar_date{2017, 1, 29}));
    int newMoonMinute = -1;
    for (const moon_phase_time& p : *moon_phases(2017, calendar::korean))
        if (p.phase == moon_phase::new_moon && p.date == civil_date{2017, 2, 26}) newMoonMinute = p.hour * 60 + p.minute;
    EXPECT_EQ(newMoonMinute, 23 * 60 + 58);
    EXPECT_EQ(lunar_year_of(2017, calendar::korean)->leap_month, 5);
    EXPECT_EQ(lunar_year_of(2017, calendar::chinese)->leap_month, 6);
    EXPECT_EQ(*to_lunar(day(2017, 6, 24), calendar::korean), (lunar_date{2017, 5, 1, true}));
    EXPECT_EQ(*to_lunar(day(2017, 6, 24), calendar::chinese), (lunar_date{2017, 6, 1}));
}

// Korea's civil time changed at the start of 1912, on 21 March 1954 and on
// 10 August 1961; Vietnam's at the start of 1968. Terms keep their instant
// and move their clock.
TEST(Calendars, TermsInEachCalendarsTime) {
    struct Case {
        int year, number;
        int koreaMinusChina, vietnamMinusChina;  // minutes
    } const cases[] = {
        {1911, 24, 0, 0},   {1912, 1, 60, 0},  {1954, 5, 60, 0}, {1954, 6, 30, 0}, {1961, 15, 30, 0},
        {1961, 16, 60, 0},  {1967, 24, 60, 0}, {1968, 1, 60, -60}, {2024, 24, 60, -60}, {2300, 3, 60, -60},
        {1500, 12, 0, 0},
    };
    for (const auto& c : cases) {
        const solar_term china = *term_of(c.year, c.number);
        for (auto [cal, shift] : {std::pair{calendar::korean, c.koreaMinusChina}, {calendar::vietnamese, c.vietnamMinusChina}}) {
            const solar_term t = *term_of(c.year, c.number, cal);
            EXPECT_EQ(t.utc(), china.utc()) << key(cal) << " " << c.year << " " << c.number;
            EXPECT_EQ(t.utc_offset - china.utc_offset, shift) << key(cal) << " " << c.year << " " << c.number;
            const auto local = std::chrono::sys_time<std::chrono::minutes>(t.day) + std::chrono::minutes(t.hour * 60 + t.minute);
            EXPECT_EQ(local - std::chrono::minutes(t.utc_offset), china.utc());
            ASSERT_TRUE(term_on(t.day, cal).has_value()) << key(cal) << " " << c.year << " " << c.number;
            EXPECT_EQ(term_on(t.day, cal)->number, c.number);
        }
    }
}

// Each day's lunar date follows the day before's, months last 29 or 30 days
// and are numbered in order, and every day goes to its lunar date and back.
void checkDays(calendar cal, sys_days from, sys_days to) {
    lunar_date previous = *to_lunar(from - std::chrono::days(1), cal);
    for (sys_days d = from; d <= to; d += std::chrono::days(1)) {
        const lunar_date l = *to_lunar(d, cal);
        if (l.day == 1) {
            ASSERT_TRUE(previous.day == 29 || previous.day == 30) << key(cal) << " " << to_string(*to_civil(d));
            const bool leapAfter = l.leap && !previous.leap && l.month == previous.month && l.year == previous.year;
            const bool next = !l.leap && l.month == previous.month % 12 + 1 &&
                              l.year == previous.year + (l.month == 1 ? 1 : 0);
            ASSERT_TRUE(leapAfter || next) << key(cal) << " " << to_string(*to_civil(d)) << " " << previous << " → " << l;
        } else {
            ASSERT_EQ(l, (lunar_date{previous.year, previous.month, previous.day + 1, previous.leap}))
                << key(cal) << " " << to_string(*to_civil(d));
        }
        const result<sys_days> back = to_gregorian(l, cal);
        ASSERT_TRUE(back.has_value()) << key(cal) << " " << l << ": " << describe(back.error());
        ASSERT_EQ(*back, d) << key(cal) << " " << l;
        previous = l;
    }
}

TEST(Calendars, EveryDayFollowsAndGoesBothWaysFrom1380To2210) {
    for (calendar cal : {calendar::korean, calendar::vietnamese}) checkDays(cal, day(1380, 1, 1), day(2210, 12, 31));
    // Japan's from the day after its first.
    checkDays(calendar::japanese, day(593, 2, 8), day(2210, 12, 31));
}

TEST(Calendars, SampledYearsOverTheWholeRangeFollowAndGoBothWays) {
    for (calendar cal : {calendar::korean, calendar::vietnamese}) {
        checkDays(cal, day(kFirstYear, 1, 2), day(kFirstYear, 12, 31));
        checkDays(cal, day(kLastYear, 1, 1), day(kLastYear, 12, 31) - std::chrono::days(1));
        for (int y = kFirstYear + 1; y < 1380; y += 397) checkDays(cal, day(y, 1, 1), day(y, 12, 31));
        for (int y = 2211; y < kLastYear; y += 397) checkDays(cal, day(y, 1, 1), day(y, 12, 31));
    }
    checkDays(calendar::japanese, day(kLastYear, 1, 1), day(kLastYear, 12, 31) - std::chrono::days(1));
    for (int y = 2211; y < kLastYear; y += 397) checkDays(calendar::japanese, day(y, 1, 1), day(y, 12, 31));
}

// Since the Gregorian reform every calendar's new year falls between 21
// January and 20 February, and differs from China's by a day or a month
// (Japan's by up to two days before 1873, and its new year as late as 22
// February: 宣明暦, kept until 1684, had fallen two days behind the Moon).
TEST(Calendars, NewYearWindowAndItsDistanceFromChinas) {
    for (int y = 1583; y <= 2200; ++y) {
        const sys_days china = *to_gregorian({y, 1, 1});
        for (calendar cal : kAll) {
            const sys_days d = *to_gregorian({y, 1, 1}, cal);
            EXPECT_GE(d, day(y, 1, 20)) << key(cal) << " " << y;
            EXPECT_LE(d, day(y, 2, cal == calendar::japanese && y < 1873 ? 22 : 21)) << key(cal) << " " << y;
            const auto apart = std::abs((d - china).count());
            const int near = cal == calendar::japanese && y < 1873 ? 2 : 1;
            EXPECT_TRUE(apart <= near || (apart >= 29 && apart <= 31)) << key(cal) << " " << y << ": " << apart;
        }
    }
}

// The listed new moon's day begins a month, and each term's listed day is
// the day term_on finds it, in every calendar's own time.
TEST(Calendars, MoonAndTermListingsKeepEachCalendarsDays) {
    auto check = [](calendar cal, int year) {
        const auto phases = moon_phases(year, cal);
        ASSERT_TRUE(phases.has_value()) << year;
        for (const moon_phase_time& p : *phases) {
            if (p.phase != moon_phase::new_moon) continue;
            EXPECT_EQ(to_lunar(p.day, cal)->day, 1) << key(cal) << " " << to_string(p.date) << " " << p.hour << ":" << p.minute;
        }
        for (const solar_term& t : *terms_of_year(year, cal)) {
            const auto on = term_on(t.day, cal);
            ASSERT_TRUE(on.has_value()) << key(cal) << " " << to_string(t.date);
            EXPECT_EQ(on->number, t.number) << key(cal) << " " << to_string(t.date);
        }
    };
    for (calendar cal : {calendar::korean, calendar::vietnamese}) {
        for (int y = 1900; y <= 2200; ++y) check(cal, y);
        for (int y = 2201; y <= kLastYear; y += 101) check(cal, y);
        for (int y = kFirstYear; y < -721; y += 101) check(cal, y);
    }
    for (int y = 1873; y <= 2200; ++y) check(calendar::japanese, y);
    for (int y = 2201; y <= kLastYear; y += 101) check(calendar::japanese, y);
}

TEST(Calendars, KeysReadBack) {
    for (calendar cal : kAll) EXPECT_EQ(calendar_from_key(key(cal)), cal);
    EXPECT_EQ(calendar_from_key("Korean"), calendar::korean);  // any letter case
    EXPECT_EQ(calendar_from_key("VIETNAMESE"), calendar::vietnamese);
    EXPECT_FALSE(calendar_from_key("korea").has_value());
    EXPECT_FALSE(calendar_from_key("").has_value());
}

}  // namespace
