// Japan's and Korea's days off through the command: --country,
// TAVREL_COUNTRY and the locale, in every command that shows working days.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "RunTavrel.h"

using clitest::runTavrel;

namespace {

TEST(Country, ChoosesWhoseDaysOff) {
    EXPECT_EQ(runTavrel({"workday", "--country", "jp", "2026-09-22", "2026-09-24"}).out,
              "2026-09-22 火 休日（国民の休日）\n2026-09-24 木 平日\n");
    EXPECT_EQ(runTavrel({"workday", "2025-10-08"}, {}, {"TAVREL_COUNTRY=kr"}).out, "2025-10-08 수요일 휴일(대체공휴일)\n");
    EXPECT_EQ(runTavrel({"workday", "2026-09-22"}, {}, {"LANG=ja_JP.UTF-8"}).out, "2026-09-22 火 休日（国民の休日）\n");
    // The option over the variable; a bad option is a usage error, a bad
    // variable a warning.
    EXPECT_EQ(runTavrel({"workday", "--country=cn", "2026-09-22"}, {}, {"TAVREL_COUNTRY=jp"}).out, "2026-09-22 星期二 班\n");
    const auto bad = runTavrel({"workday", "--country", "tw", "2026-09-22"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("invalid argument for --country: 'tw' (cn, jp, kr)"), std::string::npos) << bad.err;
    const auto warned = runTavrel({"workday", "2026-09-22"}, {}, {"TAVREL_COUNTRY=tw"});
    EXPECT_EQ(warned.status, 0);
    EXPECT_NE(warned.err.find("ignoring TAVREL_COUNTRY='tw'"), std::string::npos) << warned.err;
    // Outside the days known, each country says its own span.
    const auto early = runTavrel({"workday", "--country", "jp", "1948-07-19"});
    EXPECT_EQ(early.status, 1);
    EXPECT_NE(early.err.find("days off in Japan are known from 1948-07-20"), std::string::npos) << early.err;
}

TEST(Country, HolidaysAndWorkdays) {
    const auto jp = runTavrel({"holidays", "2019", "--country", "jp"});
    EXPECT_EQ(jp.status, 0);
    EXPECT_EQ(jp.err, "");
    EXPECT_NE(jp.out.find("2019年の国民の祝日・休日\n2019-01-01 火 休日（元日）\n"), std::string::npos) << jp.out;
    EXPECT_NE(jp.out.find("2019-05-01 水 休日（天皇の即位の日）\n2019-05-02 木 休日（国民の休日）\n"), std::string::npos);
    EXPECT_NE(runTavrel({"holidays", "2030", "--country", "jp"}).out.find("2030年の国民の祝日・休日：2030年の春分の日・秋分の日は未発表"),
              std::string::npos);
    const auto json = runTavrel({"holidays", "2025", "--country", "kr", "--json"});
    EXPECT_NE(json.out.find(R"({"date":"2025-05-06","workday":false,"reason":"holiday","holiday":"대체공휴일","key":"substitute_holiday","statutory":true,"substitute":true,"announced":true,"country":"kr","provisional":false,"note":null})"),
              std::string::npos) << json.out;
    EXPECT_EQ(runTavrel({"workdays", "--country", "kr", "2025-01-01", "2025-12-31"}).out, "244\n");
    const auto ahead = runTavrel({"workdays", "--country", "kr", "2030-01-01", "2030-12-31"});
    EXPECT_NE(ahead.err.find("temporary holidays (임시공휴일) of 2030 are not yet known, and their election days are reckoned"),
              std::string::npos) << ahead.err;
    EXPECT_EQ(runTavrel({"workdays", "--country", "jp", "2019-04-26", "+1"}).out, "2019-05-07\n");
}

TEST(Country, CalListsTheDaysOff) {
    const auto r = runTavrel({"cal", "9", "2026", "--country", "jp"});
    EXPECT_NE(r.out.find("22休"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("国民の休日"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("放假安排"), std::string::npos);
    // Korea's days off are marked in the Korean calendar too.
    const auto kr = runTavrel({"cal", "10", "2025", "--lang", "ko"});
    EXPECT_NE(kr.out.find(" 8휴"), std::string::npos) << kr.out;  // 휴 in Korean
    EXPECT_NE(kr.out.find("대체공휴일"), std::string::npos) << kr.out;
}

TEST(Country, IcsAndPick) {
    const auto ics = runTavrel({"ics", "holidays", "--country", "kr", "--from", "2025", "--to", "2025"});
    EXPECT_EQ(ics.status, 0) << ics.err;
    EXPECT_NE(ics.out.find("SUMMARY:추석\r\n"), std::string::npos);
    EXPECT_NE(ics.out.find("DTSTART;VALUE=DATE:20251005\r\nDTEND;VALUE=DATE:20251008\r\n"), std::string::npos) << ics.out;
    EXPECT_NE(ics.out.find("UID:holiday-kr-20251005-chuseok-off@"), std::string::npos);
    // Japan's law holds for every year, announced or not.
    EXPECT_EQ(runTavrel({"ics", "holidays", "--country", "jp", "--from", "2040", "--to", "2040"}).status, 0);
    EXPECT_EQ(runTavrel({"ics", "holidays", "--country", "jp", "--from", "1900", "--to", "1900"}).status, 1);

    const auto pick = runTavrel({"pick", "祭祀", "--off", "--country", "jp", "--from", "2026-09-19", "--to", "2026-09-25"});
    EXPECT_EQ(pick.status, 0) << pick.err;
    for (const char* worked : {"2026-09-24", "2026-09-25"}) EXPECT_EQ(pick.out.find(worked), std::string::npos) << pick.out;
}

TEST(Country, AFileNamesItsCountry) {
    const std::string path = (std::filesystem::temp_directory_path() / "tavrel-country-test.txt").string();
    std::ofstream(path) << "country: jp\n2026-09-24 off 創立記念日\n";
    const auto jp = runTavrel({"workday", "--country", "jp", "--holidays", path, "2026-09-24"});
    const auto cn = runTavrel({"workday", "--holidays", path, "2026-09-24"});
    std::remove(path.c_str());
    EXPECT_EQ(jp.out, "2026-09-24 木 休日（創立記念日）\n");
    EXPECT_EQ(cn.out, "2026-09-24 星期四 班\n");
}

}  // namespace
