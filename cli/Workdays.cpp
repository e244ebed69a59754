// tavrel workday, workdays and holidays: days off and make-up workdays (休 and
// 班), and counting in working days.
#include <set>

#include "Arrangements.h"
#include "CommandSupport.h"
#include "CommandTable.h"
#include "Describe.h"
#include "Help.h"
#include "Json.h"
#include "Parse.h"
#include "WorkdayText.h"

namespace cli {

namespace {

std::string message(tavrel::errc e) { return std::string(tavrel::describe(e)); }

}  // namespace

bool beforeTheData(int year) {
    for (int y = tavrel::first_workday_year; y <= year; ++y)
        if (tavrel::is_announced(y).value_or(false)) return false;
    return true;
}

std::string unannouncedNote(int year) {
    return std::to_string(year) + (beforeTheData(year) ? "年放假安排未收录" : "年放假安排尚未公布");
}

// In a language other than Chinese, a word on standard error that the days
// are mainland China's and told in Chinese; standard output stays the same.
void noteMainland(Io& io) {
    const std::string_view note = tavrel::text(tavrel::word::workdays_note, io.lang);
    if (note.empty() || note == "-") return;
    io.err += "tavrel: " + std::string(note) + "\n";
    if (io.flushErr) io.flushErr();
}

std::string statusWord(const tavrel::day_status& s) {
    std::string word = s.workday ? "班" : "休";
    if (!s.name.empty()) word += "（" + std::string(s.name) + (s.in_lieu() ? "补假" : "") + "）";
    return word;
}

void appendStatusLine(std::string& out, const tavrel::day_status& s) {
    out += tavrel::to_string(*tavrel::to_civil(s.day)) + " " + weekdayText(s.day) + " " + statusWord(s);
    if (!s.announced) out += "  （" + unannouncedNote(tavrel::to_civil(s.day)->year) + "，按法定节假日）";
    out += '\n';
}

void appendStatusJson(std::string& out, const tavrel::day_status& s) {
    JsonWriter j(out);
    j.beginObject()
        .member("date", tavrel::to_string(*tavrel::to_civil(s.day)))
        .member("workday", s.workday)
        .member("reason", tavrel::key(s.reason));
    j.key("holiday");
    if (s.name.empty()) j.null();
    else j.value(s.name);
    j.member("statutory", s.statutory).member("announced", s.announced).endObject();
    out += '\n';
}

int workday(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("workday"));
    if (a.has("help")) return io.out += workdayHelp(), kOk;
    if (!a.error.empty()) return usage(io, "workday", a.error);
    noteMainland(io);
    tavrel::holiday_overlay overlay;
    if (loadArrangements(a, io, overlay, BadFile::refuse) != kOk) return kBadData;
    const bool json = a.has("json");

    auto answer = [&](const std::string& input) {
        const Parsed<tavrel::sys_days> d = parseGregorian(input);
        if (!d) return badData(io, std::string(trim(input)), d.error);
        const auto s = tavrel::status_of(*d.value, overlay);
        if (!s) return badData(io, std::string(trim(input)), message(s.error()));
        if (json) appendStatusJson(io.out, *s);
        else appendStatusLine(io.out, *s);
        flushAnswers(io);
        return kOk;
    };
    return answerEach(a.operands, io, answer);
}

// "2027", or "1995–2003 and 2027–2200": runs of years.
std::string yearRuns(const std::vector<int>& years) {
    std::vector<std::string> runs;
    for (size_t i = 0; i < years.size();) {
        size_t j = i;
        while (j + 1 < years.size() && years[j + 1] == years[j] + 1) ++j;
        runs.push_back(std::to_string(years[i]) + (j > i ? "–" + std::to_string(years[j]) : ""));
        i = j + 1;
    }
    std::string spans = runs[0];
    for (size_t i = 1; i < runs.size(); ++i) spans += (i + 1 == runs.size() ? " and " : ", ") + runs[i];
    return spans;
}


