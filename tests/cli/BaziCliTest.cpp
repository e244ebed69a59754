// tavrel bazi: births on the clocks of the tz database, their gaps and
// repeats, the solar time asked for, and the page and JSON of the chart.
#include <gtest/gtest.h>

#include <algorithm>

#include "RunTavrel.h"

using clitest::runTavrel;

namespace {

std::string field(const std::string& json, const std::string& key) {
    const size_t at = json.find("\"" + key + "\":\"");
    if (at == std::string::npos) return {};
    const size_t start = at + key.size() + 4;
    return json.substr(start, json.find('"', start) - start);
}

TEST(Bazi, TheClocksOfShanghai) {
    // Summer time of 1986: 02:00-03:00 on 4 May never came, 01:00-02:00 on
    // 14 September came twice.
    const auto gap = runTavrel({"bazi", "1986-05-04", "02:30"});
    EXPECT_EQ(gap.status, 1);
    EXPECT_NE(gap.err.find("no such time in Asia/Shanghai: its clocks went from 02:00 to 03:00"), std::string::npos) << gap.err;
    const auto twice = runTavrel({"bazi", "1986-09-14", "01:30"});
    EXPECT_EQ(twice.status, 1);
    EXPECT_NE(twice.err.find("came twice in Asia/Shanghai, at UTC+09:00 and again at UTC+08:00"), std::string::npos) << twice.err;
    const auto earlier = runTavrel({"bazi", "--earlier", "--json", "1986-09-14", "01:30"});
    const auto later = runTavrel({"bazi", "--later", "--json", "1986-09-14", "01:30"});
    EXPECT_EQ(field(earlier.out, "birth"), "1986-09-14T01:30:00+09:00");
    EXPECT_EQ(field(earlier.out, "instant"), "1986-09-13T16:30:00Z");
    EXPECT_EQ(field(later.out, "instant"), "1986-09-13T17:30:00Z");
    // 1940: midnight skipped on 1 June; the 子 hour of 12 October twice.
    EXPECT_NE(runTavrel({"bazi", "1940-06-01", "00:30"}).err.find("went from 00:00 to 01:00"), std::string::npos);
    EXPECT_NE(runTavrel({"bazi", "1940-10-12", "23:30"}).err.find("came twice"), std::string::npos);
    // A summer-time birth is an hour earlier than the same clock time at +08:00.
    EXPECT_EQ(field(runTavrel({"bazi", "--json", "1990-05-20", "14:30"}).out, "instant"), "1990-05-20T05:30:00Z");
    EXPECT_EQ(field(runTavrel({"bazi", "--json", "--offset", "+08:00", "1990-05-20", "14:30"}).out, "instant"),
              "1990-05-20T06:30:00Z");
    // Another zone, and its mean time before standard time.
    EXPECT_EQ(field(runTavrel({"bazi", "--json", "--tz", "Asia/Tokyo", "2000-01-01", "09:00:30"}).out, "instant"),
              "2000-01-01T00:00:30Z");
}

TEST(Bazi, SolarTimeAndConventions) {
    const auto apparent = runTavrel({"bazi", "--json", "--offset", "+08:00", "--longitude", "75.99", "--solar-time", "true",
                                     "2024-06-01", "01:30"});
    EXPECT_EQ(apparent.status, 0) << apparent.err;
    EXPECT_EQ(field(apparent.out, "solar_time").substr(0, 13), "2024-05-31T22");
    EXPECT_NE(apparent.out.find(R"("day":{"pillar":"乙未")"), std::string::npos) << apparent.out;
    const auto page = runTavrel({"bazi", "--female", "--offset", "+08:00", "1990-05-20", "14:30"});
    EXPECT_NE(page.out.find("坤造（女）"), std::string::npos);
    EXPECT_NE(page.out.find("\n天干  庚              辛              乙              癸\n"), std::string::npos) << page.out;
    EXPECT_NE(page.out.find("起运 4年9个月29天13小时8分（按秒，逆排），交运 1995-03-22 03:38:00"), std::string::npos) << page.out;
    // Births from standard input, one a line.
    const auto many = runTavrel({"bazi", "--json", "--offset", "+08:00"}, "1990-05-20 14:30\n2000-02-29 23:59:59\n");
    EXPECT_EQ(many.status, 0) << many.err;
    EXPECT_EQ(std::count(many.out.begin(), many.out.end(), '\n'), 2);
}

TEST(Bazi, PillarsOnAClock) {
    // 1990-05-20 15:30 in Shanghai was summer time: 申 on the clock, but
    // 14:30 of mean time at 120° E, 未.
    EXPECT_NE(runTavrel({"pillars", "--tz", "Asia/Shanghai", "1990-05-20", "15:30"}).out.find("庚午年 辛巳月 乙酉日 甲申时"),
              std::string::npos);
    EXPECT_NE(runTavrel({"pillars", "--tz", "Asia/Shanghai", "--longitude", "120", "--solar-time", "mean", "1990-05-20", "15:30"})
                  .out.find("庚午年 辛巳月 乙酉日 癸未时"),
              std::string::npos);
    // Kashgar's true solar time turns the day back; the day kept till midnight.
    EXPECT_NE(runTavrel({"pillars", "--longitude", "75.99", "--solar-time", "true", "2024-06-01", "01:30"}).out.find("乙未日 丁亥时"),
              std::string::npos);
    EXPECT_NE(runTavrel({"pillars", "--zi", "00", "2024-03-10", "23:30"}).out.find("癸酉日 甲子时"), std::string::npos);
    EXPECT_EQ(runTavrel({"pillars", "--tz", "Asia/Shanghai", "1986-05-04", "02:30"}).status, 1);
    // The last years served: the pillars, though no chart's luck fits in them.
    EXPECT_EQ(runTavrel({"pillars", "--offset", "+08:00", "32767-06-01", "12:00"}).out,
              runTavrel({"pillars", "32767-06-01", "12:00"}).out);
    EXPECT_EQ(runTavrel({"pillars", "--lunar-months", "--zi", "00", "2024-03-10", "23:30"}).status, 2);
}

TEST(Bazi, ABirthplaceByName) {
    // 喀什 by name is Kashgar's longitude on Beijing time: the day turns back
    // as with --longitude 75.99.
    const auto kashgar = runTavrel({"bazi", "--json", "--place", "喀什", "--solar-time", "true", "2024-06-01", "01:30"});
    EXPECT_EQ(kashgar.status, 0) << kashgar.err;
    EXPECT_EQ(field(kashgar.out, "birth"), "2024-06-01T01:30:00+08:00");
    EXPECT_NE(kashgar.out.find(R"("day":{"pillar":"乙未")"), std::string::npos) << kashgar.out;
    // A city abroad brings its own clock, unless another is given.
    EXPECT_EQ(field(runTavrel({"bazi", "--json", "--place", "New York", "2000-01-01", "12:00"}).out, "birth"),
              "2000-01-01T12:00:00-05:00");
    EXPECT_EQ(field(runTavrel({"bazi", "--json", "--place", "New York", "--offset", "+08:00", "2000-01-01", "12:00"}).out,
                    "birth"),
              "2000-01-01T12:00:00+08:00");
    // The page names the place the solar time is taken at.
    EXPECT_NE(runTavrel({"bazi", "--place", "Chengdu", "--solar-time", "mean", "1988-07-01", "08:15"})
                  .out.find("平太阳时 1988-07-01 06:11:16（成都市，东经104.07°）"),
              std::string::npos);
    // At 23:18 true solar time in Ürümqi the day has turned to the next (子 hour).
    EXPECT_EQ(runTavrel({"pillars", "--place", "乌鲁木齐", "--solar-time", "true", "2024-06-01", "01:30"}).out,
              "2024-06-01 01:30 星期六\n甲辰年 己巳月 丙申日 戊子时（龙）\n");
    // The list completion offers, a place a line.
    const auto list = runTavrel({"bazi", "--places"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("Chengdu\t成都市\t四川\tAsia/Shanghai\t104.0"), std::string::npos) << list.out.substr(0, 400);
}

// A birth at the very end of the years served says why it has no chart.
TEST(Bazi, ABirthAtTheEdgeOfTheYears) {
    const auto r = runTavrel({"bazi", "32767-12-31", "23:59"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the chart needs the 节 before and after the birth, and one of them lies outside the years"), std::string::npos)
        << r.err;
}

TEST(Bazi, BadUsage) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"bazi", "--tz", "Mars/Olympus", "2000-01-01", "12:00"}, "unknown time zone: 'Mars/Olympus'"},
        // A zone is a name of the database, never a path to a file.
        {{"bazi", "--tz", "../../../etc/passwd", "2000-01-01", "12:00"}, "unknown time zone"},
        {{"bazi", "--tz", "/usr/share/zoneinfo/Asia/Tokyo", "2000-01-01", "12:00"}, "unknown time zone"},
        {{"bazi", "--solar-time", "true", "2000-01-01", "12:00"}, "need the birthplace"},
        {{"bazi", "--zi", "12", "2000-01-01", "12:00"}, "invalid argument for --zi"},
        {{"bazi", "--offset", "8", "2000-01-01", "12:00"}, "not an offset: '8'"},
        {{"bazi", "--longitude", "190", "2000-01-01", "12:00"}, "not a longitude"},
        {{"bazi", "--male", "--female", "2000-01-01", "12:00"}, "not both"},
        {{"bazi", "2000-01-01"}, "give DATE TIME"},
        {{"bazi", "--place", "Atlantis", "2000-01-01", "12:00"}, "unknown place: 'Atlantis'"},
        // A name two places share lists both, each as it can be named alone.
        {{"bazi", "--place", "Suzhou", "2000-01-01", "12:00"}, "'Suzhou' names 2 places: 苏州市 (Suzhou, 江苏, 120.60°E), 宿州市 (Suzhou, 安徽, 116.98°E)"},
        {{"bazi", "--place", "London", "2000-01-01", "12:00"}, "London, GB"},
        {{"bazi", "--place", "成都", "--longitude", "104", "2000-01-01", "12:00"}, "give --place or --longitude, not both"},
    };
    for (const auto& k : cases) {
        const auto r = runTavrel(k.args);
        EXPECT_EQ(r.status, 2) << k.message;
        EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err;
    }
    const auto bad = runTavrel({"bazi", "2000-02-30", "12:00"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(runTavrel({"bazi", "2000-01-01", "24:00"}).err.find("no such time of day"), std::string::npos);
}

}  // namespace
