// The chart of a birth at its edges: the hour the day turns under both
// conventions, the instants of the terms, true solar time across midnight
// and across a term, years far from now, and the pillars of luck.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tavrel/bazi.h"

namespace {

using namespace std::chrono;
using tavrel::stem_branch;

// A birth at a civil time of UTC+8.
tavrel::birth at(sys_days day, int h, int m, int s, tavrel::zi_hour zi = tavrel::zi_hour::early) {
    tavrel::birth b;
    b.instant = sys_seconds(day) + hours(h) + minutes(m) + seconds(s) - hours(8);
    b.zi = zi;
    return b;
}

std::string pillarsOf(const tavrel::bazi_chart& c) {
    std::string s;
    for (const auto& p : c.pillars) s += std::string(p.pillar.name()) + (&p == &c.pillars[3] ? "" : " ");
    return s;
}

TEST(Bazi, TheDayTurnsAt23OrAtMidnight) {
    const sys_days day = sys_days(2024y / 3 / 10);  // 癸酉, and 甲戌 the 11th
    const struct {
        int h, m, s;
        const char* early;     // the day turning at 23:00
        const char* midnight;  // the day kept until midnight
    } cases[] = {
        {22, 59, 59, "甲辰 丁卯 癸酉 癸亥", "甲辰 丁卯 癸酉 癸亥"},
        {23, 0, 0, "甲辰 丁卯 甲戌 甲子", "甲辰 丁卯 癸酉 甲子"},
        {23, 59, 59, "甲辰 丁卯 甲戌 甲子", "甲辰 丁卯 癸酉 甲子"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(pillarsOf(*tavrel::chart_of(at(day, k.h, k.m, k.s))), k.early) << k.h << ":" << k.m;
        EXPECT_EQ(pillarsOf(*tavrel::chart_of(at(day, k.h, k.m, k.s, tavrel::zi_hour::midnight))), k.midnight) << k.h;
    }
    // Midnight itself is the next day's under both.
    EXPECT_EQ(pillarsOf(*tavrel::chart_of(at(day + days(1), 0, 0, 0))), "甲辰 丁卯 甲戌 甲子");
    EXPECT_EQ(pillarsOf(*tavrel::chart_of(at(day + days(1), 0, 0, 0, tavrel::zi_hour::midnight))), "甲辰 丁卯 甲戌 甲子");
}

// 立春 2024 fell at 16:27 in Beijing (16:27:07 as tyme4ts reckons it): the
// year and month turn on its second, and luck is counted to or from it.
TEST(Bazi, TheYearTurnsOnTheSecondOf立春) {
    const sys_days day = sys_days(2024y / 2 / 4);
    // Find the second the year turns, and hold it to the tables' minute.
    int turn = -1;
    for (int s = 16 * 3600 + 25 * 60; s < 16 * 3600 + 29 * 60; ++s) {
        const auto c = *tavrel::chart_of(at(day, 0, 0, s));
        if (c.pillars[0].pillar.name() == "甲辰") {
            turn = s;
            break;
        }
    }
    ASSERT_GE(turn, 0);
    EXPECT_NEAR(turn, 16 * 3600 + 27 * 60 + 7, 6);
    const auto before = *tavrel::chart_of(at(day, 0, 0, turn - 1)), on = *tavrel::chart_of(at(day, 0, 0, turn));
    EXPECT_EQ(pillarsOf(before).substr(0, 13), "癸卯 乙丑");
    EXPECT_EQ(pillarsOf(on).substr(0, 13), "甲辰 丙寅");
    // A man born a second before: 癸 is yin, so luck runs back to 小寒.
    EXPECT_FALSE(before.luck.forward);
    EXPECT_TRUE(on.luck.forward);
    EXPECT_GT(on.luck.term, on.of.instant + days(28));  // counted to the next 节, 惊蛰
    // The birth on the term's second itself counts nothing back.
    tavrel::birth woman = at(day, 0, 0, turn);
    woman.sex = tavrel::gender::female;
    const auto c = *tavrel::chart_of(woman);
    EXPECT_FALSE(c.luck.forward);
    EXPECT_EQ(c.luck.term, c.of.instant);
    EXPECT_EQ(c.luck.years + c.luck.months + c.luck.days + c.luck.hours + c.luck.minutes, 0);
}

// Kashgar lies at 75.99° E, its mean time five hours and four minutes ahead
// of UTC: 01:30 on Beijing's clock is 22:34 of the day before there.
TEST(Bazi, TrueSolarTimeAcrossMidnight) {
    tavrel::birth b = at(sys_days(2024y / 6 / 1), 1, 30, 0);
    b.longitude = 75.99;
    const auto clock = *tavrel::chart_of(b);
    b.time = tavrel::solar_time::mean;
    const auto mean = *tavrel::chart_of(b);
    b.time = tavrel::solar_time::true_;
    const auto apparent = *tavrel::chart_of(b);
    EXPECT_EQ(pillarsOf(clock), "甲辰 己巳 丙申 己丑");
    EXPECT_EQ(pillarsOf(mean), "甲辰 己巳 乙未 丁亥");
    EXPECT_EQ(pillarsOf(apparent), "甲辰 己巳 乙未 丁亥");
    // Mean time is four minutes a degree; true time adds the equation of
    // time, +2 min 11 s or so on 31 May.
    EXPECT_EQ(mean.solar - mean.of.instant, seconds(std::llround(75.99 * 240)));
    EXPECT_NEAR((apparent.solar - mean.solar).count(), 131, 5);
}

// A correction that crosses a term moves the day and hour only: 立夏 2024
// fell at 08:10 in Beijing; a minute after it, Ürümqi's true solar time is
// before six, but the month is 己巳 as the instant says.
TEST(Bazi, SolarTimeNeverMovesTheMonth) {
    tavrel::birth b = at(sys_days(2024y / 5 / 5), 8, 11, 0);
    b.longitude = 87.62;
    b.time = tavrel::solar_time::true_;
    const auto c = *tavrel::chart_of(b);
    EXPECT_EQ(c.pillars[1].pillar.name(), "己巳");
    EXPECT_LT(c.solar, sys_days(2024y / 5 / 5) + hours(6) + minutes(10));
    b.instant -= minutes(2);
    EXPECT_EQ(tavrel::chart_of(b)->pillars[1].pillar.name(), "戊辰");
}

TEST(Bazi, TheWholeChartOfABirth) {
    // 1990-05-20 14:30 (UTC+8), a woman: checked field by field against
    // lunar-javascript and tyme4ts.
    tavrel::birth b = at(sys_days(1990y / 5 / 20), 14, 30, 0);
    b.sex = tavrel::gender::female;
    const auto c = *tavrel::chart_of(b);
    EXPECT_EQ(pillarsOf(c), "庚午 辛巳 乙酉 癸未");
    EXPECT_EQ(tavrel::name(c.pillars[0].stem_god), "正官");
    EXPECT_EQ(tavrel::name(c.pillars[2].stem_god), "日主");
    EXPECT_EQ(c.pillars[1].hidden_count, 3);
    EXPECT_EQ(tavrel::name(c.pillars[1].hidden[2].god), "正财");
    EXPECT_EQ(c.pillars[0].nayin, "路旁土");
    EXPECT_EQ(tavrel::terrain_name(c.pillars[1].terrain), "沐浴");
    EXPECT_EQ(c.fetal_origin.name(), "壬申");
    EXPECT_EQ(c.fetal_breath.name(), "庚辰");
    EXPECT_EQ(c.life_palace.name(), "辛巳");
    EXPECT_EQ(c.body_palace.name(), "己丑");
    EXPECT_FALSE(c.luck.forward);
    EXPECT_EQ(std::vector<int>({c.luck.years, c.luck.months, c.luck.days, c.luck.hours, c.luck.minutes}),
              std::vector<int>({4, 9, 29, 13, 8}));
    EXPECT_EQ(c.luck.pillars[0].pillar.name(), "庚辰");
    EXPECT_EQ(c.luck.pillars[0].year, 1995);
    EXPECT_EQ(c.luck.pillars[0].age, 6);
    EXPECT_EQ(c.luck.pillars[9].pillar.name(), "辛未");
    // 小运 from the hour, back a pair a year; 流年 and 流月.
    EXPECT_EQ(tavrel::minor_luck(c, 1).name(), "壬午");
    EXPECT_EQ(tavrel::year_luck(2024).name(), "甲辰");
    EXPECT_EQ(tavrel::month_lucks(2024)[0].name(), "丙寅");
    EXPECT_EQ(tavrel::month_lucks(2024)[11].name(), "丁丑");
}

// Luck that starts in October 1582 counts the days that were: the 5th to the
// 14th were dropped, so the 13th day of that month was the 23rd.
TEST(Bazi, LuckStartingAcrossTheGregorianReform) {
    // 10 years, 2 months and 14 days on from 29 July 1572 (Julian).
    const auto c = tavrel::chart_of(at(sys_days(1572y / 7 / 29) + days(10), 12, 0, 0));
    ASSERT_TRUE(c);
    EXPECT_EQ(std::vector<int>({c->luck.years, c->luck.months, c->luck.days, c->luck.hours}), std::vector<int>({10, 2, 14, 9}));
    EXPECT_EQ(floor<days>(c->luck.moment + hours(8)), sys_days(1582y / 10 / 23));
    // Every birth of the years around has its luck, starting about as long
    // after it as its years, months, days and hours say: within the few days
    // that months of the calendar differ from their mean, and ten more where
    // the calendar's years and months step over the dropped days.
    // So too for births spread over every year served but the last few,
    // whose luck would start past 32767.
    const sys_seconds reform = sys_days(1582y / 10 / 15) - hours(8);
    std::vector<sys_days> births;
    for (sys_days day = sys_days(1570y / 1 / 1); day <= sys_days(1594y / 12 / 31); day += days(1)) births.push_back(day);
    for (sys_days day = *tavrel::to_days({-32767, 1, 1}); day < *tavrel::to_days({32760, 1, 1}); day += days(6007)) births.push_back(day);
    for (auto sex : {tavrel::gender::male, tavrel::gender::female})
        for (auto luck : {tavrel::luck_convention::second, tavrel::luck_convention::minute, tavrel::luck_convention::shichen})
            for (sys_days day : births) {
                tavrel::birth b = at(day, 12, 0, 0);
                b.sex = sex;
                b.luck = luck;
                const auto chart = tavrel::chart_of(b);
                ASSERT_TRUE(chart) << day.time_since_epoch().count();
                const tavrel::luck_start& l = chart->luck;
                const double said = l.years * 365.2425 + l.months * 30.436875 + l.days + l.hours / 24.0 + l.minutes / 1440.0;
                const double took = duration<double, days::period>(l.moment - b.instant).count();
                const double dropped = b.instant < reform && l.moment >= reform ? 10 : 0;
                EXPECT_GE(took, said - dropped - 3.5) << day.time_since_epoch().count();
                EXPECT_LE(took, said + 3.5) << day.time_since_epoch().count();
            }
}

TEST(Bazi, YearsFarFromNowAndBadBirths) {
    for (int year : {1500, 1850, 2150, 3000}) {
        const auto c = tavrel::chart_of(at(sys_days(year_month_day(year_month_day{std::chrono::year(year), June, 15d})), 12, 0, 0));
        ASSERT_TRUE(c) << year;
        EXPECT_EQ(c->pillars[0].pillar, tavrel::year_pair(year)) << year;
        EXPECT_GT(c->luck.pillars[0].year, year - 1) << year;
        EXPECT_LE(c->luck.pillars[0].year, year + 11) << year;
    }
    // In the last years served the pillars stand, and luck that would start
    // beyond them is refused.
    const tavrel::birth last = at(sys_days(year_month_day{std::chrono::year(32767), June, 1d}), 12, 0, 0);
    ASSERT_TRUE(tavrel::pillars_of(last));
    EXPECT_EQ(tavrel::pillars_of(last)->year, tavrel::year_pair(32767));
    EXPECT_EQ(tavrel::chart_of(last).error(), tavrel::errc::out_of_range);
    tavrel::birth bad = at(sys_days(2024y / 1 / 1), 0, 0, 0);
    bad.longitude = 200;
    EXPECT_EQ(tavrel::chart_of(bad).error(), tavrel::errc::bad_argument);
    bad.longitude = std::nan("");
    EXPECT_EQ(tavrel::chart_of(bad).error(), tavrel::errc::bad_argument);
}

}  // namespace
