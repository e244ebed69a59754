// The tavrel command, run as a person or a script runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

#include "RunTavrel.h"
#include "Parse.h"
#include "Text.h"
#include "tavrel/tavrel.h"

using clitest::Outcome;
using clitest::runTavrel;

namespace {

// The text in columns [from, from + width) of a line, which ends in spaces
// where the line is shorter; a wide character cut by either edge is left out,
// so that the text falls short of the width.
std::string columns(const std::string& line, int from, int width) {
    std::string out;
    int col = 0;
    for (size_t byte = 0; byte < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[byte]);
        const size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        const std::string ch = line.substr(byte, len);
        const int w = cli::displayWidth(ch);
        if (col >= from && col + w <= from + width) out += ch;
        col += w;
        byte += len;
    }
    const int end = from + width;
    if (col < end) out += std::string(size_t(end - std::max(col, from)), ' ');
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(Convert, TellingDatesBothWays) {
    const struct {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"convert", "2024-02-10"}, "2024-02-10 星期六 甲辰年（龙）正月初一 春节\n"},
        {{"convert", "2024-02-04"}, "2024-02-04 星期日 癸卯年（兔）十二月廿五 立春 16:27\n"},
        {{"convert", "2025-01-28"}, "2025-01-28 星期二 甲辰年（龙）十二月廿九 除夕\n"},
        {{"convert", "0000-03-01"}, "0000-03-01 星期一 庚申年（猴）正月初七\n"},
        {{"convert", "1582-10-15"}, "1582-10-15 星期五 壬午年（马）九月十九\n"},
        {{"convert", "--lunar", "2023-闰2-1"}, "2023-03-22 星期三 癸卯年（兔）闰二月初一\n"},
        {{"convert", "-l", "2023-L2-1"}, "2023-03-22 星期三 癸卯年（兔）闰二月初一\n"},
        {{"convert", "--lunar", "2024-8-15"}, "2024-09-17 星期二 甲辰年（龙）八月十五 中秋\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = runTavrel(c.args);
        EXPECT_EQ(o.status, 0) << c.args.back() << o.err;
        EXPECT_EQ(o.out, c.expected);
        EXPECT_EQ(o.err, "");
    }
}

// A year of days through standard input, as JSON: each answer is the
// library's, and its lunar date read back with --lunar gives the day again.
TEST(Convert, JsonBatchAgreesWithTheLibraryBothWays) {
    std::string input, lunarInput;
    std::vector<tavrel::sys_days> days;
    for (tavrel::sys_days d = *tavrel::to_days({2033, 1, 1}); d <= *tavrel::to_days({2034, 2, 28}); d += std::chrono::days(1)) {
        days.push_back(d);
        input += tavrel::to_string(*tavrel::to_civil(d)) + "\n";
        const tavrel::lunar_date l = *tavrel::to_lunar(d);
        lunarInput += std::to_string(l.year) + "-" + (l.leap ? "闰" : "") + std::to_string(l.month) + "-" + std::to_string(l.day) + "\n";
    }
    const Outcome o = runTavrel({"convert", "--json"}, input);
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> answers = lines(o.out);
    ASSERT_EQ(answers.size(), days.size());
    const std::regex lunar(R"re("lunar":\{"year":(-?\d+),"month":(\d+),"leap":(true|false),"day":(\d+),"text":"([^"]+)"\})re");
    for (size_t i = 0; i < days.size(); ++i) {
        const tavrel::lunar_date l = *tavrel::to_lunar(days[i]);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(answers[i], m, lunar)) << answers[i];
        EXPECT_EQ(std::stoi(m[1]), l.year);
        EXPECT_EQ(std::stoi(m[2]), l.month);
        EXPECT_EQ(m[3] == "true", l.leap);
        EXPECT_EQ(std::stoi(m[4]), l.day);
        EXPECT_NE(answers[i].find("\"date\":\"" + tavrel::to_string(*tavrel::to_civil(days[i])) + "\""), std::string::npos);
        EXPECT_NE(answers[i].find("\"year_pillar\":\"" + std::string(l.year_pair().name()) + "\""), std::string::npos);
        const auto term = tavrel::term_on(days[i]);
        EXPECT_EQ(answers[i].find("\"term\":null") == std::string::npos, term.has_value()) << answers[i];
    }
    const Outcome back = runTavrel({"convert", "--lunar"}, lunarInput);
    ASSERT_EQ(back.status, 0) << back.err;
    const std::vector<std::string> gregorian = lines(back.out);
    ASSERT_EQ(gregorian.size(), days.size());
    for (size_t i = 0; i < days.size(); ++i) EXPECT_EQ(gregorian[i].substr(0, 10), tavrel::to_string(*tavrel::to_civil(days[i])));
}

