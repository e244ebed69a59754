// tavrel workday, workdays and holidays, with and without arrangement files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "RunTavrel.h"

using clitest::runTavrel;

namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed after it.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "tavrel-workday-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
    std::string write(const std::string& name, const std::string& text) const {
        fs::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << text;
        return (path / name).string();
    }
};

TEST(Workday, AnswersAsTextAndJson) {
    const auto text = runTavrel({"workday", "2026-02-14", "2026-02-17", "2026-03-10", "2026-03-14"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out,
              "2026-02-14 星期六 班（春节）\n"
              "2026-02-17 星期二 休（春节）\n"
              "2026-03-10 星期二 班\n"
              "2026-03-14 星期六 休\n");
    const auto json = runTavrel({"workday", "--json"}, "2026-02-14\n2028-01-01\n");
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out,
              R"({"date":"2026-02-14","workday":true,"reason":"make-up","holiday":"春节","key":"spring_festival","statutory":false,"substitute":false,"announced":true,"country":"cn","provisional":false,"note":null})" "\n"
              R"({"date":"2028-01-01","workday":false,"reason":"holiday","holiday":"元旦","key":"new_year","statutory":true,"substitute":false,"announced":false,"country":"cn","provisional":true,"note":"2028年放假安排尚未公布，按法定节假日"})" "\n");
    // 2027 as its notice has it; a year not announced says so in the text.
    EXPECT_EQ(runTavrel({"workday", "2027-02-14", "2027-02-11"}).out, "2027-02-14 星期日 班（春节）\n2027-02-11 星期四 休（春节）\n");
    EXPECT_NE(runTavrel({"workday", "2028-01-25"}).out.find("2028年放假安排尚未公布"), std::string::npos);
    // Outside the days known, and not a date: named, the rest answered.
    const auto bad = runTavrel({"workday", "1990-01-01", "2026-02-30", "2026-10-01"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "2026-10-01 星期四 休（国庆）\n");
    EXPECT_NE(bad.err.find("'1990-01-01': working days are known from 1995-05-01 to 2200-12-31"), std::string::npos);
}

TEST(Workdays, CountsAndSteps) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"workdays", "2025-01-01", "2025-12-31"}, "248\n"},
        {{"workdays", "2026-02-13", "2026-02-13"}, "1\n"},
        {{"workdays", "2026-02-15", "2026-02-23"}, "0\n"},
        {{"workdays", "2026-02-13", "+1"}, "2026-02-14\n"},
        {{"workdays", "2026-02-14", "+1"}, "2026-02-24\n"},
        {{"workdays", "2026-02-24", "-2"}, "2026-02-13\n"},
    };
    for (const auto& c : cases) {
        const auto r = runTavrel(c.args);
        EXPECT_EQ(r.status, 0) << c.args[1] << " " << c.args[2] << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[1] << " " << c.args[2];
        EXPECT_EQ(r.err, "");
    }
    // Over a year not announced: the count, and a note on standard error.
    const auto ahead = runTavrel({"workdays", "2027-12-01", "2028-01-31"});
    EXPECT_EQ(ahead.status, 0);
    EXPECT_NE(ahead.err.find("the arrangement of 2028 is not announced yet"), std::string::npos);
    // Years before the data and years to come are told apart, as workday does.
    const auto past = runTavrel({"workdays", "2000-01-01", "2000-12-31"});
    EXPECT_NE(past.err.find("the arrangement of 2000 is not in the data;"), std::string::npos) << past.err;
    EXPECT_NE(runTavrel({"workday", "2000-05-08"}).out.find("2000年放假安排未收录"), std::string::npos);
    EXPECT_NE(runTavrel({"workday", "2030-05-08"}).out.find("2030年放假安排尚未公布"), std::string::npos);

    EXPECT_EQ(runTavrel({"workdays", "2026-03-01", "2026-02-01"}).status, 1);
    EXPECT_EQ(runTavrel({"workdays", "2200-12-01", "+100"}).status, 1);
    const auto far = runTavrel({"workdays", "2026-01-01", "+99999999"});
    EXPECT_EQ(far.status, 1);
    EXPECT_NE(far.err.find("so many working days reach past the days known: working days are known from 1995-05-01"), std::string::npos)
        << far.err;
    EXPECT_EQ(runTavrel({"workdays", "2026-03-01"}).status, 2);
}

