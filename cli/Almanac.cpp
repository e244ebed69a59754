// tavrel almanac: a day's almanac (黄历), as a page to read or a JSON line.
#include "Almanac.h"

#include <algorithm>
#include <stdexcept>

#include "Arguments.h"
#include "Arrangements.h"
#include "CommandSupport.h"
#include "CommandTable.h"
#include "Describe.h"
#include "Help.h"
#include "Json.h"
#include "LineBuffer.h"
#include "Parse.h"
#include "Text.h"
#include "Utf8.h"
#include "WorkdayText.h"

namespace cli {

namespace {

std::string joined(const tavrel::word_list& words, std::string_view separator = " ") {
    std::string s;
    for (std::string_view w : words) {
        if (!s.empty()) s += separator;
        s += w;
    }
    return s;
}

}  // namespace

namespace {

// The almanac's record as the members of a JSON object, built in a buffer on
// the stack and appended in one piece: the record is some three hundred
// strings a day, and a string append for each cost more than the almanac.
// Its texts are the calendar's own words; one that JSON would escape (none
// is) goes through the writer's escaping.
class JsonLine {
public:
    static constexpr bool labels = false;  // JSON has keys only
    using Buffer = BasicLineBuffer<16384>;
    explicit JsonLine(Buffer& b) : b_(b) {}

    void text(std::string_view key, std::string_view, std::string_view value) { member(key), string(value); }
    void number(std::string_view key, std::string_view, int value) { member(key), b_.number(value); }
    void flag(std::string_view key, std::string_view, bool value) { member(key), b_.put(value ? "true" : "false"); }
    void none(std::string_view key, std::string_view) { member(key), b_.put("null"); }
    void words(std::string_view key, std::string_view, const tavrel::word_list& list) {
        member(key);
        b_.put("[");
        for (int i = 0; i < list.size(); ++i) {
            if (i) b_.put(",");
            string(list[i]);
        }
        b_.put("]");
    }
    void begin_record(std::string_view key, std::string_view) {
        member(key);
        b_.put("{");
        first_ = true;
    }
    void end_record() { b_.put("}"); }
    void begin_rows(std::string_view key, std::string_view) {
        member(key);
        b_.put("[");
        firstRow_ = true;
    }
    void begin_row() {
        if (!firstRow_) b_.put(",");
        firstRow_ = false;
        b_.put("{");
        first_ = true;
    }
    void end_row() { b_.put("}"); }
    void end_rows() { b_.put("]"); }

private:
    void member(std::string_view key) {
        b_.put(first_ ? "\"" : ",\"").put(key).put("\":");
        first_ = false;
    }
    void string(std::string_view text) {
        if (JsonWriter::plain(text)) {
            b_.put("\"").put(text).put("\"");
            return;
        }
        std::string escaped;
        JsonWriter::appendString(escaped, text);
        b_.put(escaped);
    }
    Buffer& b_;
    bool first_ = true, firstRow_ = false;
};

}  // namespace

void appendAlmanacLine(std::string& out, const tavrel::day_almanac& a, tavrel::language lang, std::string_view extra) {
    JsonLine::Buffer buffer;
    buffer.put("{");
    JsonLine line(buffer);
    tavrel::walk_almanac(a, line, lang);
    buffer.put(extra).put("}\n");
    if (buffer.overflowed()) throw std::length_error("a day's almanac longer than its buffer");
    buffer.appendTo(out);
}

namespace {

// The almanac is Chinese in every language; where another is asked for,
// standard error says so once.
void noteChinese(Io& io) {
    const std::string_view note = tavrel::text(tavrel::word::almanac_note, io.lang);
    if (note.empty() || note == "-") return;
    io.err += "tavrel: " + std::string(note) + "\n";
    if (io.flushErr) io.flushErr();
}

// 休 or 班 for a day whose working status is known, — otherwise.
std::string offOrWorked(tavrel::sys_days day, tavrel::country c, const tavrel::holiday_overlay& overlay) {
    const auto worked = tavrel::is_workday(day, c, overlay);
    return worked ? (*worked ? "班" : "休") : "—";
}

}  // namespace

int pick(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("pick"));
    if (a.has("help")) return io.out += pickHelp(), kOk;
    if (io.calendarGiven && io.calendar != tavrel::calendar::chinese)
        return usage(io, "pick", "the almanac is reckoned in the Chinese calendar only");
    if (a.has("activities")) {
        // The almanac's activities, one a line; then the everyday words for
        // them, each with a tab and the activities it names.
        for (std::string_view activity : tavrel::almanac_activities()) io.out += std::string(activity) + "\n";
        for (std::string_view word : tavrel::activity_synonyms()) {
            std::string names;
            for (std::string_view n : tavrel::find_activity(word).activities) names += (names.empty() ? "" : " ") + std::string(n);
            io.out += std::string(word) + "\t" + names + "\n";
        }
        return kOk;
    }
    if (!a.error.empty()) return usage(io, "pick", a.error);
    if (a.operands.size() != 1) return usage(io, "pick", a.operands.empty() ? "give an ACTIVITY, such as 嫁娶" : "too many arguments");
    const std::string& activity = a.operands[0];