TEST(Convert, BadDatesAreNamedAndTheRestAnswered) {
    const Outcome o = runTavrel({"convert"}, "2024-02-10\n2023-02-29\nabc\n\n1582-10-10\n2024-13-01\n40000-01-01\n2024-02-11\n");
    EXPECT_EQ(o.status, 1);
    const std::vector<std::string> answered = lines(o.out);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0].substr(0, 10), "2024-02-10");
    EXPECT_EQ(answered[1].substr(0, 10), "2024-02-11");
    EXPECT_EQ(o.err,
              "tavrel: '2023-02-29': no such day in that month\n"
              "tavrel: 'abc': not a date (expected YYYY-MM-DD)\n"
              "tavrel: '1582-10-10': dropped in the change to the Gregorian calendar (5-14 October 1582)\n"
              "tavrel: '2024-13-01': no such month\n"
              "tavrel: '40000-01-01': outside the years -32768 to 32767\n");
    const Outcome lunar = runTavrel({"convert", "--lunar", "2023-闰3-1", "2024-1-30", "2024-1-29", "2024-0-1"});
    EXPECT_EQ(lunar.status, 1);
    EXPECT_EQ(lines(lunar.out).size(), 1u);
    EXPECT_EQ(lunar.err,
              "tavrel: '2023-闰3-1': no such leap month in that year\n"
              "tavrel: '2024-1-30': that lunar month has only 29 days\n"
              "tavrel: '2024-0-1': no such month\n");
}

TEST(Usage, ErrorsExitTwoWithAPointerToHelp) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"frobnicate"}, {"--frob"}, {"convert", "--frob"}, {"cal", "1", "2", "3"}, {"cal", "--color=sometimes"},
             {"terms", "2024", "2025"}, {"pillars", "-x"}, {"cal", "-3", "2024"}}) {
        const Outcome o = runTavrel(args);
        EXPECT_EQ(o.status, 2) << args.back();
        EXPECT_NE(o.err.find("Try 'tavrel"), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"cal", "--help"}, {"convert", "-h"}, {"terms", "--help"}, {"pillars", "--help"}}) {
        const Outcome o = runTavrel(args);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out.rfind("Usage: tavrel", 0), 0u) << o.out;
    }
    const Outcome v = runTavrel({"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "tavrel " TAVREL_VERSION_TEXT "\n");
    EXPECT_EQ(runTavrel({"cal", "13", "2024"}).status, 1);
    EXPECT_EQ(runTavrel({"cal", "40000"}).status, 1);
}

// Columns line up: a day's number sits centred over its lunar label, every
// line fits 80 columns, and colour appears only when asked for.
// A label too long for its cell is cut to the lunar day and marked *, and
// the month says what * means, in its language; without a * it says nothing.
TEST(Cal, ExplainsItsStars) {
    const auto en = runTavrel({"cal", "--lang", "en", "2", "2024"});
    EXPECT_NE(en.out.find(" 23*"), std::string::npos) << en.out;
    EXPECT_TRUE(en.out.ends_with("*  a solar term or festival too long for its cell, named above\n")) << en.out;
    const auto zh = runTavrel({"cal", "2", "2024"});
    EXPECT_EQ(zh.out.find('*'), std::string::npos) << zh.out;
}

// Months and dates as people write them in Chinese, Japanese and Korean.
TEST(Cal, MonthsAsPeopleWriteThem) {
    const std::string february = runTavrel({"cal", "2", "2024"}).out;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"cal", "二月", "2024"}, {"cal", "2月", "2024"}, {"cal", "2024年2月"}, {"cal", "2024년 2월"}, {"cal", "2024년", "2월"}}) {
        const auto r = runTavrel(args);
        EXPECT_EQ(r.status, 0) << args[1] << r.err;
        EXPECT_EQ(r.out, february) << args[1];
    }
    const std::string day = runTavrel({"convert", "2024-02-10"}).out;
    for (const char* d : {"2024年2月10日", "2024年2月10号", "2024.2.10", "2024/2/10", "2024년 2월 10일", "２０２４年２月１０日"})
        EXPECT_EQ(runTavrel({"convert", d}).out, day) << d;
    const std::string leap = runTavrel({"convert", "--lunar", "2023-闰2-1"}).out;
    for (const char* d : {"二〇二三年闰二月初一", "农历2023年闰2月1日"}) EXPECT_EQ(runTavrel({"convert", "--lunar", d}).out, leap) << d;
    // A date the shell split at its space is read whole.
    EXPECT_EQ(runTavrel({"convert", "--lunar", "2023", "闰二月初一"}).out, leap);
    EXPECT_EQ(runTavrel({"convert", "--lunar", "2023", "Leap", "Second", "Month", "1"}).status, 1);  // more than two words: quote them
}

