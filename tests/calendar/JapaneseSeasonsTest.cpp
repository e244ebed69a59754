// Japan's 雑節 and 節句: the National Astronomical Observatory's lists for
// two years, and their rules as invariants over every year 1873–2200.
#include <gtest/gtest.h>

#include <map>

#include "CalendarSupport.h"

using namespace tavrel;
using calendartest::day;

namespace {

constexpr calendar kJp = calendar::japanese;

// The festival days of the Gregorian year, from the lunar years that hold it.
std::map<festival, std::vector<sys_days>> ofGregorianYear(int year) {
    std::map<festival, std::vector<sys_days>> out;
    for (int y = year - 1; y <= year; ++y)
        for (const festival_day& f : *festivals_of_year(y, kJp))
            if (std::chrono::year_month_day(f.day).year() == std::chrono::year(year)) out[f.which].push_back(f.day);
    return out;
}

// The Observatory's 暦要項 for 2008 and 2013 (its 雑節, as published).
TEST(JapaneseSeasons, ObservatoryLists) {
    struct Case {
        int year;
        festival which;
        int month, dayOfMonth;
    } const cases[] = {
        {2008, festival::doyo_winter, 1, 18},   {2008, festival::setsubun, 2, 3},      {2008, festival::higan_spring, 3, 17},
        {2008, festival::doyo_spring, 4, 17},   {2008, festival::hachijuhachiya, 5, 1}, {2008, festival::nyubai, 6, 10},
        {2013, festival::setsubun, 2, 3},       {2013, festival::higan_spring, 3, 17}, {2013, festival::shanichi_spring, 3, 23},
        {2013, festival::hachijuhachiya, 5, 2}, {2013, festival::nyubai, 6, 11},       {2013, festival::hangesho, 7, 2},
        {2013, festival::doyo_summer, 7, 19},   {2013, festival::nihyakutoka, 9, 1},   {2013, festival::nihyakuhatsuka, 9, 11},
        {2013, festival::higan_autumn, 9, 20},
    };
    for (const Case& c : cases) {
        const auto days = ofGregorianYear(c.year)[c.which];
        ASSERT_EQ(days.size(), 1u) << c.year << " " << key(c.which);
        EXPECT_EQ(days[0], day(c.year, c.month, c.dayOfMonth)) << c.year << " " << key(c.which);
        EXPECT_NE(std::find(festivals_on(days[0], kJp).begin(), festivals_on(days[0], kJp).end(), c.which),
                  festivals_on(days[0], kJp).end());
    }
    EXPECT_EQ(festivals_kept(kJp), 21);
}

// The rules, over every year from 1873: each 雑節 once a year where its rule
// puts it, and the 節句 on their Gregorian days.
TEST(JapaneseSeasons, RulesHoldEveryYear) {
    using std::chrono::days;
    for (int y = 1874; y <= 2200; ++y) {
        auto f = ofGregorianYear(y);
        auto one = [&](festival which) {
            EXPECT_EQ(f[which].size(), 1u) << y << " " << key(which);
            return f[which].empty() ? sys_days{} : f[which][0];
        };
        auto term = [&](int n) { return term_of(y, n, kJp)->day; };
        EXPECT_EQ(one(festival::setsubun), term(3) - days(1)) << y;
        EXPECT_EQ(one(festival::hachijuhachiya), term(3) + days(87)) << y;
        EXPECT_EQ(one(festival::nihyakutoka), term(3) + days(209)) << y;
        EXPECT_EQ(one(festival::nihyakuhatsuka), term(3) + days(219)) << y;
        for (auto [start, end, equinox] : {std::tuple{festival::higan_spring, festival::higan_spring_end, 6},
                                           std::tuple{festival::higan_autumn, festival::higan_autumn_end, 18}}) {
            EXPECT_EQ(one(start), term(equinox) - days(3)) << y;
            EXPECT_EQ(one(end), term(equinox) + days(3)) << y;
        }
        for (auto [shanichi, equinox] : {std::pair{festival::shanichi_spring, 6}, std::pair{festival::shanichi_autumn, 18}}) {
            const sys_days d = one(shanichi);
            // The day's 干支: day 0 (1970-01-01) was 辛巳, the 18th of the cycle.
            EXPECT_EQ(stem_branch(int(((d.time_since_epoch().count() + 17) % 60 + 60) % 60)).stem(), 4) << y;  // 戊
            EXPECT_LE(std::abs((d - term(equinox)).count()), 5) << y;
        }
        // 入梅 between 芒種 and 夏至; 半夏生 between 夏至 and 小暑.
        EXPECT_GT(one(festival::nyubai), term(11)) << y;
        EXPECT_LT(one(festival::nyubai), term(12)) << y;
        EXPECT_GT(one(festival::hangesho), term(12)) << y;
        EXPECT_LT(one(festival::hangesho), term(13)) << y;
        // Each 土用 runs 17 to 20 days to the day before its 立.
        for (auto [doyo, ri] : {std::pair{festival::doyo_winter, 3}, std::pair{festival::doyo_spring, 9},
                                std::pair{festival::doyo_summer, 15}, std::pair{festival::doyo_autumn, 21}}) {
            const auto length = (term(ri) - one(doyo)).count();
            EXPECT_GE(length, 17) << y << " " << key(doyo);
            EXPECT_LE(length, 20) << y << " " << key(doyo);
        }
        EXPECT_EQ(one(festival::jinjitsu), day(y, 1, 7));
        EXPECT_EQ(one(festival::double_third), day(y, 3, 3));
        EXPECT_EQ(one(festival::dragon_boat), day(y, 5, 5));
        EXPECT_EQ(one(festival::qixi), day(y, 7, 7));
        EXPECT_EQ(one(festival::double_ninth), day(y, 9, 9));
        EXPECT_TRUE(f[festival::new_years_eve].empty());
        EXPECT_TRUE(f[festival::spring_festival].empty());
    }
}

// A day's festivals are the year's list, day by day.
TEST(JapaneseSeasons, EachDayAgreesWithItsYear) {
    for (int y = 1873; y <= 2100; ++y) {
        const festival_list list = *festivals_of_year(y, kJp);
        const lunar_year ly = *lunar_year_of(y, kJp);
        int seen = 0;
        for (sys_days d = ly.new_year(); d < ly.end(); d += std::chrono::days(1))
            for (festival f : festivals_on(d, kJp)) {
                ++seen;
                EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const festival_day& x) { return x.day == d && x.which == f; }))
                    << to_string(*to_civil(d)) << " " << key(f);
            }
        EXPECT_EQ(seen, list.count) << y;
    }
    // Before 1873 the 節句 fell on the 旧暦's dates, and no 雑節 is given.
    EXPECT_EQ(festivals_on(*to_gregorian({1850, 5, 5}, kJp), kJp).items[0], festival::dragon_boat);
    EXPECT_EQ(festivals_of_year(1850, kJp)->count, 5);
}

}  // namespace