TEST(Holidays, ListsAYear) {
    const auto year = runTavrel({"holidays", "2026"});
    EXPECT_EQ(year.status, 0);
    EXPECT_EQ(year.out.substr(0, year.out.find('\n')), "2026年放假安排（已公布）");
    EXPECT_NE(year.out.find("2026-02-14 星期六 班（春节）\n"), std::string::npos);
    EXPECT_NE(year.out.find("2026-02-16 星期一 休（春节） 法定\n"), std::string::npos);
    const auto ahead = runTavrel({"holidays", "2028"});
    EXPECT_EQ(ahead.out.substr(0, ahead.out.find('\n')), "2028年放假安排尚未公布：按法定节假日休息，逢周末补假，不调休");
    EXPECT_NE(ahead.out.find("2028-01-03 星期一 休（元旦补假）\n"), std::string::npos) << ahead.out;
    EXPECT_EQ(runTavrel({"workdays", "2028-01-01", "2028-12-31"}).out, "247\n");
    EXPECT_EQ(runTavrel({"holidays", "1990"}).status, 1);
}

// A notice pasted in becomes an arrangement file, which the folder then reads.
TEST(Holidays, FromANotice) {
    TempDir dir;
    // A 2028 notice made up, whole and sound, for the test.
    std::ifstream in(TAVREL_NOTICE_FIXTURES "/2028-made-up.txt", std::ios::binary);
    const std::string notice((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(notice.empty());
    const auto printed = runTavrel({"holidays", "--from-notice", "-"}, notice);
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_TRUE(printed.out.starts_with("# 国务院办公厅关于2028年部分节假日安排的通知\nannounced: 2028\n2028-01-01 off 元旦\n"))
        << printed.out;
    // Written whole into the folder, it counts at once.
    const std::string config = (dir.path / "config").string();
    const std::string target = config + "/tavrel/holidays/2028.txt";
    std::filesystem::create_directories(config + "/tavrel/holidays");
    const auto written = runTavrel({"holidays", "--from-notice", dir.write("notice.txt", notice), "-o", target});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    const std::string env = "XDG_CONFIG_HOME=" + config;
    const auto year = runTavrel({"holidays", "2028"}, "", {env});
    EXPECT_EQ(year.out.substr(0, year.out.find('\n')), "2028年放假安排（已公布）");
    EXPECT_NE(year.out.find("2028-02-05 星期六 班（春节）\n"), std::string::npos) << year.out;
    EXPECT_EQ(runTavrel({"workday", "2028-04-23"}, "", {env}).out, "2028-04-23 星期日 班（劳动节）\n");
    // A part of a notice is taken for its days alone, and says so.
    const auto part = runTavrel({"holidays", "--from-notice", "-"}, notice.substr(0, notice.find("二、")));
    EXPECT_EQ(part.status, 0);
    EXPECT_EQ(part.out.find("announced:"), std::string::npos) << part.out;
    EXPECT_NE(part.err.find("the notice has no line for 春节、清明、劳动节、端午、中秋、国庆: the file corrects the days it gives and does not announce 2028"), std::string::npos)
        << part.err;
    // A fault is named with the file and its line, and nothing is written.
    const std::string bad = dir.write("bad.txt", "国务院办公厅关于2028年部分节假日安排的通知\n\n二、春节：1月25日至31日放假调休，共8天。\n");
    const auto refused = runTavrel({"holidays", "--from-notice", bad, "-o", (dir.path / "out.txt").string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "tavrel: " + bad + ":3: 春节: 1月25日至31日 is 7 days, but the notice says 共8天\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "out.txt"));
    EXPECT_EQ(runTavrel({"holidays", "--from-notice", "-"}, "随便写点什么\n").err,
              "tavrel: standard input: no holiday line: a notice gives each holiday as 一、元旦：1月1日放假，共1天。\n");
    // An extension read over the notice before it.
    const auto extended = runTavrel({"holidays", "--from-notice", dir.write("a.txt", notice), "--from-notice",
                                     dir.write("b.txt", "国务院办公厅关于延长2028年春节假期的通知\n一、延长2028年春节假期至2月2日。\n")});
    EXPECT_EQ(extended.status, 0) << extended.err;
    EXPECT_NE(extended.out.find("2028-02-02 off 春节\n"), std::string::npos) << extended.out;
    EXPECT_EQ(runTavrel({"holidays", "--from-notice", dir.write("c.txt", notice), "--from-notice", dir.write("d.txt", notice)}).status, 1);
    EXPECT_EQ(runTavrel({"holidays", "--from-notice", "-", "2028"}, notice).status, 2);
    EXPECT_EQ(runTavrel({"holidays", "-o", "x.txt", "2028"}).status, 2);
}

TEST(Holidays, ArrangementFiles) {
    TempDir dir;
    // The folder is read, by name; --holidays after it, so that it wins.
    dir.write("config/tavrel/holidays/2027.txt", "# 2027\n2027-02-20 work 春节\n2027-02-10 off 春节\n");
    dir.write("config/tavrel/holidays/notes.md", "this is not read\n");
    const std::string env = "XDG_CONFIG_HOME=" + (dir.path / "config").string();
    const auto r = runTavrel({"workday", "2027-02-20", "2027-02-10"}, "", {env});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2027-02-20 星期六 班（春节）\n2027-02-10 星期三 休（春节）\n");
    const std::string later = dir.write("later.txt", "2027-02-20 off 春节\n");
    EXPECT_EQ(runTavrel({"workday", "--holidays", later, "2027-02-20"}, "", {env}).out, "2027-02-20 星期六 休（春节）\n");
    const std::string listed = runTavrel({"holidays", "2027"}, "", {env}).out;
    EXPECT_EQ(listed.substr(0, listed.find('\n')), "2027年放假安排（已公布）");

    // A malformed line: FILE:LINE and the reason, exit 1, nothing answered;
    // every command that reads the files says the same.
    const std::string bad = dir.write("bad.txt", "2027-02-05 off 春节\n2027-02-06 of 春节\n");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"workday", "--holidays", bad, "2027-02-05"},
             {"workdays", "--holidays", bad, "2027-01-01", "2027-12-31"},
             {"holidays", "--holidays", bad, "2027"},
             {"--holidays", bad, "workdays", "2027-01-01", "2027-12-31"},
             {"ics", "holidays", "--holidays", bad, "--from", "2026", "--to", "2027"}}) {
        const auto out = runTavrel(args);
        EXPECT_EQ(out.status, 1) << args[0];
        EXPECT_EQ(out.out, "") << args[0];
        EXPECT_EQ(out.err, "tavrel: " + bad + ":2: expected off or work, not of\n") << args[0];
    }
    // The month is still shown, without the file, and the file is named.
    const auto month = runTavrel({"cal", "--holidays", bad, "2", "2027"});
    EXPECT_EQ(month.status, 0);
    EXPECT_NE(month.out.find("2027年2月"), std::string::npos);
    EXPECT_EQ(month.err, "tavrel: " + bad + ":2: expected off or work, not of (left out)\n");
    // --holidays before the command is the command's.
    EXPECT_EQ(runTavrel({"--holidays", later, "workday", "2027-02-20"}, "", {env}).out, "2027-02-20 星期六 休（春节）\n");
    const auto missing = runTavrel({"workday", "--holidays", (dir.path / "none.txt").string(), "2027-02-05"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.txt: No such file or directory"), std::string::npos);
    const auto notText = runTavrel({"workday", "--holidays", dir.write("bin.txt", "2027-02-05 off \xff\n"), "2027-02-05"});
    EXPECT_EQ(notText.status, 1);
    EXPECT_NE(notText.err.find("bin.txt:1: not UTF-8 text"), std::string::npos);
}

// The folder as people leave it: a bad file, a FIFO, a file saved with a
// byte-order mark, a folder named like a file.
TEST(Holidays, AnUntidyFolder) {
    TempDir dir;
    const fs::path folder = dir.path / "config/tavrel/holidays";
    dir.write("config/tavrel/holidays/a.txt", "\xEF\xBB\xBF" "2027-02-20 work 春节\n");
    const std::string bad = dir.write("config/tavrel/holidays/x.txt", "2027-02-30 off 春节\n");
    ASSERT_EQ(mkfifo((folder / "p.txt").c_str(), 0600), 0);
    fs::create_directories(folder / "d.txt");
    const std::string env = "XDG_CONFIG_HOME=" + (dir.path / "config").string();
    const std::string notes = "tavrel: note: " + (folder / "d.txt").string() + ": not a regular file; skipped\n" +
                              "tavrel: note: " + (folder / "p.txt").string() + ": not a regular file; skipped\n";
    const std::string problem = "tavrel: " + bad + ":1: 2027-02-30: no such day in that month";

    // Answers about working days would be wrong without the file: refused.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"workday", "2027-02-20"}, {"workdays", "2027-01-01", "2027-12-31"}, {"holidays", "2027"},
             {"ics", "holidays", "--from", "2026", "--to", "2027"}}) {
        const auto r = runTavrel(args, "", {env});
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_EQ(r.err, notes + problem + "\n") << args[0];
    }
    // cal and the bare command show the month without it, and say so; the
    // file with the mark counts.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"cal", "2", "2027"}, {"2", "2027"}}) {
        const auto r = runTavrel(args, "", {env});
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_NE(r.out.find("20班"), std::string::npos) << r.out;
        EXPECT_EQ(r.err, notes + problem + " (left out)\n") << args[0];
    }
    // What never shows working days never reads the folder.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"convert", "2027-02-20"}, {"terms", "2027"}, {"moon", "2027"}, {"pillars", "2027-02-20"},
             {"ics", "terms", "festivals", "lunar", "moon", "--from", "2027", "--to", "2027"}}) {
        const auto r = runTavrel(args, "", {env});
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.err, "") << args[0];
    }
    // Without the bad file, the rest answers.
    fs::remove(bad);
    const auto good = runTavrel({"workday", "2027-02-20"}, "", {env});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, "2027-02-20 星期六 班（春节）\n");
    EXPECT_EQ(good.err, notes);
}

