// The four pillars of a moment, in any year.
#include <string>

#include "CalendarSupport.h"

using namespace tavrel;
using calendartest::day;

namespace {

std::string text(const four_pillars& p) {
    return std::string(p.year.name()) + " " + std::string(p.month.name()) + " " + std::string(p.day.name()) + " " +
           std::string(p.hour.name());
}

TEST(Pillars, TellingMoments) {
    const struct {
        civil_date date;
        int hour, minute;
        pillar_start start;
        const char* expected;
    } cases[] = {
        {{2008, 2, 4}, 19, 0, pillar_start::solar_terms, "丁亥 癸丑 甲戌 甲戌"},
        {{2008, 2, 4}, 19, 1, pillar_start::solar_terms, "戊子 甲寅 甲戌 甲戌"},  // on the minute of 立春
        {{2008, 2, 4}, 19, 1, pillar_start::lunar_months, "丁亥 癸丑 甲戌 甲戌"},
        {{2008, 1, 6}, 7, 24, pillar_start::solar_terms, "丁亥 壬子 乙巳 庚辰"},
        {{2008, 1, 6}, 7, 25, pillar_start::solar_terms, "丁亥 癸丑 乙巳 庚辰"},  // 小寒 at 07:25
        {{2000, 1, 1}, 0, 0, pillar_start::solar_terms, "己卯 丙子 戊午 壬子"},
        {{2000, 1, 1}, 23, 30, pillar_start::solar_terms, "己卯 丙子 己未 甲子"},  // 23 h: the next day's 子
        {{1900, 1, 1}, 0, 0, pillar_start::solar_terms, "己亥 丙子 甲戌 甲子"},
        {{1900, 1, 1}, 0, 0, pillar_start::lunar_months, "己亥 丁丑 甲戌 甲子"},
        {{2050, 12, 31}, 23, 59, pillar_start::solar_terms, "庚午 戊子 丙戌 戊子"},
        {{2006, 8, 24}, 12, 0, pillar_start::lunar_months, "丙戌 丙申 乙酉 壬午"},  // 闰七月: 七月's pillar
        {{2024, 2, 10}, 12, 0, pillar_start::lunar_months, "甲辰 丙寅 甲辰 庚午"},
    };
    for (const auto& c : cases) {
        const result<four_pillars> p = pillars_of(c.date, c.hour, c.minute, c.start);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(text(*p), c.expected) << c.date << " " << c.hour << ":" << c.minute;
    }
    EXPECT_EQ(pillars_of({2008, 2, 4}, 19, 1, pillar_start::solar_terms)->year.animal(), "鼠");
    EXPECT_EQ(pillars_of({2023, 2, 29}, 0, 0, pillar_start::solar_terms).error(), errc::bad_day);
    EXPECT_EQ(pillars_of({2023, 2, 28}, 24, 0, pillar_start::solar_terms).error(), errc::bad_argument);
    EXPECT_EQ(pillars_of({2023, 2, 28}, 12, 60, pillar_start::solar_terms).error(), errc::bad_argument);
}

// Day pillars run on through year 0 and into negative years, one pair a
// day, across the 1582 reform too; hours follow their day's stem; months
// follow their year's stem; pillar years turn at 立春.
TEST(Pillars, CyclesRunOnAcrossYearZeroAndNegativeYears) {
    for (const auto& span : {std::pair{-3, 1}, std::pair{1581, 1583}, std::pair{-32767, -32766}, std::pair{32766, 32767}}) {
        stem_branch prevDay, prevYear;
        bool first = true;
        calendartest::forEachDay(span.first, span.second, [&](sys_days d) {
            const civil_date c = *to_civil(d);
            const auto p = pillars_of(c, 12, 0, pillar_start::solar_terms);
            ASSERT_TRUE(p.has_value()) << c;
            if (!first) {
                ASSERT_EQ(p->day.index(), (prevDay.index() + 1) % 60) << c;
                const int years = (p->year.index() - prevYear.index() + 60) % 60;
                ASSERT_TRUE(years == 0 || years == 1) << c;
                if (years == 1) {
                    const auto t = term_on(d);
                    // The pillar year turns on the day of 立春 (or the day
                    // after, when 立春 falls after noon).
                    const bool lichunToday = t && t->number == 3;
                    const auto yesterday = term_on(d - std::chrono::days(1));
                    EXPECT_TRUE(lichunToday || (yesterday && yesterday->number == 3)) << c;
                }
            }
            // 甲 or 己 days begin with 甲子 at 23:00 of the day before; 丙寅
            // opens the year of a 甲 or 己 year.
            const auto midnight = pillars_of(c, 0, 0, pillar_start::solar_terms);
            EXPECT_EQ(midnight->hour.stem(), (midnight->day.stem() % 5) * 2 % 10) << c;
            EXPECT_EQ(midnight->hour.branch(), 0);
            if (p->month.branch() == 2) {
                EXPECT_EQ(p->month.stem(), ((p->year.stem() % 5) * 2 + 2) % 10) << c;
            }
            prevDay = p->day;
            prevYear = p->year;
            first = false;
        });
    }
    // Before the first 小寒 of −32768 the month is not known.
    EXPECT_EQ(pillars_of({-32768, 1, 1}, 0, 0, pillar_start::solar_terms).error(), errc::out_of_range);
    EXPECT_EQ(year_pair(0).name(), "庚申");
    EXPECT_EQ(year_pair(-1).name(), "己未");
    EXPECT_EQ(year_pair(4).name(), "甲子");
}

}  // namespace
