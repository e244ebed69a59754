// Festivals: on fixed lunar dates of ordinary months, 除夕 before 春节, and
// the term days 清明 and 冬至.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "CalendarSupport.h"

using namespace tavrel;
using calendartest::day;
using calendartest::forEachDay;

namespace {

std::vector<festival> on(sys_days d, calendar cal = calendar::chinese) {
    const festival_set s = festivals_on(d, cal);
    return {s.begin(), s.end()};
}

TEST(Festivals, KnownDates) {
    const struct {
        festival which;
        civil_date date;
    } cases[] = {
        {festival::spring_festival, {2024, 2, 10}}, {festival::spring_festival, {2025, 1, 29}},
        {festival::spring_festival, {2026, 2, 17}}, {festival::mid_autumn, {2025, 10, 6}},
        {festival::dragon_boat, {2025, 5, 31}},     {festival::new_years_eve, {2025, 1, 28}},
        {festival::qingming, {2025, 4, 4}},         {festival::winter_solstice, {2025, 12, 21}},
        {festival::laba, {2025, 1, 7}},             {festival::little_new_year, {2025, 1, 22}},
        {festival::lantern, {2025, 2, 12}},         {festival::dragon_head, {2023, 2, 21}},
        {festival::qixi, {2025, 8, 29}},            {festival::double_ninth, {2025, 10, 29}},
        {festival::new_years_eve, {2024, 2, 9}},    // the 30th of month 12
        {festival::new_years_eve, {2026, 2, 16}},   // the 29th of month 12
    };
    for (const auto& c : cases) {
        EXPECT_EQ(on(day(c.date.year, c.date.month, c.date.day)), std::vector<festival>{c.which}) << c.date;
    }
    EXPECT_EQ(name(festival::dragon_boat), "端午");
    EXPECT_EQ(name(festival::new_years_eve), "除夕");
    // Leap months hold none: 闰二月初二 of 2023 is not 龙抬头, 闰六月十五 of
    // 2025 not 中元.
    EXPECT_TRUE(on(day(2023, 3, 23)).empty());
    EXPECT_TRUE(on(day(2025, 8, 8)).empty());
    EXPECT_EQ(on(day(2025, 9, 6)), std::vector<festival>{festival::ghost});
    EXPECT_TRUE(on(day(2025, 1, 27)).empty());
}

// Every lunar year 1900–2199 has each festival exactly once, in the order
// of the seasons; 除夕 is the day before the next 春节; and a day's
// festivals are those the year lists for it.
TEST(Festivals, EveryYearHasEachFestivalOnce) {
    std::map<sys_days, std::vector<festival>> listed;
    for (int y = 1900; y <= 2199; ++y) {
        const result<festival_list> list = festivals_of_year(y);
        ASSERT_TRUE(list.has_value()) << y;
        ASSERT_EQ(list->count, festivals_kept(calendar::chinese)) << y;
        for (int i = 0; i < list->count; ++i) {
            const festival_day& f = list->items[size_t(i)];
            EXPECT_EQ(f.which, festival(i)) << y << " " << name(f.which);
            listed[f.day].push_back(f.which);
        }
        const sys_days eve = list->items[size_t(list->count - 1)].day;
        EXPECT_EQ(*to_gregorian({y + 1, 1, 1, false}), eve + std::chrono::days(1)) << y;
    }
    const sys_days from = *to_gregorian({1900, 1, 1, false}), to = *to_gregorian({2200, 1, 1, false});
    for (sys_days d = from; d < to; d += std::chrono::days(1)) {
        const auto it = listed.find(d);
        ASSERT_EQ(on(d), it == listed.end() ? std::vector<festival>{} : it->second) << *to_civil(d);
    }
}

// In the computed years a day's festivals are again those its year lists,
// 除夕 of 1000 among them (1001 has its 正月, as every year does).
TEST(Festivals, ComputedYears) {
    for (int y : {-200, 0, 1000, 1611, 1850, 2300}) {
        const result<festival_list> list = festivals_of_year(y);
        ASSERT_TRUE(list.has_value()) << y;
        EXPECT_EQ(list->count, festivals_kept(calendar::chinese)) << y;
        EXPECT_EQ(*to_gregorian({y + 1, 1, 1}), list->items[size_t(list->count - 1)].day + std::chrono::days(1)) << y;
        for (const festival_day& f : *list) {
            const std::vector<festival> day = on(f.day);
            ASSERT_FALSE(day.empty()) << y << " " << name(f.which) << " " << *to_civil(f.day);
            EXPECT_EQ(day.front(), f.which) << y << " " << name(f.which);
        }
    }
}

// Korea's and Vietnam's festivals, each in its own calendar: a year lists
// each of its calendar's festivals once, in the order of their days, 除夕
// last; a day's festivals are those its year lists; and the days where the
// calendars part.
TEST(Festivals, KoreasAndVietnamsInTheirOwnCalendars) {
    for (calendar cal : {calendar::korean, calendar::vietnamese}) {
        std::map<sys_days, std::vector<festival>> listed;
        for (int y = 1900; y <= 2199; ++y) {
            const result<festival_list> list = festivals_of_year(y, cal);
            ASSERT_TRUE(list.has_value()) << y;
            ASSERT_EQ(list->count, festivals_kept(cal)) << key(cal) << " " << y;
            std::set<festival> distinct;
            for (int i = 0; i < list->count; ++i) {
                const festival_day& f = list->items[size_t(i)];
                distinct.insert(f.which);
                if (i) {
                    EXPECT_LE(list->items[size_t(i - 1)].day, f.day) << key(cal) << " " << y;
                }
                listed[f.day].push_back(f.which);
            }
            EXPECT_EQ(int(distinct.size()), list->count) << key(cal) << " " << y;
            EXPECT_EQ(list->items[size_t(list->count - 1)].which, festival::new_years_eve);
            EXPECT_EQ(*to_gregorian({y + 1, 1, 1}, cal), list->items[size_t(list->count - 1)].day + std::chrono::days(1));
        }
        const sys_days from = *to_gregorian({1900, 1, 1}, cal), to = *to_gregorian({2200, 1, 1}, cal);
        for (sys_days d = from; d < to; d += std::chrono::days(1)) {
            const auto it = listed.find(d);
            std::vector<festival> expected = it == listed.end() ? std::vector<festival>{} : it->second;
            std::vector<festival> got = on(d, cal);
            std::sort(expected.begin(), expected.end());
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, expected) << key(cal) << " " << *to_civil(d);
        }
    }
    const struct {
        calendar cal;
        festival which;
        civil_date date;
    } cases[] = {
        {calendar::korean, festival::spring_festival, {2027, 2, 7}},   // China's is the 6th
        {calendar::chinese, festival::spring_festival, {2027, 2, 6}},
        {calendar::korean, festival::new_years_eve, {2027, 2, 6}},
        {calendar::korean, festival::mid_autumn, {2024, 9, 17}},        // 추석
        {calendar::korean, festival::cold_food, {2024, 4, 5}},          // 한식: 동지 2023-12-22 + 105
        {calendar::korean, festival::buddhas_birthday, {2024, 5, 15}},  // 4-8
        {calendar::korean, festival::winter_solstice, {2024, 12, 21}},
        {calendar::vietnamese, festival::spring_festival, {1985, 1, 21}},  // a month before China's
        {calendar::vietnamese, festival::hung_kings, {2024, 4, 18}},    // 3-10
        {calendar::vietnamese, festival::buddhas_birthday, {2024, 5, 22}},  // 4-15
        {calendar::vietnamese, festival::little_new_year, {2024, 2, 2}},    // Ông Táo, 12-23
        {calendar::vietnamese, festival::qingming, {2024, 4, 4}},
    };
    for (const auto& c : cases) {
        const std::vector<festival> got = on(day(c.date.year, c.date.month, c.date.day), c.cal);
        EXPECT_NE(std::find(got.begin(), got.end(), c.which), got.end()) << key(c.cal) << " " << key(c.which) << " " << c.date;
    }
    // Korea keeps neither 清明 nor 腊八 as a festival; Vietnam not 冬至.
    EXPECT_TRUE(on(day(2024, 4, 4), calendar::korean).empty());
    EXPECT_TRUE(on(day(2024, 12, 21), calendar::vietnamese).empty());
    EXPECT_EQ(festivals_kept(calendar::korean), 13);
    EXPECT_EQ(festivals_kept(calendar::vietnamese), 14);
    for (int f = 0; f < kFestivalCount; ++f)
        for (int g = 0; g < f; ++g) EXPECT_NE(key(festival(f)), key(festival(g)));
}

}  // namespace
