// Era names: the era dates of a day and the day of an era date.
#include <string>
#include <vector>

#include "CalendarSupport.h"
#include "tavrel/eras.h"

using namespace tavrel;
using calendartest::day;

namespace {

std::vector<std::string> textsOf(sys_days d, language lang = language::zh_hans) {
    std::vector<std::string> out;
    for (const era_date& e : era_dates(d, lang)) out.push_back(std::string(e.dynasty) + " " + e.text);
    return out;
}

// The days the sources date, each read and written back (dates before
// 1582-10-15 in the Julian calendar).
TEST(Eras, DaysTheSourcesDate) {
    const struct {
        const char* text;
        civil_date date;
    } cases[] = {
        {"康熙五十二年三月十八", {1713, 4, 12}},
        {"顺治二年闰六月初一", {1645, 7, 23}},
        {"载初元年正月初一", {689, 12, 18}},
        {"景初三年後十二月初一", {240, 1, 12}},
        {"曹魏正始元年正月初一", {240, 2, 10}},
        {"始建国元年正月初一", {9, 1, 15}},
        {"吴嘉禾六年正月初一", {237, 2, 12}},
        {"魏青龙五年正月初一", {237, 2, 13}},
        {"唐贞观元年正月初一", {627, 1, 23}},
        {"光绪十年三月初一", {1884, 3, 27}},
        {"清康熙52年3月18日", {1713, 4, 12}},
        {"唐貞觀元年正月朔", {627, 1, 23}},
        {"民国115年12月17日", {2026, 12, 17}},
        {"民國元年1月1日", {1912, 1, 1}},
    };
    for (const auto& c : cases) {
        const parsed<era_reading> r = from_era(c.text);
        ASSERT_TRUE(r) << c.text << ": " << r.error;
        EXPECT_EQ((*r).day, *to_days(c.date)) << c.text;
    }
}

// Every regime of a divided age, each in its own months: 吴 began 嘉禾六年
// a day before 魏 began 青龙五年.
TEST(Eras, EveryRegimeOfADividedAge) {
    EXPECT_EQ(textsOf(day(237, 2, 13)), (std::vector<std::string>{"曹魏 青龙五年正月初一", "蜀汉 建兴十五年正月初一", "孙吴 嘉禾六年正月初二"}));
    EXPECT_EQ(textsOf(day(240, 1, 12), language::zh_hant),
              (std::vector<std::string>{"曹魏 景初三年後十二月初一", "蜀漢 延熙二年十二月初一", "孫吳 赤烏二年十二月初一"}));
    // A king's reign year in the Korean calendar, beside the Ming era.
    EXPECT_EQ(textsOf(day(1423, 4, 12)), (std::vector<std::string>{"明 永乐二十一年三月初二", "大朝鲜国 世宗五年三月初二"}));
    // The Republic's Gregorian years beside 宣统's last months.
    EXPECT_EQ(textsOf(day(1912, 1, 1)), (std::vector<std::string>{"清 宣统三年十一月十三", "中华民国 民国元年1月1日"}));
    EXPECT_EQ(textsOf(day(2026, 12, 17)), (std::vector<std::string>{"中华民国 民国115年12月17日"}));
    EXPECT_TRUE(era_dates(day(-300, 1, 1)).empty());
    // 崇祯 as loyalists still wrote it under the Qing, marked as beyond the reign.
    const std::vector<era_date> kangxi = era_dates(day(1713, 4, 12));
    ASSERT_EQ(kangxi.size(), 3u);
    EXPECT_TRUE(kangxi[0].beyond_reign);
    EXPECT_EQ(kangxi[0].text, "崇祯八十六年三月十八");
    EXPECT_EQ(kangxi[1].dynasty, "大朝鲜国");
    EXPECT_EQ(kangxi[2].dynasty, "清");
    EXPECT_FALSE(kangxi[2].beyond_reign);
    EXPECT_EQ(kangxi[2].emperor, "圣祖");
    EXPECT_EQ(kangxi[2].year, 52);
}

// Every way the sources write a date reads to the same day.
TEST(Eras, WaysOfWritingTheSameDay) {
    const sys_days want = day(1713, 4, 12);
    for (const char* t : {"康熙五十二年三月十八", "康熙五十二年三月十八日", "清康熙五十二年三月十八", "大清康熙52年3月18日",
                          "圣祖康熙五十二年三月十八", "聖祖康熙五十二年三月十八", "康熙五十二年三月乙未", " 康熙五十二年三月十八 "}) {
        const parsed<era_reading> r = from_era(t);
        ASSERT_TRUE(r) << t << ": " << r.error;
        EXPECT_EQ((*r).day, want) << t;
    }
    // 朔 and 晦, 廿 and 元年.
    EXPECT_EQ((*from_era("康熙五十二年三月朔")).day, day(1713, 3, 26));
    EXPECT_EQ((*from_era("康熙五十二年三月晦")).day + std::chrono::days(1), (*from_era("康熙五十二年四月初一")).day);
    EXPECT_EQ((*from_era("康熙五十二年三月廿三")).day, day(1713, 4, 17));
    EXPECT_EQ((*from_era("康熙元年正月初一")).day, (*from_era("康熙1年1月1日")).day);
}

TEST(Eras, BadInputSaysWhy) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"建武五年三月初一", "names 3 eras"},
        {"贞觀元年正月初一", "no era, emperor or dynasty"},
        {"贞观元年正月初一", "names 2 eras: 唐 太宗 贞观 (627–650); 西夏 崇宗 贞观 (1101–1114)"},
        {"康熙六十五年正月初一", "ended in its year 61"},
        {"康熙五十二年三月甲子", "no 甲子 day in that month"},
        {"康熙五十二年闰三月初一", "no such month"},
        {"康熙五十二年十三月初一", "not a month"},
        {"康熙五十二年三月四十", "not a day"},
        {"康熙", "year after 康熙 is missing"},
        {"康熙五十二年三月十八 and more", "follows the day"},
        {"民国115年2月30日", "has no day 30"},
        {"民国99999年12月31日", "outside the years"},
        {"foo", "no era, emperor or dynasty"},
        {"康熙一一一一一一一一一一一一一一一一年正月初一", "year after 康熙 is missing"},
    };
    for (const auto& c : cases) {
        const parsed<era_reading> r = from_era(c.text);
        EXPECT_FALSE(r) << c.text;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.text << ": " << r.error;
    }
    // A month of 29 days has no 三十.
    for (int m = 1; m <= 12; ++m) {
        const std::string first = "康熙五十二年" + std::to_string(m) + "月1日", last = "康熙五十二年" + std::to_string(m) + "月30日";
        const sys_days d = (*from_era(first)).day;
        const lunar_date l = *to_lunar(d + std::chrono::days(29));
        EXPECT_EQ(bool(from_era(last)), l.day == 30) << last;
    }
    EXPECT_FALSE(from_era(std::string(400, 'x')));
}

}  // namespace