TEST(Cal, ColumnsAlignAndColourOnlyWhenAsked) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"cal", "2", "2024"}, {"cal", "12", "2033"}, {"cal", "10", "1582"}, {"cal", "2024"}, {"cal", "-3", "1", "2025"}}) {
        const Outcome o = runTavrel(args);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out.find('\x1b'), std::string::npos);
        const std::vector<std::string> ls = lines(o.out);
        for (const std::string& l : ls) EXPECT_LE(cli::displayWidth(l), 80) << l;
        for (size_t i = 0; i + 1 < ls.size(); ++i) {
            // A line of day numbers: each number's cell is six columns.
            if (!std::regex_match(ls[i], std::regex(R"(( *\d{1,2})+)"))) continue;
            const std::string& labels = ls[i + 1];
            for (size_t cell = 0; cell * 7 < ls[i].size(); ++cell) {
                const std::string cellText = ls[i].substr(cell * 7, std::min<size_t>(6, ls[i].size() - cell * 7));
                const std::string number(cli::trim(cellText));
                if (number.empty()) continue;
                // The label beneath fills columns of the same cell, and no other.
                const std::string label = columns(labels, int(cell) * 7, 6);
                EXPECT_FALSE(cli::trim(label).empty()) << "no label under " << number << ": " << labels;
                EXPECT_EQ(cli::displayWidth(label), 6) << "label cut under " << number << ": " << labels;
            }
        }
    }
    const Outcome coloured = runTavrel({"cal", "--color=always", "2", "2024"});
    EXPECT_NE(coloured.out.find("\x1b[31m"), std::string::npos);  // festivals
    EXPECT_NE(coloured.out.find("\x1b[32m"), std::string::npos);  // terms
    EXPECT_NE(runTavrel({"cal", "--color=always", "2", "2024"}, {}, {"NO_COLOR=1"}).out.find('\x1b'), std::string::npos);
    EXPECT_EQ(runTavrel({"cal", "--color=never", "2", "2024"}).out.find('\x1b'), std::string::npos);
}

