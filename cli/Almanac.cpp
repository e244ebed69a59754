// tavrel almanac: a day's almanac (黄历), as a page to read or a JSON line.
#include "Almanac.h"

#include <algorithm>

#include "Arguments.h"
#include "Arrangements.h"
#include "CommandSupport.h"
#include "Describe.h"
#include "Help.h"
#include "Json.h"
#include "Parse.h"
#include "Text.h"
#include "Utf8.h"

namespace cli {

namespace {

std::string hourStart(int hour) { return tavrel::clock_text(hour, 0); }

std::string joined(const tavrel::word_list& words, std::string_view separator = " ") {
    std::string s;
    for (std::string_view w : words) {
        if (!s.empty()) s += separator;
        s += w;
    }
    return s;
}

JsonWriter& words(JsonWriter& j, std::string_view key, const tavrel::word_list& list) {
    j.key(key).beginArray();
    for (std::string_view w : list) j.value(w);
    return j.endArray();
}

JsonWriter& orNull(JsonWriter& j, std::string_view key, const std::optional<std::string>& text) {
    j.key(key);
    return text ? j.value(*text) : j.null();
}

std::optional<std::string> countOf(const std::optional<tavrel::season_count>& c) {
    if (!c) return std::nullopt;
    return tavrel::to_string(*c);
}

}  // namespace

void appendAlmanacMembers(JsonWriter& j, const tavrel::day_almanac& a) {
    const tavrel::lunar_date l = *tavrel::to_lunar(a.day);
    j.member("date", tavrel::to_string(*tavrel::to_civil(a.day)));
    j.key("lunar").beginObject()
        .member("year", l.year).member("month", l.month).member("leap", l.leap).member("day", l.day)
        .member("text", std::string(l.month_name()) + std::string(l.day_name()))
        .endObject();
    j.member("day_pillar", a.day_pillar.name())
        .member("duty", tavrel::name(a.officer))
        .member("god", tavrel::name(a.god))
        .member("god_type", tavrel::spirit_type(a.god))
        .member("mansion", a.mansion_name())
        .member("mansion_luck", a.mansion_lucky() ? "吉" : "凶")
        .member("clash", a.clash_animal())
        .member("clash_pillar", a.clash.name())
        .member("sha", tavrel::bare_name(a.sha));
    j.key("pengzu").beginArray().value(a.pengzu_stem).value(a.pengzu_branch).endArray();
    j.member("fetus", a.fetus);
    j.key("nayin").beginObject()
        .member("year", a.nayin_year).member("month", a.nayin_month).member("day", a.nayin_day)
        .endObject();
    j.member("nine_star", a.nine_star);
    j.key("directions").beginObject()
        .member("joy", tavrel::name(a.joy))
        .member("wealth", tavrel::name(a.wealth))
        .member("fortune", tavrel::name(a.fortune))
        .member("yang_noble", tavrel::name(a.yang_noble))
        .member("yin_noble", tavrel::name(a.yin_noble))
        .endObject();
    words(j, "yi", a.yi);
    words(j, "ji", a.ji);
    words(j, "good_gods", a.good_gods);
    words(j, "bad_gods", a.bad_gods);
    j.member("phenology", tavrel::phenology_text(a));
    orNull(j, "nine_days", countOf(a.nine_days));
    orNull(j, "dog_days", countOf(a.dog_days));
    orNull(j, "plum_rain", a.plum_rain.empty() ? std::nullopt : std::optional<std::string>(a.plum_rain));
    j.key("hours").beginArray();
    for (const tavrel::hour_almanac& h : a.hours) {
        j.beginObject()
            .member("start", hourStart(h.start_hour))
            .member("pillar", h.pillar.name())
            .member("god", tavrel::name(h.god))
            .member("god_type", tavrel::spirit_type(h.god))
            .member("clash", h.clash)
            .member("sha", tavrel::bare_name(h.sha));
        words(j, "yi", h.yi);
        words(j, "ji", h.ji);
        j.endObject();
    }
    j.endArray();
}

namespace {

// The characters of a UTF-8 text, one code point each.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// How many characters to change, insert or drop to make one word the other.
int editDistance(std::string_view a, std::string_view b) {
    const std::vector<std::string_view> x = characters(a), y = characters(b);
    std::vector<int> row(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j) row[j] = int(j);
    for (size_t i = 1; i <= x.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (size_t j = 1; j <= y.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

// The known activities closest to a word: those holding it or held in it
// first, then the fewest edits away.
std::string closestActivities(std::string_view word) {
    std::vector<std::pair<int, std::string_view>> ranked;
    for (std::string_view a : tavrel::almanac_activities()) {
        const bool related = a.find(word) != std::string_view::npos || word.find(a) != std::string_view::npos;
        ranked.push_back({related ? 0 : editDistance(word, a), a});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::string s;
    for (size_t i = 0; i < 3 && i < ranked.size(); ++i) s += (i ? "、" : "") + std::string(ranked[i].second);
    return s;
}

// 休 or 班 for a day whose working status is known, — otherwise.
std::string offOrWorked(tavrel::sys_days day, const tavrel::holiday_overlay& overlay) {
    const auto worked = tavrel::is_workday(day, overlay);
    return worked ? (*worked ? "班" : "休") : "—";
}

}  // namespace

int pick(const std::vector<std::string>& args, size_t from, Io& io) {
    static constexpr Option kOptions[] = {{0, "from", Option::required}, {0, "to", Option::required}, {0, "off"},
                                          {0, "huangdao"}, {'j', "json"}, kHolidaysOption, {0, "activities"},
                                          {'h', "help"}};
    const Arguments a = parseArguments(args, from, kOptions);
    if (a.has("help")) return io.out += pickHelp(), kOk;
    if (io.calendarGiven && io.calendar != tavrel::calendar::chinese)
        return usage(io, "pick", "the almanac is reckoned in the Chinese calendar only");
    if (a.has("activities")) {
        for (std::string_view activity : tavrel::almanac_activities()) io.out += std::string(activity) + "\n";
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
            const Parsed<tavrel::sys_days> d = parseGregorian(*text);
            if (!d) return badData(io, *text, d.error);
            (std::string_view(bound) == "from" ? start : end) = *d.value;
        }
    }
    if (!a.value("to") && a.value("from")) end = start + std::chrono::days(365);
    if (start > end) return badData(io, tavrel::to_string(*tavrel::to_civil(start)) + " " + tavrel::to_string(*tavrel::to_civil(end)), "FROM is after TO");
    const auto known = tavrel::almanac_activities();
    if (std::find(known.begin(), known.end(), activity) == known.end())
        return badData(io, activity, "not an activity of the almanac; the closest are " + closestActivities(activity));

    tavrel::holiday_overlay overlay;
    if (loadArrangements(a, io, overlay, BadFile::refuse) != kOk) return kBadData;
    tavrel::pick_filter filter;
    filter.off = a.has("off");
    filter.huangdao = a.has("huangdao");
    filter.holidays = &overlay;
    const auto days = tavrel::pick_days(activity, start, end, filter);
    if (!days) return badData(io, activity, std::string(tavrel::describe(days.error())));
    if (days->empty())
        return badData(io, tavrel::to_string(*tavrel::to_civil(start)) + " " + tavrel::to_string(*tavrel::to_civil(end)),
                       "no day in this span suits " + activity + (filter.off ? " on a day off" : "") +
                           (filter.huangdao ? " on a 黄道 day" : ""));
    for (const tavrel::sys_days d : *days) {
        const tavrel::day_almanac day = *tavrel::almanac_of(d);
        if (a.has("json")) {
            JsonWriter j(io.out);
            j.beginObject();
            appendAlmanacMembers(j, day);
            const auto worked = tavrel::is_workday(d, overlay);
            j.key("workday");
            if (worked) j.value(*worked);
            else j.null();
            j.endObject();
            io.out += '\n';
        } else {
            const tavrel::lunar_date l = *tavrel::to_lunar(d);
            io.out += tavrel::to_string(*tavrel::to_civil(d)) + " " + weekdayText(d) + " " + offOrWorked(d, overlay) + "  " +
                      padRight(std::string(l.month_name()) + std::string(l.day_name()), 10) + " " +
                      std::string(tavrel::name(day.god)) + "（" + std::string(tavrel::spirit_type(day.god)) + "）  宜 " +
                      joined(day.yi) + "\n";
        }
    }
    return kOk;
}

int almanac(const std::vector<std::string>& args, size_t from, Io& io) {
    static constexpr Option kOptions[] = {{'j', "json"}, {'h', "help"}};
    const Arguments a = parseArguments(args, from, kOptions);
    if (a.has("help")) return io.out += almanacHelp(), kOk;
    if (!a.error.empty()) return usage(io, "almanac", a.error);
    if (io.calendarGiven && io.calendar != tavrel::calendar::chinese)
        return usage(io, "almanac", "the almanac is reckoned in the Chinese calendar only");
    const bool json = a.has("json");

    auto answer = [&](const std::string& input) {
        const Parsed<tavrel::sys_days> d = parseGregorian(input);
        if (!d) return badData(io, std::string(trim(input)), d.error);
        const auto day = tavrel::almanac_of(*d.value);
        if (!day) return badData(io, std::string(trim(input)), std::string(tavrel::describe(day.error())));
        if (json) {
            JsonWriter j(io.out);
            j.beginObject();
            appendAlmanacMembers(j, *day);
            j.endObject();
            io.out += '\n';
        } else {
            if (!io.out.empty() && io.out.back() == '\n' && io.out.size() > 1) io.out += '\n';
            io.out += tavrel::almanac_page(*day);
        }
        flushAnswers(io);
        return kOk;
    };
    // Today, in UTC+8, when there is nothing to read.
    if (a.operands.empty() && io.inIsTerminal) return answer(tavrel::to_string(io.now().date));
    return answerEach(a.operands, io, answer);
}

}  // namespace cli