TEST(Commands, UnknownOnesAreNamed) {
    const auto r = runTavrel({"mar"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown command 'mar' (commands: cal, convert, terms, moon, pillars, almanac, pick, bazi, workday, workdays, holidays, ics)"),
              std::string::npos) << r.err;
    EXPECT_EQ(runTavrel({"mar", "2024"}).status, 0);
    // A near miss is named with what was meant, for commands and options.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } typos[] = {{{"convrt"}, "unknown command 'convrt'; did you mean 'convert'?"},
                 {{"almanak", "2024-01-01"}, "unknown command 'almanak'; did you mean 'almanac'?"},
                 {{"convert", "--jsn", "2024-01-01"}, "unrecognized option '--jsn'; did you mean '--json'?"},
                 {{"pick", "嫁娶", "--huangdoa"}, "unrecognized option '--huangdoa'; did you mean '--huangdao'?"},
                 {{"pick", "--h"}, "option '--h' is ambiguous"}};
    for (const auto& t : typos) {
        const auto o = runTavrel(t.args);
        EXPECT_EQ(o.status, 2) << t.args[0];
        EXPECT_NE(o.err.find(t.message), std::string::npos) << o.err;
    }
    // A long option shortened while it stays plain, as getopt_long reads it.
    EXPECT_EQ(runTavrel({"convert", "--lun", "2023-闰2-1"}).out, runTavrel({"convert", "--lunar", "2023-闰2-1"}).out);
}

