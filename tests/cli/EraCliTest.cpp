// Era dates through the command: read like any date, written with --era.
#include <gtest/gtest.h>

#include "RunTavrel.h"

using clitest::runTavrel;

namespace {

TEST(EraCli, ReadsEraDatesLikeAnyDate) {
    const auto o = runTavrel({"convert", "康熙五十二年三月十八", "吴嘉禾六年正月初一", "民国115年12月17日"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              "1713-04-12 星期三 癸巳年（蛇）三月十八\n"
              "0237-02-12 星期日 丙辰年（龙）十二月廿九 除夕\n"
              "2026-12-17 星期四 丙午年（马）十一月初九\n");
    // On standard input, and in the other commands.
    EXPECT_EQ(runTavrel({"convert"}, "世宗五年三月初一\n").out, "1423-04-11 星期日 癸卯年（兔）三月初一\n");
    EXPECT_NE(runTavrel({"almanac", "康熙五十二年三月十八"}).out.find("1713-04-12"), std::string::npos);
}

TEST(EraCli, WritesEveryEraDateOfTheDay) {
    EXPECT_EQ(runTavrel({"convert", "--era", "0237-02-13"}).out,
              "0237-02-13 星期一 丁巳年（蛇）正月初一 春节 曹魏青龙五年正月初一 蜀汉建兴十五年正月初一 孙吴嘉禾六年正月初二\n");
    EXPECT_EQ(runTavrel({"--lang", "zh-Hant", "convert", "--era", "0240-01-12"}).out,
              "0240-01-12 星期日 己未年（羊）後十二月初一 曹魏景初三年後十二月初一 蜀漢延熙二年十二月初一 孫吳赤烏二年十二月初一\n");
    const auto json = runTavrel({"convert", "--era", "--json", "1713-04-12"});
    EXPECT_NE(json.out.find(R"({"dynasty":"清","emperor":"圣祖","era":"康熙","year":52,"month":3,"leap":false,"day":18,"text":"康熙五十二年三月十八","beyond_reign":false})"),
              std::string::npos)
        << json.out;
    EXPECT_NE(runTavrel({"convert", "--era", "--json", "-0300-01-01"}).out.find(R"("eras":[]})"), std::string::npos);
}

TEST(EraCli, SaysWhyAnEraDateIsNotADay) {
    const auto o = runTavrel({"convert", "建武五年三月初一", "康熙六十五年正月初一", "康熙五十二年三月三十一"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("'建武五年三月初一': '建武' names 3 eras: 东汉 光武帝 建武 (25–56); 后赵 太祖 建武 (335–349); 南齐 明帝 建武 (494–498)"),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find("康熙 has no year 65: the era ended in its year 61"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("that month has 30 days, not 31"), std::string::npos) << o.err;
    // A year the sources used beyond the reign is answered, with a note.
    const auto beyond = runTavrel({"convert", "崇祯八十六年三月十八"});
    EXPECT_EQ(beyond.status, 0);
    EXPECT_EQ(beyond.out, "1713-04-12 星期三 癸巳年（蛇）三月十八\n");
    EXPECT_NE(beyond.err.find("tavrel: note: 崇祯 86: the sources used the era beyond its reign"), std::string::npos) << beyond.err;
}

// No era has a year 0; the Republic counts from 民国元年.
TEST(EraCli, YearsThatNeverWere) {
    const struct {
        const char* date;
        const char* reason;
    } cases[] = {
        {"民国0年1月1日", "民国 has no year 0: its years count from 民国元年, 1912"},
        {"令和0年1月1日", "令和 has no year 0: an era's years count from 元年, its first"},
        {"R0.1.1", "令和 has no year 0: an era's years count from 元年, its first"},
        {"康熙〇年正月初一", "康熙 has no year 0: an era's years count from 元年, its first"},
        {"世宗0年1月1日", "世宗 has no year 0: an era's years count from 元年, its first"},
    };
    for (const auto& c : cases) {
        const auto o = runTavrel({"convert", c.date});
        EXPECT_EQ(o.status, 1) << c.date;
        EXPECT_EQ(o.out, "") << c.date;
        EXPECT_NE(o.err.find(c.reason), std::string::npos) << c.date << ": " << o.err;
    }
    EXPECT_EQ(runTavrel({"convert", "民国1年1月1日"}).out.substr(0, 10), "1912-01-01");
}

// 武周's 正月 is the 子 month, its 一月 the 寅 month; elsewhere 一月 is 正月.
TEST(EraCli, WuZhouFirstMonths) {
    EXPECT_EQ(runTavrel({"convert", "载初元年一月初一"}).out.substr(0, 10), "0690-02-15");
    EXPECT_EQ(runTavrel({"convert", "载初元年正月初一"}).out.substr(0, 10), "0689-12-18");
    const auto plain = runTavrel({"convert", "载初元年一月初一"});
    EXPECT_EQ(plain.err, "");  // one month meant, no note of a month twice
    EXPECT_EQ(runTavrel({"convert", "康熙五十二年一月初一"}).out, runTavrel({"convert", "康熙五十二年正月初一"}).out);
}

}  // namespace