    // Today and the 365 days after it, unless told otherwise.
    const tavrel::sys_days today = *tavrel::to_days(io.now().date);
    tavrel::sys_days start = today, end = today + std::chrono::days(365);
    for (const char* bound : {"from", "to"}) {
        if (const std::optional<std::string> text = a.value(bound)) {
            const Parsed<tavrel::sys_days> d = parseGregorian(*text, io.calendar);
            if (!d) return badData(io, *text, d.error);
            (std::string_view(bound) == "from" ? start : end) = *d.value;
        }
    }
    if (!a.value("to") && a.value("from")) end = start + std::chrono::days(365);
    if (start > end) return badData(io, tavrel::to_string(*tavrel::to_civil(start)) + " " + tavrel::to_string(*tavrel::to_civil(end)), "FROM is after TO");
    if (trim(activity).empty())
        return usage(io, "pick", "give an activity, such as 嫁娶 or 搬家 ('tavrel pick --activities' lists them all)");
    const tavrel::activity_words named = tavrel::find_activity(activity);
    if (!named.known()) {
        std::string closest;
        for (std::string_view c : named.closest) closest += (closest.empty() ? "" : "、") + std::string(c);
        return usage(io, "pick", "'" + activity + "' is not an activity of the almanac; the closest are " + closest +
                                     " ('tavrel pick --activities' lists them all)");
    }

    tavrel::holiday_overlay overlay;
    if (loadArrangements(a, io, overlay, BadFile::refuse) != kOk) return kBadData;
    tavrel::pick_filter filter;
    filter.off = a.has("off");
    filter.huangdao = a.has("huangdao");
    filter.holidays = &overlay;
    filter.where = io.country;
    const std::string span = tavrel::to_string(*tavrel::to_civil(start)) + " " + tavrel::to_string(*tavrel::to_civil(end));
    // The note on unannounced years, for a span whose working days are known
    // at all; any other span is refused below, with nothing to note.
    if (filter.off && start >= tavrel::first_workday_day(io.country) && end <= tavrel::last_workday_day(io.country))
        noteUnannounced(start, end, overlay, io);
    noteChinese(io);
    const tavrel::language zh = io.lang == tavrel::language::zh_hant ? io.lang : tavrel::language::zh_hans;
    // Each day told as it is found: a span of years keeps no almanac.
    const auto found = tavrel::pick_each(activity, start, end, filter, [&](const tavrel::day_almanac& day) {
        const tavrel::sys_days d = day.day;
        if (a.has("json")) {
            const auto worked = tavrel::is_workday(d, io.country, overlay);
            appendAlmanacLine(io.out, day, io.lang, !worked ? ",\"workday\":null" : *worked ? ",\"workday\":true" : ",\"workday\":false");
        } else {
            const tavrel::lunar_date l = *tavrel::to_lunar(d);
            io.out += tavrel::to_string(*tavrel::to_civil(d)) + " " + weekdayText(d, zh) + " " + offOrWorked(d, io.country, overlay) + "  " +
                      padRight(l.month_name(zh) + std::string(l.day_name(zh)), 10) + " " + std::string(tavrel::name(day.god, zh)) +
                      "（" + std::string(tavrel::spirit_type(day.god, zh)) + "）  宜 " + joined(day.yi.in(zh)) + "\n";
        }
        flushAnswers(io);
    });
    if (!found) return badData(io, span, std::string(tavrel::describe(found.error())));
    if (*found == 0)
        return badData(io, span, "no day in this span suits " + activity + (filter.off ? " on a day off" : "") +
                                     (filter.huangdao ? " on a 黄道 day" : ""));
    return kOk;
}

int almanac(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("almanac"));
    if (a.has("help")) return io.out += almanacHelp(), kOk;
    if (!a.error.empty()) return usage(io, "almanac", a.error);
    if (io.calendarGiven && io.calendar != tavrel::calendar::chinese)
        return usage(io, "almanac", "the almanac is reckoned in the Chinese calendar only");
    const bool json = a.has("json");
    noteChinese(io);

    long pages = 0;
    auto answer = [json, &pages](Io& io, const std::string& input) {
        const Parsed<tavrel::sys_days> d = parseGregorian(input, io.calendar);
        if (!d) return badData(io, std::string(trim(input)), d.error);
        const auto day = tavrel::almanac_of(*d.value);
        if (!day) return badData(io, std::string(trim(input)), std::string(tavrel::describe(day.error())));
        if (json) {
            appendAlmanacLine(io.out, *day, io.lang);
        } else {
            // A blank line between pages, counted here rather than read back
            // from what is still unwritten, which depends on how fast the
            // input came.
            if (pages++) io.out += '\n';
            io.out += tavrel::almanac_page(*day, io.lang);
        }
        flushAnswers(io);
        return kOk;
    };
    // Today, in UTC+8, when there is nothing to read.
    if (a.operands.empty() && nothingToRead(io)) return answer(io, tavrel::to_string(io.now().date));
    // A line of JSON a day keeps nothing from line to line: a file is
    // answered on every core. The pages count their separators, on one.
    io.jsonLines = json;
    if (json) return answerEachLine(a.operands, io, answer);
    return answerEach(a.operands, io, [&](const std::string& input) { return answer(io, input); });
}

}  // namespace cli