TEST(Cal, MarksDaysOffAndMakeUpDays) {
    const auto r = runTavrel({"cal", "2", "2026"});
    EXPECT_NE(r.out.find("  13     14班   15休"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("尚未公布"), std::string::npos);
    // In colour a day off is red; without, the mark alone tells it.
    EXPECT_NE(runTavrel({"cal", "--color=always", "2", "2026"}).out.find("\x1b[31m  15休\x1b[0m"), std::string::npos);
    EXPECT_NE(runTavrel({"cal", "1", "2028"}).out.find("休班  2028年放假安排尚未公布，按法定节假日标出（含补假）"), std::string::npos);
    EXPECT_NE(runTavrel({"cal", "2", "2027"}).out.find("  11休   12休   13休   14班"), std::string::npos);
}

// Every year of the span is exported: announced years as announced, the
// rest as the regulation has them, tentative and saying so.
TEST(Ics, HolidaysOfYearsAnnouncedAndNot) {
    const auto span = runTavrel({"ics", "holidays", "--from", "2026", "--to", "2036"});
    EXPECT_EQ(span.status, 0) << span.err;
    EXPECT_NE(span.out.find("SUMMARY:春节 休\r\n"), std::string::npos);
    EXPECT_NE(span.out.find("SUMMARY:春节 补班\r\n"), std::string::npos);
    EXPECT_NE(span.out.find("UID:holiday-20260215-spring_festival-off@"), std::string::npos);
    EXPECT_NE(span.out.find("DTSTART;VALUE=DATE:20260215\r\nDTEND;VALUE=DATE:20260224\r\n"), std::string::npos);
    // 2027's 春节 as its notice has it, sure; 2028's as the regulation has it.
    const size_t y2027 = span.out.find("DTSTART;VALUE=DATE:20270205\r\nDTEND;VALUE=DATE:20270214\r\n");
    ASSERT_NE(y2027, std::string::npos);
    EXPECT_EQ(span.out.substr(y2027, span.out.find("END:VEVENT", y2027) - y2027).find("TENTATIVE"), std::string::npos);
    const size_t y2028 = span.out.find("DTSTART;VALUE=DATE:20280125\r\n");
    ASSERT_NE(y2028, std::string::npos);
    const std::string event = span.out.substr(y2028, span.out.find("END:VEVENT", y2028) - y2028);
    EXPECT_NE(event.find("STATUS:TENTATIVE\r\n"), std::string::npos) << event;
    EXPECT_NE(event.find("2028年放"), std::string::npos) << event;
    EXPECT_NE(span.err.find("the arrangements of 2028–2036 are not announced yet"), std::string::npos) << span.err;
    // A span with no year announced is still the regulation's, every event tentative.
    const auto ahead = runTavrel({"ics", "holidays", "--from", "2030", "--to", "2031"});
    EXPECT_EQ(ahead.status, 0);
    size_t events = 0, tentative = 0;
    for (size_t i = ahead.out.find("BEGIN:VEVENT"); i != std::string::npos; i = ahead.out.find("BEGIN:VEVENT", i + 1)) ++events;
    for (size_t i = ahead.out.find("STATUS:TENTATIVE"); i != std::string::npos; i = ahead.out.find("STATUS:TENTATIVE", i + 1)) ++tentative;
    EXPECT_GT(events, 10u);
    EXPECT_EQ(tentative, events);
    // Outside the days known there is nothing to export.
    EXPECT_EQ(runTavrel({"ics", "holidays", "--from", "2300", "--to", "2301"}).status, 1);
}

}  // namespace