void noteUnannounced(tavrel::sys_days from, tavrel::sys_days to, const tavrel::holiday_overlay& overlay, Io& io) {
    std::vector<int> past, ahead;
    for (int y = tavrel::to_civil(from)->year; y <= tavrel::to_civil(to)->year; ++y)
        if (!tavrel::is_announced(y, overlay).value_or(true)) (beforeTheData(y) ? past : ahead).push_back(y);
    if (past.empty() && ahead.empty()) return;
    auto arrangements = [](const std::vector<int>& years) {
        return "the arrangement" + std::string(years.size() > 1 ? "s" : "") + " of " + yearRuns(years) +
               (years.size() > 1 ? " are" : " is");
    };
    std::string what;
    if (!past.empty()) what += arrangements(past) + " not in the data";
    if (!ahead.empty()) what += (what.empty() ? "" : ", and ") + arrangements(ahead) + " not announced yet";
    io.err += "tavrel: note: " + what + "; there the statutory days are taken as days off, with 补假 for those on a weekend\n";
}


int workdays(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("workdays"));
    if (a.has("help")) return io.out += workdaysHelp(), kOk;
    if (!a.error.empty()) return usage(io, "workdays", a.error);
    noteMainland(io);
    if (a.operands.size() != 2) return usage(io, "workdays", a.operands.size() < 2 ? "give FROM TO, or DATE +N" : "too many arguments");
    tavrel::holiday_overlay overlay;
    if (loadArrangements(a, io, overlay, BadFile::refuse) != kOk) return kBadData;

    const Parsed<tavrel::sys_days> start = parseGregorian(a.operands[0]);
    if (!start) return badData(io, a.operands[0], start.error);
    const std::string& second = a.operands[1];
    if (!second.empty() && (second[0] == '+' || second[0] == '-') && second.find('-', 1) == std::string::npos) {
        const std::optional<int> n = parseInteger(second, -1000000, 1000000);
        if (!n) return badData(io, second, "not a number of working days");
        const auto to = tavrel::add_workdays(*start.value, *n, overlay);
        if (!to) return badData(io, a.operands[0] + " " + second, message(to.error()));
        io.out += tavrel::to_string(*tavrel::to_civil(*to)) + "\n";
        noteUnannounced(std::min(*start.value, *to), std::max(*start.value, *to), overlay, io);
        return kOk;
    }
    const Parsed<tavrel::sys_days> end = parseGregorian(second);
    if (!end) return badData(io, second, end.error);
    const auto count = tavrel::workdays_between(*start.value, *end.value, overlay);
    if (!count)
        return badData(io, a.operands[0] + " " + second,
                       count.error() == tavrel::errc::bad_argument ? "FROM is after TO" : message(count.error()));
    io.out += std::to_string(*count) + "\n";
    noteUnannounced(*start.value, *end.value, overlay, io);
    return kOk;
}

int holidays(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("holidays"));
    if (a.has("help")) return io.out += holidaysHelp(), kOk;
    if (!a.error.empty()) return usage(io, "holidays", a.error);
    noteMainland(io);
    int year = 0;
    if (const int status = yearOperand(a, io, "holidays", year); status != kOk) return status;
    tavrel::holiday_overlay overlay;
    if (loadArrangements(a, io, overlay, BadFile::refuse) != kOk) return kBadData;
    const auto arrangement = tavrel::arrangement_of(year, overlay);
    if (!arrangement) return badData(io, std::to_string(year), message(arrangement.error()));
    if (a.has("json")) {
        for (const tavrel::day_status& s : arrangement->days) appendStatusJson(io.out, s);
        return kOk;
    }
    io.out += arrangement->announced ? std::to_string(year) + "年放假安排（已公布）\n"
                                     : unannouncedNote(year) + "：按法定节假日休息，逢周末补假，不调休\n";
    for (const tavrel::day_status& s : arrangement->days) {
        io.out += tavrel::to_string(*tavrel::to_civil(s.day)) + " " + weekdayText(s.day) + " " + statusWord(s);
        if (s.statutory) io.out += " 法定";
        io.out += '\n';
    }
    return kOk;
}

}  // namespace cli
