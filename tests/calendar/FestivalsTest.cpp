// Festivals: on fixed lunar dates of ordinary months, 除夕 before 春节, and
// the term days 清明 and 冬至.
#include <map>
#include <vector>

#include "CalendarSupport.h"

using namespace tavrel;
using calendartest::day;
using calendartest::forEachDay;

namespace {

std::vector<festival> on(sys_days d) {
    const festival_set s = festivals_on(d);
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
        ASSERT_EQ(list->count, kFestivalCount) << y;
        for (int i = 0; i < kFestivalCount; ++i) {
            const festival_day& f = list->items[size_t(i)];
            EXPECT_EQ(f.which, festival(i)) << y << " " << name(f.which);
            listed[f.day].push_back(f.which);
        }
        const sys_days eve = list->items[kFestivalCount - 1].day;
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
        EXPECT_EQ(list->count, kFestivalCount) << y;
        EXPECT_EQ(*to_gregorian({y + 1, 1, 1}), list->items[kFestivalCount - 1].day + std::chrono::days(1)) << y;
        for (const festival_day& f : *list) {
            const std::vector<festival> day = on(f.day);
            ASSERT_FALSE(day.empty()) << y << " " << name(f.which) << " " << *to_civil(f.day);
            EXPECT_EQ(day.front(), f.which) << y << " " << name(f.which);
        }
    }
}

}  // namespace
