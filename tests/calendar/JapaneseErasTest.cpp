// Japan's eras (元号): written as Japan writes them, read in every form
// Japanese text uses, and every era date of every day read back.
#include <gtest/gtest.h>

#include "CalendarSupport.h"

using namespace tavrel;
using calendartest::day;

namespace {

constexpr calendar kJp = calendar::japanese;

std::vector<std::string> texts(sys_days d, language lang = language::zh_hant) {
    std::vector<std::string> out;
    for (const era_date& e : era_dates(d, lang, kJp)) out.push_back(e.text);
    return out;
}

// The days eras turned, and the old calendar's last day.
TEST(JapaneseEras, Transitions) {
    struct Case {
        civil_date date;
        const char* text;
    } const cases[] = {
        {{593, 2, 7}, "推古天皇元年1月1日"},
        {{1868, 1, 27}, "慶応4年1月3日"},
        {{1868, 10, 22}, "慶応4年9月7日"},
        {{1868, 10, 23}, "明治元年9月8日"},
        {{1872, 12, 31}, "明治5年12月2日"},
        {{1873, 1, 1}, "明治6年1月1日"},
        {{1912, 7, 29}, "明治45年7月29日"},
        {{1912, 7, 30}, "大正元年7月30日"},
        {{1926, 12, 24}, "大正15年12月24日"},
        {{1926, 12, 25}, "昭和元年12月25日"},
        {{1989, 1, 7}, "昭和64年1月7日"},
        {{1989, 1, 8}, "平成元年1月8日"},
        {{2019, 4, 30}, "平成31年4月30日"},
        {{2019, 5, 1}, "令和元年5月1日"},
        {{2026, 12, 17}, "令和8年12月17日"},
        {{2017, 6, 24}, "平成29年6月24日"},
    };
    for (const Case& c : cases) EXPECT_EQ(texts(day(c.date.year, c.date.month, c.date.day)), std::vector<std::string>{c.text}) << c.text;
    // Both courts, 1336–1392, each its own era.
    EXPECT_EQ(texts(day(1350, 6, 1)), (std::vector<std::string>{"観応元年4月26日", "正平5年4月26日"}));
    EXPECT_EQ(era_dates(day(1350, 6, 1), language::zh_hant, kJp)[1].dynasty, "南朝");
    // A leap month of the old calendar.
    EXPECT_EQ(texts(day(1865, 6, 23)), std::vector<std::string>{"慶応元年閏5月1日"});
    // English as CLDR spells the eras.
    EXPECT_EQ(era_dates(day(2026, 12, 17), language::en, kJp)[0].text, "Reiwa 8, December 17");
    EXPECT_EQ(era_dates(day(1868, 1, 27), language::en, kJp)[0].text, "Keiō 4, month 1, day 3");
    // Japan's eras are not China's: none on a Chinese reckoning, none before 593.
    for (const era_date& e : era_dates(day(1868, 1, 27))) EXPECT_NE(e.dynasty, "日本");
    EXPECT_TRUE(era_dates(day(592, 1, 1), language::zh_hant, kJp).empty());
}

// Every form Japanese text writes a date in.
TEST(JapaneseEras, WrittenForms) {
    struct Case {
        const char* text;
        civil_date date;
    } const cases[] = {
        {"令和8年12月17日", {2026, 12, 17}},   {"令和八年十二月十七日", {2026, 12, 17}}, {"R8.12.17", {2026, 12, 17}},
        {"R08.12.17", {2026, 12, 17}},         {"R8/12/17", {2026, 12, 17}},         {"r8-12-17", {2026, 12, 17}},
        {"H31.4.30", {2019, 4, 30}},           {"S64.1.7", {1989, 1, 7}},            {"T1.7.30", {1912, 7, 30}},
        {"M6.1.1", {1873, 1, 1}},              {"慶応4年1月3日", {1868, 1, 27}},      {"慶應4年1月3日", {1868, 1, 27}},
        {"令和元年5月1日", {2019, 5, 1}},      {"\u32FF8年12月17日", {2026, 12, 17}}, {"\u337B31年4月30日", {2019, 4, 30}},
        {"\u337C64年1月7日", {1989, 1, 7}},    {"\u337D元年7月30日", {1912, 7, 30}},  {"\u337E6年1月1日", {1873, 1, 1}},
        {"令和８年１２月１７日", {2026, 12, 17}}, {"Ｒ８．１２．１７", {2026, 12, 17}},  {"日本天平元年8月5日", {729, 9, 2}},
        {"南朝正平5年4月26日", {1350, 6, 1}},   {"慶応元年閏5月1日", {1865, 6, 23}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(looks_like_era(c.text)) << c.text;
        const parsed<era_reading> r = from_era(c.text, kJp);
        ASSERT_TRUE(r) << c.text << ": " << r.error;
        EXPECT_EQ(*to_civil(r->day), c.date) << c.text;
        EXPECT_TRUE(r->note.empty()) << c.text << ": " << r->note;
    }
    // A name China and Japan both used: the calendar's first, the other's
    // where the first has no such day.
    EXPECT_EQ(*to_civil(from_era("天平元年8月5日")->day), (civil_date{729, 9, 2}));
    EXPECT_EQ(from_era("天平二年三月初一")->date.dynasty, "东魏");
    EXPECT_EQ(from_era("天平2年3月1日", kJp)->date.dynasty, "日本");
    EXPECT_EQ(*to_civil(from_era("天平2年3月1日", kJp)->day), (civil_date{730, 3, 23}));
    EXPECT_FALSE(looks_like_era("2026-12-17"));
    EXPECT_FALSE(looks_like_era("today"));
    // A broken full-width sequence is no era, and folds to nothing else.
    EXPECT_FALSE(looks_like_era("\xEF\xBC" "1"));
    EXPECT_FALSE(from_era("\xEF\xBC" "1", kJp));
}

// Past an era's end, as forms still meet it: the Gregorian date, with a note.
// A day that never was: an error that says why.
TEST(JapaneseEras, PastTheEndAndDaysThatNeverWere) {
    const parsed<era_reading> heisei32 = from_era("平成32年1月1日", kJp);
    ASSERT_TRUE(heisei32);
    EXPECT_EQ(*to_civil(heisei32->day), (civil_date{2020, 1, 1}));
    EXPECT_NE(heisei32->note.find("平成 ended on 2019-04-30"), std::string::npos) << heisei32->note;
    const parsed<era_reading> may = from_era("H31.5.1");
    ASSERT_TRUE(may);
    EXPECT_EQ(*to_civil(may->day), (civil_date{2019, 5, 1}));
    EXPECT_EQ(may->date.text, "令和元年5月1日");
    EXPECT_FALSE(may->note.empty());
    struct Case {
        const char* text;
        const char* says;
    } const cases[] = {
        {"明治5年12月3日", "明治5年12月 ended on its day 2, 1872-12-31"},
        {"令和元年4月30日", "runs from 2019-05-01 to 2019-12-31"},
        {"令和2年2月30日", "that month has 29 days, not 30"},
        {"慶応4年1月30日", "that month has 29 days, not 30"},
        {"R8.13.1", "not a month"},
        {"R8.12", "followed by year.month.day"},
        {"H8.12/17", "followed by year.month.day"},
    };
    for (const Case& c : cases) {
        const parsed<era_reading> r = from_era(c.text, kJp);
        EXPECT_FALSE(r) << c.text;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.text << ": " << r.error;
    }
}

// Every Japanese era date of every day from 593 to 2100 reads back to that
// day; and a day's era year follows the day before's or begins anew.
TEST(JapaneseEras, EveryEraDateOfEveryDayReadsBack) {
    long dates = 0;
    std::vector<era_date> now;
    for (sys_days d = day(593, 2, 7); d <= day(2100, 12, 31); d += std::chrono::days(1)) {
        era_dates(d, language::zh_hant, kJp, now);
        ASSERT_FALSE(now.empty()) << to_string(*to_civil(d));
        for (const era_date& e : now) {
            const std::string text = std::string(e.dynasty == "日本" ? "" : e.dynasty) + e.text;
            const parsed<era_reading> r = from_era(text, kJp);
            ASSERT_TRUE(r) << to_string(*to_civil(d)) << " " << text << ": " << r.error;
            ASSERT_EQ(r->day, d) << to_string(*to_civil(d)) << " " << text;
            ++dates;
        }
    }
    EXPECT_GT(dates, 550000);
}

}  // namespace