namespace {

// Every era date of every day from −220 to 1912 reads back to that day, the
// regime's name before it; and each era's dates follow day by day.
TEST(Eras, EveryEraDateOfEveryDayReadsBack) {
    long dates = 0, twice = 0, byEmperor = 0;
    for (sys_days d = day(-220, 1, 1); d <= day(1912, 12, 31); d += std::chrono::days(1)) {
        for (const era_date& e : era_dates(d)) {
            if (e.dynasty == "中华民国" && d > day(1912, 3, 1)) continue;
            std::string text = std::string(e.dynasty.ends_with(e.era) && !e.era.empty() ? "" : e.dynasty) + e.text;
            parsed<era_reading> r = from_era(text);
            // An era's name its regime used twice (前凉 永安, 304 and 317):
            // the emperor tells them apart.
            if (!r && r.error.find("names") != std::string::npos) {
                text = std::string(e.dynasty) + std::string(e.emperor) + e.text;
                r = from_era(text);
                ++byEmperor;
            }
            ASSERT_TRUE(r) << to_string(*to_civil(d)) << " " << text << ": " << r.error;
            // The second of a month a long year held twice reads as the
            // first, with a note that says so.
            if ((*r).day != d && (*r).note.find("has the month twice") != std::string::npos) {
                ++twice;
                continue;
            }
            ASSERT_EQ((*r).day, d) << to_string(*to_civil(d)) << " " << text;
            ASSERT_EQ((*r).date.text, e.text) << to_string(*to_civil(d));
            ++dates;
        }
    }
    EXPECT_GT(dates, 1000000);
    EXPECT_LT(twice, 400);
    EXPECT_LT(byEmperor, dates / 50);
}

}  // namespace