// October 1582 as it was: Thursday the 4th, then Friday the 15th; 霜降 on
// the 24th.
TEST(Cal, TheMonthOfTheGregorianReform) {
    const Outcome o = runTavrel({"cal", "10", "1582"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> ls = lines(o.out);
    ASSERT_GE(ls.size(), 4u);
    EXPECT_EQ(ls[2], "   1      2      3      4     15     16     17");
    EXPECT_NE(o.out.find("霜降 10月24日 02:57"), std::string::npos) << o.out;
}

TEST(TermsAndPillars, TellingYearsAndMoments) {
    const Outcome t = runTavrel({"terms", "2024"});
    ASSERT_EQ(t.status, 0);
    const std::vector<std::string> ls = lines(t.out);
    ASSERT_EQ(ls.size(), 24u);
    EXPECT_EQ(ls[2], "立春  2024-02-04 星期日 16:27");
    EXPECT_EQ(ls[23].substr(0, 6), "冬至");
    const Outcome j = runTavrel({"terms", "--json", "2008"});
    EXPECT_NE(j.out.find(R"({"number":3,"name":"立春","date":"2008-02-04","weekday":1,"time":"19:01","datetime":"2008-02-04T19:01:00+08:00"})"),
              std::string::npos);
    const Outcome p = runTavrel({"pillars", "2008-02-04", "19:01"});
    EXPECT_EQ(p.out, "2008-02-04 19:01 星期一\n戊子年 甲寅月 甲戌日 甲戌时（鼠）\n");
    const Outcome pl = runTavrel({"pillars", "--lunar-months", "2008-02-04", "19:01"});
    EXPECT_EQ(lines(pl.out).at(1), "丁亥年 癸丑月 甲戌日 甲戌时（猪）");
    EXPECT_EQ(runTavrel({"pillars", "2008-02-04", "25:00"}).status, 1);
    EXPECT_EQ(runTavrel({"pillars", "2008-02-30"}).status, 1);
}

// "Now" is one instant on the calendar's clock, UTC+8, whatever zone the
// computer keeps: 07:33 UTC on 10 February 2024 is 15:33 in Beijing.
TEST(TermsAndPillars, NowIsTheSameInstantInEveryZone) {
    // A sanitizer build must accept libfaketime ahead of its runtime.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::vector<std::string> clock = {"LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                                            "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0",
                                            "FAKETIME_FMT=%s", "FAKETIME=@1707550380"};
    for (const char* zone : {"TZ=Asia/Shanghai", "TZ=UTC", "TZ=America/New_York"}) {
        std::vector<std::string> env = clock;
        env.push_back(zone);
        const Outcome p = runTavrel({"pillars"}, "", env);
        EXPECT_EQ(p.out, "2024-02-10 15:33 星期六\n甲辰年 丙寅月 甲辰日 壬申时（龙）\n") << zone;
        // Late in the evening in New York is already tomorrow in Beijing.
        env[3] = "FAKETIME=@1707606000";  // 23:00 UTC: 07:00 on the 11th
        EXPECT_EQ(lines(runTavrel({"pillars"}, "", env).out).at(0), "2024-02-11 07:00 星期日") << zone;
        EXPECT_NE(runTavrel({"cal"}, "", env).out.find("2024年2月"), std::string::npos) << zone;
    }
}

// A day's almanac: a page with 宜 and 忌 first, or one JSON object a line
// with its keys in their order; bad dates are named and the rest answered.
TEST(Almanac, APageOrAJsonLine) {
    const Outcome page = runTavrel({"almanac", "2024-12-08"});
    ASSERT_EQ(page.status, 0) << page.err;
    const std::vector<std::string> ls = lines(page.out);
    ASSERT_GE(ls.size(), 24u);
    EXPECT_EQ(ls[0], "2024-12-08 星期日  十一月初八  甲辰年 丙子月 丙午日");
    EXPECT_EQ(ls[1], "宜      治病 破屋 坏垣 余事勿取");
    EXPECT_EQ(ls[2], "忌      诸事不宜");
    EXPECT_EQ(ls[3], "建除    破");
    EXPECT_NE(page.out.find("\n时辰\n  时刻   干支  值神  黄黑道  冲  煞  宜/忌\n  23:00  戊子  金匮  黄道    马  南  宜 "),
              std::string::npos) << page.out;
    EXPECT_EQ(std::count(page.out.begin(), page.out.end(), ':'), 12) << "the twelve periods";
    // Within 80 columns; a long list goes on under its first word.
    for (const std::string& l : ls) EXPECT_LE(cli::displayWidth(l), 80) << l;
    EXPECT_NE(page.out.find("\n                                        安葬 赴任 作灶\n"), std::string::npos) << page.out;
    // In Traditional Chinese the almanac's words are Traditional; in the
    // other languages it stays Chinese and says so once.
    const Outcome hant = runTavrel({"--lang", "zh-Hant", "almanac", "2024-12-08"});
    EXPECT_NE(hant.out.find("宜      治病 破屋 壞垣 餘事勿取\n忌      諸事不宜\n"), std::string::npos) << hant.out;
    EXPECT_NE(hant.out.find("\n沖      鼠\n"), std::string::npos);
    EXPECT_EQ(hant.err, "");
    const Outcome english = runTavrel({"--lang", "en", "almanac", "2024-12-08", "2024-12-09"});
    EXPECT_EQ(english.out, runTavrel({"almanac", "2024-12-08", "2024-12-09"}).out);
    EXPECT_EQ(english.err, "tavrel: the almanac is told in Chinese\n");
    EXPECT_NE(runTavrel({"--lang", "zh-Hant", "almanac", "--json", "2024-12-08"}).out.find(R"("ji":["諸事不宜"])"), std::string::npos);
    const Outcome j = runTavrel({"almanac", "--json"}, "2024-12-08\n2024-02-30\n2024-07-21\n");
    EXPECT_EQ(j.status, 1);
    EXPECT_NE(j.err.find("'2024-02-30'"), std::string::npos);
    std::vector<std::string> objects = lines(j.out);
    // The bad line answers in its place, so that the n-th answer is the n-th line.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[1], R"({"input":"2024-02-30","error":"no such day in that month"})");
    objects.erase(objects.begin() + 1);
    std::vector<std::string> keys;
    const std::regex key(R"re(\{"([a-z_]+)":|,"([a-z_]+)":)re");
    const std::string first = objects[0].substr(0, objects[0].find(R"("hours")") + 8);
    for (std::sregex_iterator it(first.begin(), first.end(), key), end; it != end; ++it)
        keys.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    // The keys, nested ones too, are the library's record's, in its order.
    struct Keys final : tavrel::almanac_visitor {
        std::vector<std::string> seen;
        bool inHours = false;
        void add(std::string_view k) {
            if (!inHours) seen.emplace_back(k);
        }
        void text(std::string_view k, std::string_view, std::string_view) override { add(k); }
        void number(std::string_view k, std::string_view, int) override { add(k); }
        void flag(std::string_view k, std::string_view, bool) override { add(k); }
        void none(std::string_view k, std::string_view) override { add(k); }
        void words(std::string_view k, std::string_view, const tavrel::word_list&) override { add(k); }
        void begin_record(std::string_view k, std::string_view) override { add(k); }
        void end_record() override {}
        void begin_rows(std::string_view k, std::string_view) override { add(k), inHours = true; }
        void begin_row() override {}
        void end_row() override {}
        void end_rows() override {}
    } record;
    tavrel::visit_almanac(*tavrel::almanac_of(*tavrel::to_days({2024, 12, 8})), record);
    const std::vector<std::string> expected = record.seen;
    EXPECT_EQ(std::vector<std::string_view>(expected.begin(), expected.begin() + 3),
              (std::vector<std::string_view>{"date", "weekday", "lunar"}));
    std::vector<std::string> top;
    for (std::string_view k : tavrel::almanac_keys()) top.emplace_back(k);
    EXPECT_EQ(top.back(), "hours");
    EXPECT_EQ(keys, expected);
    EXPECT_NE(objects[0].find(R"("weekday":"星期日")"), std::string::npos);
    EXPECT_NE(objects[0].find(R"("year_pillar":"甲辰","month_pillar":"丙子","day_pillar":"丙午")"), std::string::npos);
    EXPECT_NE(objects[0].find(R"("ji":["诸事不宜"])"), std::string::npos);
    EXPECT_NE(objects[0].find(R"("nine_days":null,"dog_days":null,"plum_rain":null)"), std::string::npos);
    EXPECT_NE(objects[0].find(R"("ji":[]})"), std::string::npos);  // an hour with nothing to avoid
    EXPECT_EQ(objects[0].find("无"), std::string::npos);
    EXPECT_NE(objects[1].find(R"("dog_days":"初伏第7天")"), std::string::npos) << objects[1];
    EXPECT_EQ(runTavrel({"almanac", "--frob"}).status, 2);
    EXPECT_EQ(runTavrel({"almanac", "--help"}).status, 0);
}

// pick over a year: every day it gives suits the activity (and is off, and
// 黄道, when asked), and every day it leaves out does not.
TEST(Pick, AYearAgainstTheAlmanacAndTheWorkingDays) {
    const Outcome o = runTavrel({"pick", "嫁娶", "--from", "2026-01-01", "--to", "2026-12-31", "--off", "--huangdao", "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    std::set<std::string> picked;
    for (const std::string& line : lines(o.out)) {
        picked.insert(line.substr(9, 10));
        EXPECT_NE(line.find(R"("god_type":"黄道")"), std::string::npos) << line;
        EXPECT_NE(line.find(R"(,"workday":false})"), std::string::npos) << line;
    }
    int expected = 0;
    for (tavrel::sys_days d = *tavrel::to_days({2026, 1, 1}); d <= *tavrel::to_days({2026, 12, 31}); d += std::chrono::days(1)) {
        const tavrel::day_almanac a = *tavrel::almanac_of(d);
        const bool suits = a.yi.contains("嫁娶") && !a.ji.contains("嫁娶") && tavrel::huangdao(a.god) && !*tavrel::is_workday(d);
        expected += suits;
        EXPECT_EQ(picked.count(tavrel::to_string(*tavrel::to_civil(d))) == 1, suits) << tavrel::to_string(*tavrel::to_civil(d));
    }
    EXPECT_EQ(int(picked.size()), expected);
    EXPECT_GT(expected, 5);
    // The plain form: one line a day, 休 for each.
    const Outcome plain = runTavrel({"pick", "嫁娶", "--from", "2026-01-01", "--to", "2026-12-31", "--off", "--huangdao"});
    EXPECT_EQ(lines(plain.out).size(), picked.size());
    EXPECT_NE(plain.out.find(" 休  "), std::string::npos);

    // Words as people write them; an unknown one is a usage error that names
    // the closest, and a known one with no day an empty answer (1).
    EXPECT_EQ(runTavrel({"pick", "结婚", "--from", "2026-01-01", "--to", "2026-12-31", "--off", "--huangdao"}).out, plain.out);
    const Outcome unknown = runTavrel({"pick", "结昏"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("'结昏' is not an activity of the almanac; the closest are 嫁娶、"), std::string::npos) << unknown.err;
    // A span outside the days whose working status is known is the span's
    // fault.
    const Outcome far = runTavrel({"pick", "嫁娶", "--from", "2300-01-01", "--to", "2300-02-01", "--off"});
    EXPECT_EQ(far.status, 1);
    EXPECT_NE(far.err.find("'2300-01-01 2300-02-01'"), std::string::npos) << far.err;
    // Days off in a year not yet announced say so.
    const Outcome ahead = runTavrel({"pick", "祭祀", "--from", "2028-01-01", "--to", "2028-02-28", "--off"});
    EXPECT_NE(ahead.err.find("2028 is not announced yet"), std::string::npos) << ahead.err;
    const Outcome none = runTavrel({"pick", "嫁娶", "--from", "2027-01-01", "--to", "2027-01-10", "--off", "--huangdao"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("no day in this span suits 嫁娶"), std::string::npos);
    EXPECT_EQ(runTavrel({"pick", "嫁娶", "--from", "1990-01-01", "--to", "1990-02-01", "--off"}).status, 1);
    EXPECT_EQ(runTavrel({"pick"}).status, 2);
    const Outcome empty = runTavrel({"pick", ""});
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.err.find("give an activity, such as 嫁娶 or 搬家"), std::string::npos) << empty.err;
    EXPECT_NE(runTavrel({"pick", "--activities"}).out.find("嫁娶\n"), std::string::npos);
}

// The phases of the Moon: every phase of the year in order, four kinds in
// turn, each a minute the model gives.
TEST(Moon, ListsEveryPhaseOfTheYearInTurn) {
    const Outcome o = runTavrel({"moon", "2025"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> ls = lines(o.out);
    ASSERT_GE(ls.size(), 49u);
    ASSERT_LE(ls.size(), 51u);
    EXPECT_EQ(ls[3], "朔    2025-01-29 星期三 20:36");  // 12:35:5x UTC, to the nearest minute as tables print it
    const tavrel::moon_phase_list phases = *tavrel::moon_phases(2025);
    for (size_t i = 1; i < size_t(phases.count); ++i) {
        EXPECT_EQ(int(phases.items[i].phase), (int(phases.items[i - 1].phase) + 1) % 4);
        EXPECT_GT(phases.items[i].utc(), phases.items[i - 1].utc());
    }
    const Outcome j = runTavrel({"moon", "--json", "2025"});
    EXPECT_NE(j.out.find(R"({"phase":"new_moon","name":"朔","date":"2025-01-29","weekday":3,"time":"20:36","datetime":"2025-01-29T20:36:00+08:00"})"),
              std::string::npos);
    EXPECT_EQ(runTavrel({"moon", "40000"}).status, 1);
    EXPECT_EQ(runTavrel({"moon", "--frob"}).status, 2);
    // Far beyond the tables the same model still answers.
    EXPECT_EQ(lines(runTavrel({"moon", "5000"}).out).size() >= 49, true);
    // Published tables print 2024-05-08's new moon at 11:22.
    EXPECT_NE(runTavrel({"moon", "2024"}).out.find("朔    2024-05-08 星期三 11:22\n"), std::string::npos);
}

TEST(Convert, YearsPastTheTablesKeepTheirMonths) {
    EXPECT_NE(runTavrel({"convert", "2300-02-01"}).out.find(" 庚辰年（龙）正月十一"), std::string::npos);
    const Outcome back = runTavrel({"convert", "--lunar", "2201-1-1"});
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(back.out.substr(0, 10), tavrel::to_string(*tavrel::to_civil(*tavrel::to_gregorian({2201, 1, 1}))));
}

}  // namespace

namespace {

// --calendar before or after the command, or TAVREL_CALENDAR; the flag wins.
// Vietnam's zodiac has the buffalo for 丑.
TEST(Calendar, ChosenByFlagOrEnvironment) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> env;
        std::string out;
    } cases[] = {
        {{"convert", "1985-01-21"}, {}, "1985-01-21 星期一 甲子年（鼠）十二月初一\n"},
        {{"convert", "1985-01-21", "--calendar", "vietnamese"}, {}, "1985-01-21 星期一 乙丑年（水牛）正月初一 春节\n"},
        {{"--calendar=vietnamese", "convert", "1985-01-21"}, {}, "1985-01-21 星期一 乙丑年（水牛）正月初一 春节\n"},
        {{"convert", "1985-01-21"}, {"TAVREL_CALENDAR=vietnamese"}, "1985-01-21 星期一 乙丑年（水牛）正月初一 春节\n"},
        {{"convert", "--calendar", "chinese", "1985-01-21"}, {"TAVREL_CALENDAR=vietnamese"},
         "1985-01-21 星期一 甲子年（鼠）十二月初一\n"},
        {{"convert", "--calendar", "korean", "--lunar", "2017-L5-1"}, {}, "2017-06-24 星期六 丁酉年（鸡）闰五月初一\n"},
        // "--" ends the options: what follows is a date, however it looks.
        {{"convert", "--calendar", "korean", "--", "2027-02-07"}, {}, "2027-02-07 星期日 丁未年（羊）正月初一 春节\n"},
        {{"convert", "--calendar", "japanese", "1873-01-01"}, {}, "1873-01-01 星期三 壬申年（猴）十二月初三 友引\n"},
        {{"convert", "1947-04-21"}, {"TAVREL_CALENDAR=japanese"}, "1947-04-21 星期一 丁亥年（猪）三月初一 先负 谷雨 07:39\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = runTavrel(c.args, {}, c.env);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, c.out) << c.args[0] << " " << c.args.back();
    }
    const Outcome bad = runTavrel({"convert", "--calendar", "martian", "2024-01-01"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("invalid argument for --calendar: 'martian' (chinese, korean, vietnamese, japanese)"),
              std::string::npos);
    // Japan's calendar has no days before its first month on record.
    const Outcome early = runTavrel({"convert", "--calendar", "japanese", "593-02-06", "593-02-07"});
    EXPECT_EQ(early.status, 1);
    EXPECT_EQ(early.out, "0593-02-07 星期六 癸丑年（牛）正月初一 先胜\n");
    EXPECT_NE(early.err.find("'593-02-06': before 593-02-07 (Julian)"), std::string::npos) << early.err;
    EXPECT_EQ(runTavrel({"cal", "2", "593", "--calendar", "japanese"}).status, 1);
    // 六曜 beside a Japanese date, in JSON too, and in the month grid.
    EXPECT_EQ(runTavrel({"convert", "--calendar", "japanese", "2017-06-24"}).out, "2017-06-24 星期六 丁酉年（鸡）闰五月初一 大安\n");
    EXPECT_NE(runTavrel({"convert", "--calendar", "japanese", "--json", "2026-09-25"}).out.find(R"("rokuyo":"佛灭")"),
              std::string::npos);
    const std::string grid = runTavrel({"cal", "12", "2026", "--calendar", "japanese", "--rokuyo"}).out;
    EXPECT_NE(grid.find("        友引   先负   佛灭   大安   赤口   先胜\n"), std::string::npos) << grid;
    EXPECT_NE(runTavrel({"cal", "9", "2026", "--rokuyo", "--lang", "en"}).out.find("友引   先負   佛滅   大安"), std::string::npos);
    // A bad variable is named in a warning and the default taken; case is
    // no matter.
    const Outcome badEnv = runTavrel({"terms", "2024"}, {}, {"TAVREL_CALENDAR=mars"});
    EXPECT_EQ(badEnv.status, 0);
    EXPECT_EQ(badEnv.out, runTavrel({"terms", "2024"}).out);
    EXPECT_NE(badEnv.err.find("warning: ignoring TAVREL_CALENDAR='mars' (chinese, korean, vietnamese, japanese)"),
              std::string::npos);
    EXPECT_EQ(runTavrel({"convert", "2027-02-07"}, {}, {"TAVREL_CALENDAR=Korean"}).out,
              runTavrel({"convert", "--calendar", "korean", "2027-02-07"}).out);
    EXPECT_EQ(runTavrel({"convert", "--calendar"}).status, 2);
}

// Terms and phases at the calendar's clock, with its offset in RFC 3339; the
// almanac refuses another calendar asked by name and keeps to the Chinese
// when only the environment names one.
TEST(Calendar, ClocksOffsetsAndTheAlmanac) {
    const Outcome korean = runTavrel({"terms", "--calendar", "korean", "--json", "2024"});
    ASSERT_EQ(korean.status, 0);
    EXPECT_NE(korean.out.find(R"("datetime":"2024-12-21T18:21:00+09:00")"), std::string::npos);
    const Outcome old = runTavrel({"terms", "--calendar", "korean", "--json", "1958"});
    EXPECT_NE(old.out.find("+08:30\""), std::string::npos);
    const Outcome vietnam = runTavrel({"moon", "--calendar", "vietnamese", "--json", "2077"});
    EXPECT_NE(vietnam.out.find(R"("date":"2077-11-16","weekday":2,"time":"00:01","datetime":"2077-11-16T00:01:00+07:00")"),
              std::string::npos);
    const Outcome refused = runTavrel({"almanac", "--calendar", "korean", "2024-01-01"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("the almanac is reckoned in the Chinese calendar only"), std::string::npos);
    EXPECT_EQ(runTavrel({"almanac", "2024-01-01"}, {}, {"TAVREL_CALENDAR=korean"}).out, runTavrel({"almanac", "2024-01-01"}).out);
}

// A Korean month: its own new year's day and festivals, and no 休 or 班,
// which are mainland China's.
TEST(Calendar, KoreanMonthGrid) {
    const Outcome o = runTavrel({"cal", "--calendar", "korean", "2", "2027"});
    ASSERT_EQ(o.status, 0);
    const Outcome china = runTavrel({"cal", "2", "2027"});
    EXPECT_NE(o.out.find("春节 2月7日"), std::string::npos) << o.out;
    EXPECT_NE(china.out.find("春节 2月6日"), std::string::npos) << china.out;
    EXPECT_EQ(o.out.find("休"), std::string::npos);
    EXPECT_NE(china.out.find("休"), std::string::npos);
}

}  // namespace

namespace {

// One case a language: a day, a year's first term and phase, and a moment's
// pillars, as the command words them.
TEST(Language, EachLanguagesAnswers) {
    const struct {
        std::string lang, convert, term, phase, pillars;
    } cases[] = {
        {"zh-Hans", "2024-02-10 星期六 甲辰年（龙）正月初一 春节\n", "小寒  2024-01-06 星期六 04:49\n",
         "下弦  2024-01-04 星期四 11:30\n", "戊子年 甲寅月 甲戌日 乙亥时（鼠）\n"},
        {"zh-Hant", "2024-02-10 星期六 甲辰年（龍）正月初一 春節\n", "小寒  2024-01-06 星期六 04:49\n",
         "下弦  2024-01-04 星期四 11:30\n", "戊子年 甲寅月 甲戌日 乙亥時（鼠）\n"},
        {"en", "2024-02-10 Saturday First Month 1, Year of the Dragon (jia-chen), Lunar New Year\n",
         "Minor cold        2024-01-06 Saturday 04:49\n", "Last Quarter   2024-01-04 Thursday 11:30\n",
         "wu-zi year jia-yin month jia-xu day yi-hai hour (Rat)\n"},
        // Korean and Vietnamese reckon in their own calendars unless told.
        {"ko", "2024-02-10 토요일 갑진년 (용띠) 1월 1일 설날\n", "소한  2024-01-06 토요일 05:49\n", "하현  2024-01-04 목요일 12:30\n",
         "무자년 갑인월 갑술일 을해시 (쥐)\n"},
        {"vi", "2024-02-10 Thứ Bảy mùng 1 tháng Giêng năm Giáp Thìn (Rồng), Tết Nguyên Đán\n",
         "Tiểu Hàn     2024-01-06 Thứ Bảy 03:49\n", "Hạ huyền      2024-01-04 Thứ Năm 10:30\n",
         "năm Mậu Tý tháng Giáp Dần ngày Giáp Tuất giờ Ất Hợi (Chuột)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(runTavrel({"convert", "--lang", c.lang, "2024-02-10"}).out, c.convert);
        EXPECT_EQ(runTavrel({"--lang=" + c.lang, "terms", "2024"}).out.substr(0, c.term.size()), c.term);
        EXPECT_EQ(runTavrel({"moon", "2024"}, {}, {"TAVREL_LANG=" + c.lang}).out.substr(0, c.phase.size()), c.phase);
        const std::string p = runTavrel({"pillars", "--lang", c.lang, "2008-02-04", "21:01"}).out;
        EXPECT_EQ(p.substr(p.find('\n') + 1), c.pillars);
    }
}

// --lang, then TAVREL_LANG, then the locale: zh_TW, zh_HK and zh_MO give
// Traditional Chinese, ko_* Korean, vi_* Vietnamese, every other Simplified
// Chinese; the calendar follows the language unless named.
TEST(Language, ChosenByFlagVariableOrLocale) {
    const struct {
        std::vector<std::string> args, env;
        std::string start;
    } cases[] = {
        {{"convert", "2027-02-06"}, {"LANG=zh_TW.UTF-8"}, "2027-02-06 星期六 丁未年（羊）正月初一 春節"},
        {{"convert", "2027-02-06"}, {"LC_ALL=zh_HK.UTF-8", "LANG=ko_KR.UTF-8"}, "2027-02-06 星期六 丁未年（羊）正月初一 春節"},
        // Korean speaks of Korea's calendar, whose new year is a day later.
        {{"convert", "2027-02-06"}, {"LC_MESSAGES=ko_KR.UTF-8"}, "2027-02-06 토요일 병오년 (말띠) 12월 30일 섣달 그믐"},
        {{"convert", "2027-02-06"}, {"LANG=en_US.UTF-8"}, "2027-02-06 星期六 丁未年（羊）正月初一 春节"},
        {{"convert", "2027-02-06"}, {"LANG=ko_KR.UTF-8", "TAVREL_LANG=en"}, "2027-02-06 Saturday First Month 1"},
        {{"convert", "--lang", "zh-Hans", "2027-02-06"}, {"TAVREL_LANG=ko"}, "2027-02-06 星期六 丁未年（羊）正月初一"},
        {{"convert", "--calendar", "chinese", "2027-02-06"}, {"LANG=ko_KR.UTF-8"}, "2027-02-06 토요일 정미년 (양띠) 1월 1일 설날"},
        {{"convert", "1985-01-21"}, {"LANG=vi_VN"}, "1985-01-21 Thứ Hai mùng 1 tháng Giêng năm Ất Sửu (Trâu)"},
        // Japanese reckons in the Japanese calendar, with its 六曜.
        {{"convert", "2027-02-07"}, {"LANG=ja_JP.UTF-8"}, "2027-02-07 日曜日 丁未年（羊）1月1日 先勝"},
    };
    for (const auto& c : cases) {
        const Outcome o = runTavrel(c.args, {}, c.env);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out.substr(0, c.start.size()), c.start) << c.env[0];
    }
    const Outcome bad = runTavrel({"convert", "--lang", "fr", "2024-01-01"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("invalid argument for --lang: 'fr' (zh-Hans, zh-Hant, en, ko, vi, ja)"), std::string::npos);
    const Outcome badEnv = runTavrel({"terms", "2024"}, {}, {"TAVREL_LANG=xx"});
    EXPECT_EQ(badEnv.status, 0);
    EXPECT_NE(badEnv.err.find("warning: ignoring TAVREL_LANG='xx'"), std::string::npos);
    EXPECT_EQ(runTavrel({"terms", "2024"}, {}, {"TAVREL_LANG=EN"}).out, runTavrel({"--lang", "en", "terms", "2024"}).out);
    // Help is always there: with a bad variable, or a bad --lang beside it.
    for (const auto& [args, env] : std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {{"--help"}, {"TAVREL_LANG=fr"}}, {{"--version"}, {"TAVREL_CALENDAR=mars"}},
             {{"--lang", "fr", "cal", "--help"}, {}}, {{"pick", "--help", "--calendar", "mars"}, {}}}) {
        const Outcome help = runTavrel(args, {}, env);
        EXPECT_EQ(help.status, 0) << args[0];
        EXPECT_FALSE(help.out.empty()) << args[0];
    }
}

// Mainland China's working days stay in Chinese, and say so on standard
// error in the other languages; Korean chooses Korea's unless told.
TEST(Language, WorkingDaysSayTheyAreMainlandChinas) {
    const Outcome chinese = runTavrel({"workday", "2026-02-14"});
    EXPECT_EQ(chinese.err, "");
    EXPECT_EQ(runTavrel({"workday", "--lang", "ko", "2026-02-14"}).out, "2026-02-14 토요일 휴일\n");
    for (const char* lang : {"zh-Hant", "en", "ko", "vi"}) {
        const Outcome o = runTavrel({"workday", "--lang", lang, "--country", "cn", "2026-02-14"});
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, chinese.out) << lang;
        EXPECT_EQ(o.err.rfind("tavrel: ", 0), 0u) << lang;
    }
    EXPECT_NE(runTavrel({"holidays", "--lang", "en", "2026"}).err.find("mainland China"), std::string::npos);
}

// JSON keys stay what they are in every language; only the texts change.
TEST(Language, JsonKeysNeverChange) {
    auto keys = [](const std::string& json) {
        std::vector<std::string> out;
        const std::regex key(R"re("([a-z_]+)":)re");
        for (std::sregex_iterator it(json.begin(), json.end(), key), end; it != end; ++it) out.push_back((*it)[1]);
        return out;
    };
    for (const auto& args : std::vector<std::vector<std::string>>{{"convert", "--json", "2024-02-10", "2024-02-04"},
                                                                   {"terms", "--json", "2024"},
                                                                   {"moon", "--json", "2024"},
                                                                   {"pillars", "--json", "2024-02-10", "12:00"}}) {
        const std::vector<std::string> chinese = keys(runTavrel(args).out);
        for (const char* lang : {"zh-Hant", "en", "ko", "vi"}) {
            std::vector<std::string> a = args;
            a.insert(a.begin(), {"--lang", lang});
            EXPECT_EQ(keys(runTavrel(a).out), chinese) << args[0] << " " << lang;
        }
    }
}

}  // namespace
