// Lines from a file answered in blocks on several threads must come out as
// one thread writes them: the same answers in the same order, the same
// messages, the same status. Named Threads so that ThreadSanitizer runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Commands.h"

namespace {

struct Outcome {
    std::string out, err;
    int status = -1;
    size_t writes = 0;  // how many times the answers were handed over
};

// `tavrel ARGS` over `lines` as standard input, a file's when `cores` > 1.
Outcome runOver(const std::vector<std::string>& args, const std::vector<std::string>& lines, unsigned cores) {
    cli::Io io;
    io.utcNow = std::chrono::sys_days(std::chrono::year{2025} / 6 / 1);
    io.inIsFile = cores > 1;
    io.cores = cores;
    size_t next = 0;
    io.readLine = [&](std::string& line) {
        if (next == lines.size()) return false;
        line = lines[next++];
        return true;
    };
    io.inputWaiting = [&] { return next < lines.size(); };
    Outcome o;
    io.flush = [&] {
        o.out += io.out;
        io.out.clear();
        ++o.writes;
    };
    io.flushErr = [&] {
        o.err += io.err;
        io.err.clear();
    };
    o.status = cli::run(args, io);
    o.out += io.out;
    o.err += io.err;
    return o;
}

// Days across the centuries and the calendars' seams, with lines that are not
// dates, that are not UTF-8, that are blank, and era dates with a note.
std::vector<std::string> mixedLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 5000; ++i) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", 1 + i * 7 % 2400, 1 + i % 12, 1 + i % 28);
        lines.push_back(date);
        if (i % 701 == 0) lines.push_back("2023-02-30");
        if (i % 997 == 0) lines.push_back("\xff\xfe");
        if (i % 503 == 0) lines.push_back("   ");
        if (i % 1201 == 0) lines.push_back("崇祯八十六年三月十八");
    }
    return lines;
}

TEST(Threads, LinesFromAFileAnsweredInBlocksAsOneThreadAnswersThem) {
    const std::vector<std::string> lines = mixedLines();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"convert", "--era", "--json"}, {"convert"}, {"convert", "--calendar", "korean", "--lang", "ko"},
             {"workday", "--json"}, {"almanac", "--json"}}) {
        const Outcome one = runOver(args, lines, 1), several = runOver(args, lines, 3);
        EXPECT_EQ(one.status, 1) << args[0];
        EXPECT_EQ(several.status, one.status) << args[0];
        EXPECT_EQ(several.out, one.out) << args[0];
        EXPECT_EQ(several.err, one.err) << args[0];
        // Written as the blocks come, not all at the end.
        EXPECT_GT(several.writes, 2u) << args[0];
    }
    // The messages name the lines they are about.
    const Outcome o = runOver({"convert"}, lines, 2);
    EXPECT_NE(o.err.find("tavrel: standard input, line 3: not UTF-8 text"), std::string::npos) << o.err.substr(0, 400);
    EXPECT_NE(o.err.find("tavrel: '2023-02-30': "), std::string::npos);
    EXPECT_NE(o.err.find("tavrel: note: 崇祯 86"), std::string::npos);
}

TEST(Threads, AFileOfGoodLinesAnswersWithStatusZeroAndAnEmptyOneWithNothing) {
    std::vector<std::string> lines;
    for (int d = 1; d <= 28; ++d)
        for (int m = 1; m <= 12; ++m) lines.push_back("2024-" + std::string(m < 10 ? "0" : "") + std::to_string(m) + "-" +
                                                      (d < 10 ? "0" : "") + std::to_string(d));
    const Outcome one = runOver({"convert", "--json"}, lines, 1), several = runOver({"convert", "--json"}, lines, 2);
    EXPECT_EQ(several.status, 0);
    EXPECT_EQ(several.out, one.out);
    EXPECT_TRUE(several.err.empty()) << several.err;
    const Outcome empty = runOver({"convert"}, {}, 2);
    EXPECT_EQ(empty.status, 0);
    EXPECT_TRUE(empty.out.empty() && empty.err.empty());
}

// With no date and input that ends at once (</dev/null, under cron),
// almanac and workday answer today, in UTC+8; input with lines is read.
TEST(EmptyInput, AnswersToday) {
    for (unsigned cores : {1u, 2u}) {
        const Outcome workday = runOver({"workday"}, {}, cores);
        EXPECT_EQ(workday.status, 0);
        EXPECT_EQ(workday.out, "2025-06-01 星期日 休（端午）\n") << cores;
        const Outcome almanac = runOver({"almanac", "--json"}, {}, cores);
        EXPECT_EQ(almanac.status, 0);
        EXPECT_TRUE(almanac.out.starts_with("{\"date\":\"2025-06-01\"")) << almanac.out;
        const Outcome given = runOver({"workday"}, {"2027-02-14", "2027-02-15"}, cores);
        EXPECT_EQ(given.out, "2027-02-14 星期日 班（春节）\n2027-02-15 星期一 班\n") << cores;
    }
}

// In JSON a line without an answer gives an error object in its place, on
// one core or several: the n-th answer is the n-th line.
TEST(Threads, JsonAnswersStayAlignedWithTheirLines) {
    const std::vector<std::string> lines = {"2024-02-10", "foo", "   ", "\xff\xfe", "2024-02-30", "2027-02-14"};
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"convert", "--json"}, {"workday", "--json"}, {"almanac", "--json"}}) {
        for (unsigned cores : {1u, 2u}) {
            const Outcome o = runOver(args, lines, cores);
            EXPECT_EQ(o.status, 1) << args[0];
            std::vector<std::string> answers;
            for (size_t at = 0, nl; (nl = o.out.find('\n', at)) != std::string::npos; at = nl + 1)
                answers.push_back(o.out.substr(at, nl - at));
            ASSERT_EQ(answers.size(), lines.size()) << args[0] << " " << cores;
            EXPECT_TRUE(answers[0].starts_with(R"({"date":"2024-02-10")")) << answers[0];
            EXPECT_EQ(answers[1], R"j({"input":"foo","error":"not a date (expected YYYY-MM-DD)"})j");
            EXPECT_EQ(answers[2], R"({"input":"","error":"an empty line"})");
            EXPECT_EQ(answers[3], R"({"input":null,"error":"not UTF-8 text"})");
            EXPECT_EQ(answers[4], R"({"input":"2024-02-30","error":"no such day in that month"})");
            EXPECT_TRUE(answers[5].starts_with(R"({"date":"2027-02-14")")) << answers[5];
        }
    }
}

}  // namespace
