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
#include "tavrel/arrangement_files.h"

namespace cli {

namespace {

std::string message(tavrel::errc e, tavrel::country c) { return std::string(tavrel::describe(e, c)); }

// The weekday as the country's calendars print it: 周二, 火, 화.
std::string weekdayOf(tavrel::sys_days day, tavrel::country c) {
    static constexpr std::string_view kJapanese[] = {"日", "月", "火", "水", "木", "金", "土"};
    switch (c) {
    case tavrel::country::jp: return std::string(kJapanese[std::chrono::weekday(day).c_encoding()]);
    case tavrel::country::kr: return weekdayText(day, tavrel::language::ko);
    case tavrel::country::cn: break;
    }
    return weekdayText(day);
}

}  // namespace


// In a language other than Chinese, a word on standard error that the days
// are mainland China's and told in Chinese; standard output stays the same.
void noteMainland(Io& io) {
    if (io.country != tavrel::country::cn) return;
    const std::string_view note = tavrel::text(tavrel::word::workdays_note, io.lang);
    if (note.empty() || note == "-") return;
    io.err += "tavrel: " + std::string(note) + "\n";
    if (io.flushErr) io.flushErr();
}

std::string statusWord(const tavrel::day_status& s) {
    // 休 and 班 in China; in Japan and Korea a day off (休日, 휴일), an
    // ordinary working day (平日, 평일), or a working day a file names.
    static constexpr std::string_view kWords[3][3] = {
        {"休", "班", "班"}, {"休日", "平日", "出勤日"}, {"휴일", "평일", "근무일"}};
    const auto& words = kWords[int(s.where)];
    std::string word(s.workday ? (s.reason == tavrel::day_reason::make_up ? words[2] : words[1]) : words[0]);
    if (s.name.empty()) return word;
    if (s.where == tavrel::country::cn) return word + "（" + std::string(s.name) + (s.in_lieu() ? "补假" : "") + "）";
    // Korean writes its brackets half-width.
    if (s.where == tavrel::country::kr) return word + "(" + std::string(s.name) + ")";
    return word + "（" + std::string(s.name) + "）";
}

void appendStatusLine(std::string& out, const tavrel::day_status& s) {
    out += tavrel::to_string(*tavrel::to_civil(s.day)) + " " + weekdayOf(s.day, s.where) + " " + statusWord(s);
    if (s.provisional()) out += "  （" + tavrel::provisional_note(s) + "）";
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
    j.key("key");
    if (s.key.empty()) j.null();
    else j.value(s.key);
    j.member("statutory", s.statutory)
        .member("substitute", s.in_lieu())
        .member("announced", s.announced)
        .member("country", tavrel::key(s.where))
        .member("provisional", s.provisional());
    j.key("note");
    if (const std::string note = tavrel::provisional_note(s); note.empty()) j.null();
    else j.value(note);
    j.endObject();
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

    // Each line on its own: lines from a file are answered on every core.
    auto answer = [json, &overlay](Io& io, const std::string& input) {
        const Parsed<tavrel::sys_days> d = parseGregorian(input, io.calendar);
        if (!d) return badData(io, std::string(trim(input)), d.error);
        const auto s = tavrel::status_of(*d.value, io.country, overlay);
        if (!s) return badData(io, std::string(trim(input)), message(s.error(), io.country));
        if (json) appendStatusJson(io.out, *s);
        else appendStatusLine(io.out, *s);
        flushAnswers(io);
        return kOk;
    };
    io.jsonLines = json;
    // Today, in UTC+8, when there is nothing to read, as almanac answers.
    if (a.operands.empty() && nothingToRead(io)) return answer(io, tavrel::to_string(io.now().date));
    return answerEachLine(a.operands, io, answer);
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
    const tavrel::country c = io.country;
    std::vector<int> past, ahead;
    for (int y = tavrel::to_civil(from)->year; y <= tavrel::to_civil(to)->year; ++y)
        if (!tavrel::is_announced(y, c, overlay).value_or(true)) (tavrel::before_the_data(y, c) ? past : ahead).push_back(y);
    if (past.empty() && ahead.empty()) return;
    if (c == tavrel::country::jp) {
        io.err += "tavrel: note: the equinox days (春分の日, 秋分の日) of " + yearRuns(ahead) +
                  " are reckoned, not yet announced by the National Astronomical Observatory\n";
        return;
    }
    if (c == tavrel::country::kr) {
        if (!past.empty())
            io.err += "tavrel: note: the election days and temporary holidays (임시공휴일) of " + yearRuns(past) +
                      " are not in the data; there only the regulation's days are off\n";
        if (!ahead.empty())
            io.err += "tavrel: note: the temporary holidays (임시공휴일) of " + yearRuns(ahead) +
                      " are not yet known, and their election days are reckoned by the election law\n";
        return;
    }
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

    const Parsed<tavrel::sys_days> start = parseGregorian(a.operands[0], io.calendar);
    if (!start) return badData(io, a.operands[0], start.error);
    const std::string& second = a.operands[1];
    if (!second.empty() && (second[0] == '+' || second[0] == '-') && second.find('-', 1) == std::string::npos) {
        const std::optional<int> n = parseInteger(second, -1000000, 1000000);
        // A number too large for the days known says so, not that it is no number.
        if (!n && parseInteger(second, -2147483647, 2147483647))
            return badData(io, a.operands[0] + " " + second, "so many working days reach past the days known: " + message(tavrel::errc::no_workday_data, io.country));
        if (!n) return badData(io, second, "not a number of working days");
        const auto to = tavrel::add_workdays(*start.value, *n, io.country, overlay);
        if (!to) return badData(io, a.operands[0] + " " + second, message(to.error(), io.country));
        io.out += tavrel::to_string(*tavrel::to_civil(*to)) + "\n";
        noteUnannounced(std::min(*start.value, *to), std::max(*start.value, *to), overlay, io);
        return kOk;
    }
    const Parsed<tavrel::sys_days> end = parseGregorian(second, io.calendar);
    if (!end) return badData(io, second, end.error);
    const auto count = tavrel::workdays_between(*start.value, *end.value, io.country, overlay);
    if (!count)
        return badData(io, a.operands[0] + " " + second,
                       count.error() == tavrel::errc::reversed_span ? "FROM is after TO" : message(count.error(), io.country));
    io.out += std::to_string(*count) + "\n";
    noteUnannounced(*start.value, *end.value, overlay, io);
    return kOk;
}

// holidays --from-notice: each notice read in turn, an amending one over the
// one before it (or over the year as the files have it), and the year's
// arrangement written as an arrangement file. The notices are the State
// Council's, so this is mainland China's whatever country is chosen.
int fromNotice(const Arguments& a, Io& io) {
    if (!a.operands.empty()) return usage(io, "holidays", "a notice names its own year: give no YEAR with --from-notice");
    if (a.has("json")) return usage(io, "holidays", "--from-notice writes an arrangement file, not JSON");
    tavrel::holiday_overlay overlay;
    if (loadArrangements(a, io, overlay, BadFile::refuse) != kOk) return kBadData;
    std::optional<tavrel::notice> read;
    bool stdinTaken = false;
    for (const Arguments::Given& g : a.options) {
        if (g.name != "from-notice") continue;
        const std::string& path = *g.value;
        std::string text, error;
        if (path == "-") {
            if (stdinTaken) return usage(io, "holidays", "standard input can be read once");
            stdinTaken = true;
            for (std::string line; io.readLine && io.readLine(line);) {
                if (text.size() + line.size() > tavrel::max_notice_size) return badData(io, path, "too long for a notice (over 64 KiB)");
                text += line + "\n";
            }
        } else {
            const bool ok = io.readFile ? io.readFile(path, text, error) : tavrel::read_arrangement_file(path, text, error);
            if (!ok) return badData(io, path, error);
        }
        const tavrel::notice_reading r = read ? tavrel::read_notice(text, *read) : tavrel::read_notice(text, overlay);
        // Only a notice that changes the one before it follows it; each
        // year's own notice makes a file of its own.
        if (r && read && !r->amends)
            return badData(io, path, "this notice does not change the one before it: read each year's notice on its own");
        if (!r) {
            const std::string where = (path == "-" ? std::string("standard input") : path) +
                                      (r.error.line > 0 ? ":" + std::to_string(r.error.line) : "");
            io.err += "tavrel: " + where + ": " + r.error.reason + "\n";
            if (io.flushErr) io.flushErr();
            return kBadData;
        }
        read = *r;
    }
    if (!read->missing.empty()) {
        std::string lacking;
        for (const tavrel::holiday h : read->missing) lacking += (lacking.empty() ? "" : "、") + std::string(tavrel::name(h));
        note(io, "the notice has no line for " + lacking + ": the file corrects the days it gives and does not announce " +
                     std::to_string(read->year) + "; copy the whole notice to announce the year");
    }
    const std::string text = tavrel::arrangement_text(*read);
    const std::optional<std::string> output = a.value("output");
    if (!output) return io.out += text, kOk;
    if (output->empty()) return usage(io, "holidays", "option '--output' needs a file name");
    std::string error;
    std::unique_ptr<OutputFile> file = io.openFile ? io.openFile(*output, error) : AtomicFile::open(*output, error);
    if (!file || !file->write(text, error) || !file->commit(error)) return badData(io, *output, error);
    return kOk;
}

int holidays(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("holidays"));
    if (a.has("help")) return io.out += holidaysHelp(), kOk;
    if (!a.error.empty()) return usage(io, "holidays", a.error);
    if (a.has("from-notice")) return fromNotice(a, io);
    if (a.has("output")) return usage(io, "holidays", "--output is for --from-notice");
    noteMainland(io);
    int year = 0;
    if (const int status = yearOperand(a, io, "holidays", year); status != kOk) return status;
    tavrel::holiday_overlay overlay;
    if (loadArrangements(a, io, overlay, BadFile::refuse) != kOk) return kBadData;
    const tavrel::country c = io.country;
    const auto arrangement = tavrel::arrangement_of(year, c, overlay);
    if (!arrangement) return badData(io, std::to_string(year), message(arrangement.error(), c));
    if (a.has("json")) {
        for (const tavrel::day_status& s : arrangement->days) appendStatusJson(io.out, s);
        return kOk;
    }
    const std::string y = std::to_string(year);
    switch (c) {
    case tavrel::country::cn:
        io.out += arrangement->announced ? y + "年放假安排（已公布）\n"
                                         : tavrel::unannounced_note(year, c) + "：按法定节假日休息，逢周末补假，不调休\n";
        break;
    case tavrel::country::jp:
        io.out += y + "年の国民の祝日・休日" + (arrangement->announced ? "" : "：" + tavrel::unannounced_note(year, c)) + "\n";
        break;
    case tavrel::country::kr:
        io.out += y + "년 공휴일" + (arrangement->announced ? "" : ": " + tavrel::unannounced_note(year, c)) + "\n";
        break;
    }
    for (const tavrel::day_status& s : arrangement->days) {
        io.out += tavrel::to_string(*tavrel::to_civil(s.day)) + " " + weekdayOf(s.day, c) + " " + statusWord(s);
        if (c == tavrel::country::cn && s.statutory) io.out += " 法定";
        io.out += '\n';
    }
    return kOk;
}

}  // namespace cli
