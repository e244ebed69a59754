// What the subcommands share: exit statuses and the two kinds of message.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Commands.h"
#include "Parse.h"
#include "Utf8.h"

namespace cli {

constexpr int kOk = 0, kBadData = 1, kUsage = 2;

// "tavrel: MESSAGE" and a pointer to the command's --help; returns kUsage.
int usage(Io& io, const std::string& command, const std::string& message);

// "tavrel: 'INPUT': MESSAGE"; returns kBadData. With io.jsonLines the answer
// line too, as appendJsonError writes it.
int badData(Io& io, const std::string& input, const std::string& message);

// {"input": INPUT, "error": MESSAGE} on standard output, in the place of an
// answer (input null for a line that is not UTF-8 text).
void appendJsonError(Io& io, const std::optional<std::string>& input, const std::string& message);

// "tavrel: note: MESSAGE" on standard error, for an answer given with a
// caveat; the status stays 0.
void note(Io& io, const std::string& message);

// Hands the answers over when enough have gathered, or when no more input is
// waiting: a program that writes one date and waits for its line must get it.
void flushAnswers(Io& io);

// Line `number` of standard input: checked to be UTF-8 (a line that is not
// is named on standard error), skipped when blank, else answered; kBadData
// when it is not answered well.
template <class OnLine>
int answerInputLine(Io& io, long number, const std::string& line, OnLine& onLine) {
    if (!yidate::isUtf8(line)) {
        io.err += "tavrel: standard input, line " + std::to_string(number) + ": not UTF-8 text\n";
        if (io.flushErr) io.flushErr();
        if (io.jsonLines) appendJsonError(io, std::nullopt, "not UTF-8 text");
        return kBadData;
    }
    if (trim(line).empty()) {
        if (!io.jsonLines) return kOk;
        appendJsonError(io, "", "an empty line");
        return kBadData;
    }
    return onLine(line) == kOk ? kOk : kBadData;
}

// The lines of standard input that hold something, each answered as
// answerInputLine answers it.
template <class OnLine>
int forEachInputLine(Io& io, OnLine onLine) {
    int status = kOk;
    std::string line;
    for (long number = 1; io.readLine && io.readLine(line); ++number)
        if (answerInputLine(io, number, line, onLine) != kOk) status = kBadData;
    return status;
}

// Whether standard input gives nothing to answer: a terminal, or input that
// ends before its first line (</dev/null, under cron). Otherwise the line
// read to tell is handed back first to whoever reads on.
bool nothingToRead(Io& io);

// Answers each operand, or with none each line of standard input; kBadData
// when any answer failed.
template <class Answer>
int answerEach(const std::vector<std::string>& operands, Io& io, Answer answer) {
    if (operands.empty()) return forEachInputLine(io, answer);
    int status = kOk;
    for (const std::string& arg : operands)
        if (answer(arg) != kOk) status = kBadData;
    return status;
}

// Answers each line of standard input as forEachInputLine does, but in
// blocks of lines, each answered on its own thread into its own Io (a copy of
// `io` without the streams), the blocks written out in order: the same text,
// sooner. `answer(blockIo, line)` must touch nothing shared but what it reads.
int answerInBlocks(Io& io, const std::function<int(Io&, const std::string&)>& answer);

// Answers each operand, or with none each line of standard input; kBadData
// when any answer failed. A file on standard input is answered on every
// core, for an `answer(io, line)` that keeps no state from line to line.
template <class Answer>
int answerEachLine(const std::vector<std::string>& operands, Io& io, Answer answer) {
    if (operands.empty() && io.inIsFile && io.cores > 1) return answerInBlocks(io, answer);
    return answerEach(operands, io, [&](const std::string& line) { return answer(io, line); });
}

// The one optional YEAR of a command (this year when none is given).
int yearOperand(const Arguments& a, Io& io, const std::string& command, int& year);

// The subcommands, each over ARGS… (args[from…]).
int cal(const std::vector<std::string>& args, size_t from, Io& io);
int convert(const std::vector<std::string>& args, size_t from, Io& io);
int terms(const std::vector<std::string>& args, size_t from, Io& io);
int moon(const std::vector<std::string>& args, size_t from, Io& io);
int pillars(const std::vector<std::string>& args, size_t from, Io& io);
int ics(const std::vector<std::string>& args, size_t from, Io& io);
int workday(const std::vector<std::string>& args, size_t from, Io& io);
int workdays(const std::vector<std::string>& args, size_t from, Io& io);
int holidays(const std::vector<std::string>& args, size_t from, Io& io);
int almanac(const std::vector<std::string>& args, size_t from, Io& io);
int pick(const std::vector<std::string>& args, size_t from, Io& io);
int bazi(const std::vector<std::string>& args, size_t from, Io& io);

// pillars on a clock: whether its options name one (--tz, --offset,
// --solar-time, --zi, --longitude, --earlier, --later), and the pillars of a
// civil time read on it, the year and month by the instant against the
// terms, the day and hour by the solar time chosen.
bool onAClock(const Arguments& a);
int pillarsOnClock(const Arguments& a, Io& io, tavrel::sys_days date, const tavrel::time_of_day& time,
                   tavrel::four_pillars& out);

}  // namespace cli
