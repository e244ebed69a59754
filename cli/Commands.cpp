#include "Commands.h"

#include <cstdio>
#include <algorithm>
#include <string_view>

#include "CommandSupport.h"
#include "CommandTable.h"
#include "Describe.h"
#include "Arguments.h"
#include "Arrangements.h"
#include "Help.h"
#include "Json.h"
#include "MonthGrid.h"
#include "Parse.h"
#include "Text.h"
#include "Utf8.h"

namespace cli {

// ---- cal ----

int cal(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("cal"));
    if (a.has("help")) return io.out += calHelp(), kOk;
    if (!a.error.empty()) return usage(io, "cal", a.error);
    const bool three = a.has("three");
    const std::string color = a.has("color") ? a.value("color").value_or("always") : "auto";
    if (color != "auto" && color != "always" && color != "never")
        return usage(io, "cal", "invalid argument for --color: '" + color + "'");
    if (a.operands.size() > 2) return usage(io, "cal", "too many arguments");

    const LocalMoment now = io.nowIn(io.calendar);
    int year = now.date.year, month = now.date.month;
    bool wholeYear = false;
    // 2024年2月 (or 2024년 2월) is a month and its year in one word.
    std::vector<std::string> positional = a.operands;
    if (positional.size() == 1)
        for (std::string_view mark : {"年", "년"})
            if (const size_t at = positional[0].find(mark); at != std::string::npos && at > 0 && at + mark.size() < positional[0].size()) {
                const std::string y = positional[0].substr(0, at), m = positional[0].substr(at + mark.size());
                positional = {std::string(trim(m)), y};
                break;
            }
    // 2024年 2月, 2024년 2월: the year first, marked.
    if (positional.size() == 2)
        for (std::string_view mark : {"年", "년"})
            if (positional[0].size() > mark.size() && positional[0].ends_with(mark)) {
                positional = {positional[1], positional[0].substr(0, positional[0].size() - mark.size())};
                break;
            }
    if (!positional.empty()) {
        const std::string& yearText = positional.back();
        const std::optional<int> y = parseInteger(yearText, tavrel::kFirstYear, tavrel::kLastYear);
        if (!y) {
            if (parseInteger(yearText, -2147483647, 2147483647))
                return badData(io, yearText, std::string(tavrel::describe(tavrel::errc::out_of_range)));
            return usage(io, "cal", "not a year: '" + yearText + "'");
        }
        year = *y;
        if (positional.size() == 2) {
            const std::optional<int> m = parseMonth(positional[0]);
            if (!m) return badData(io, positional[0], "not a month (1-12 or a month name)");
            month = *m;
        } else {
            wholeYear = true;
        }
    }
    if (three && wholeYear) return usage(io, "cal", "-3 shows months around a month: give MONTH YEAR or none");

    GridStyle style;
    style.calendar = io.calendar;
    style.lang = io.lang;
    style.color = color == "always" || (color == "auto" && io.outIsTerminal && !io.noColorSet);
    if (const auto today = tavrel::to_days(now.date)) style.today = *today;
    tavrel::holiday_overlay overlay;
    // A bad file leaves the month without it, and says so.
    loadArrangements(a, io, overlay, BadFile::skip);
    style.holidays = &overlay;
    style.country = io.country;
    style.rokuyo = a.has("rokuyo");

    std::vector<std::pair<int, int>> months;
    if (wholeYear) {
        for (int m = 1; m <= 12; ++m) months.push_back({year, m});
    } else if (three) {
        for (int k = -1; k <= 1; ++k) {
            int y = year, m = month + k;
            if (m < 1) m += 12, --y;
            if (m > 12) m -= 12, ++y;
            if (y >= tavrel::kFirstYear && y <= tavrel::kLastYear) months.push_back({y, m});
        }
    } else {
        months.push_back({year, month});
    }
    for (size_t i = 0; i < months.size(); ++i) {
        if (i) io.out += '\n';
        const tavrel::errc e = appendMonth(io.out, months[i].first, months[i].second, style);
        if (e != tavrel::errc::ok) {
            char label[16];
            std::snprintf(label, sizeof label, "%04d-%02d", months[i].first, months[i].second);
            return badData(io, label, std::string(tavrel::describe(e)));
        }
    }
    return kOk;
}

// ---- convert ----

int convert(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("convert"));
    if (a.has("help")) return io.out += convertHelp(), kOk;
    if (!a.error.empty()) return usage(io, "convert", a.error);
    const bool lunar = a.has("lunar"), json = a.has("json"), eras = a.has("era");

    // Each line on its own: lines from a file are answered on every core.
    auto answer = [lunar, json, eras](Io& io, const std::string& input) {
        Parsed<tavrel::sys_days> d;
        const std::string_view t = trim(input);
        if (!lunar && tavrel::looks_like_era(t)) {
            // An era date, as the records write it.
            const tavrel::parsed<tavrel::era_reading> r = tavrel::from_era(t, io.calendar);
            if (!r) return badData(io, std::string(trim(input)), r.error);
            if (!r.value->note.empty()) note(io, r.value->note);
            d.value = r.value->day;
        } else {
            d = lunar ? parseLunar(input, io.calendar) : parseGregorian(input, io.calendar);
        }
        if (!d) return badData(io, std::string(trim(input)), d.error);
        const tavrel::errc e = json ? appendDayJson(io.out, *d.value, io.calendar, io.lang, eras)
                                    : appendDayLine(io.out, *d.value, io.calendar, io.lang, eras);
        if (e != tavrel::errc::ok) return badData(io, std::string(trim(input)), std::string(tavrel::describe(e)));
        flushAnswers(io);
        return kOk;
    };
    // A date the shell split at its space (convert --lunar 2023 闰二月初一)
    // is read whole: a word that is no date alone, with the next, one that is.
    std::vector<std::string> dates;
    auto reads = [&](const std::string& text) {
        return lunar ? bool(parseLunar(text, io.calendar)) : bool(parseGregorian(text, io.calendar));
    };
    for (size_t i = 0; i < a.operands.size(); ++i) {
        const std::string& word = a.operands[i];
        if (i + 1 < a.operands.size() && !reads(word) && reads(word + " " + a.operands[i + 1])) {
            dates.push_back(word + " " + a.operands[++i]);
            continue;
        }
        dates.push_back(word);
    }
    io.jsonLines = json;
    return answerEachLine(dates, io, answer);
}

// ---- terms and moon ----

// The members every listed moment carries: its date, ISO weekday, time and
// RFC 3339 date-time in the calendar's civil time.
namespace {

JsonWriter& momentMembers(JsonWriter& j, const tavrel::civil_date& date, tavrel::sys_days day, int hour, int minute,
                          int utcOffset) {
    return j.member("date", tavrel::to_string(date))
        .member("weekday", int(std::chrono::weekday(day).iso_encoding()))
        .member("time", tavrel::clock_text(hour, minute))
        .member("datetime", dateTimeText(date, hour, minute, utcOffset));
}

// "2024-02-04 星期日 16:27"
std::string momentText(const tavrel::civil_date& date, tavrel::sys_days day, int hour, int minute, tavrel::language lang) {
    return tavrel::to_string(date) + " " + weekdayText(day, lang) + " " + tavrel::clock_text(hour, minute);
}

}  // namespace

int terms(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("terms"));
    if (a.has("help")) return io.out += termsHelp(), kOk;
    if (!a.error.empty()) return usage(io, "terms", a.error);
    int year = 0;
    if (const int status = yearOperand(a, io, "terms", year); status != kOk) return status;
    const auto list = tavrel::terms_of_year(year, io.calendar);
    if (!list) return badData(io, std::to_string(year), std::string(tavrel::describe(list.error())));
    // Names in a column as wide as the widest.
    int termWidth = 0;
    for (const tavrel::solar_term& t : *list) termWidth = std::max(termWidth, displayWidth(t.name(io.lang)));
    for (const tavrel::solar_term& t : *list) {
        if (a.has("json")) {
            JsonWriter j(io.out);
            momentMembers(j.beginObject().member("number", t.number).member("name", t.name(io.lang)), t.date, t.day, t.hour,
                          t.minute, t.utc_offset)
                .endObject();
            io.out += '\n';
        } else {
            io.out += padRight(t.name(io.lang), termWidth) + "  " + momentText(t.date, t.day, t.hour, t.minute, io.lang) + "\n";
        }
    }
    return kOk;
}

// ---- moon ----

int moon(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("moon"));
    if (a.has("help")) return io.out += moonHelp(), kOk;
    if (!a.error.empty()) return usage(io, "moon", a.error);
    int year = 0;
    if (const int status = yearOperand(a, io, "moon", year); status != kOk) return status;
    const auto phases = tavrel::moon_phases(year, io.calendar);
    if (!phases) return badData(io, std::to_string(year), std::string(tavrel::describe(phases.error())));
    int phaseWidth = 0;
    for (int i = 0; i < 4; ++i) phaseWidth = std::max(phaseWidth, displayWidth(tavrel::name(tavrel::moon_phase(i), io.lang)));
    for (const tavrel::moon_phase_time& p : *phases) {
        if (a.has("json")) {
            JsonWriter j(io.out);
            momentMembers(j.beginObject().member("phase", tavrel::key(p.phase)).member("name", tavrel::name(p.phase, io.lang)),
                          p.date, p.day, p.hour, p.minute, p.utc_offset)
                .endObject();
            io.out += '\n';
        } else {
            io.out += padRight(tavrel::name(p.phase, io.lang), phaseWidth) + "  " +
                      momentText(p.date, p.day, p.hour, p.minute, io.lang) + "\n";
        }
    }
    return kOk;
}

// ---- pillars ----

int pillars(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("pillars"));
    if (a.has("help")) return io.out += pillarsHelp(), kOk;
    if (!a.error.empty()) return usage(io, "pillars", a.error);
    if (a.operands.size() > 2) return usage(io, "pillars", "too many arguments");
    const bool lunarMonths = a.has("lunar-months");

    const LocalMoment now = io.nowIn(io.calendar);
    tavrel::civil_date date = now.date;
    int hour = now.hour, minute = now.minute, second = 0;
    if (!a.operands.empty()) {
        const Parsed<tavrel::sys_days> d = parseGregorian(a.operands[0], io.calendar);
        if (!d) return badData(io, a.operands[0], d.error);
        date = *tavrel::to_civil(*d.value);
        hour = minute = 0;
    }
    if (a.operands.size() == 2) {
        const Parsed<TimeOfDay> t = parseTime(a.operands[1]);
        if (!t) return badData(io, a.operands[1], t.error);
        hour = t.value->hour;
        minute = t.value->minute;
        second = t.value->second;
    }
    const auto start = lunarMonths ? tavrel::pillar_start::lunar_months : tavrel::pillar_start::solar_terms;
    const std::string when = tavrel::to_string(date) + " " + tavrel::clock_text(hour, minute);
    tavrel::result<tavrel::four_pillars> p = tavrel::errc::bad_argument;
    if (onAClock(a)) {
        // A clock of the tz database, or the birthplace's solar time: the
        // moment is an instant, as tavrel bazi reads it.
        if (lunarMonths) return usage(io, "pillars", "--lunar-months reckons on the calendar's clock alone");
        if (io.calendarGiven && io.calendar != tavrel::calendar::chinese)
            return usage(io, "pillars", "a clock or solar time is read with the Chinese calendar's terms only");
        tavrel::four_pillars onClock;
        if (const int status = pillarsOnClock(a, io, *tavrel::to_days(date), {hour, minute, second}, onClock); status != kOk)
            return status;
        p = onClock;
    } else {
        p = tavrel::pillars_of(date, hour, minute, start, io.calendar);
    }
    if (!p) return badData(io, when, std::string(tavrel::describe(p.error())));
    if (a.has("json")) {
        JsonWriter(io.out)
            .beginObject()
            .member("date", tavrel::to_string(date))
            .member("time", tavrel::clock_text(hour, minute))
            .member("start", lunarMonths ? "lunar_months" : "solar_terms")
            .member("year", p->year.name(io.lang))
            .member("month", p->month.name(io.lang))
            .member("day", p->day.name(io.lang))
            .member("hour", p->hour.name(io.lang))
            .member("zodiac", p->year.animal(io.lang, io.calendar))
            .endObject();
        io.out += '\n';
    } else {
        const std::array<std::string, 4> words = tavrel::pillar_texts(*p, io.lang);
        const bool chinese = io.lang == tavrel::language::zh_hans || io.lang == tavrel::language::zh_hant;
        const std::string animal(p->year.animal(io.lang, io.calendar));
        io.out += when + " " + weekdayText(*tavrel::to_days(date), io.lang) + "\n";
        io.out += words[0] + " " + words[1] + " " + words[2] + " " + words[3] + (chinese ? "（" + animal + "）" : " (" + animal + ")") + "\n";
    }
    return kOk;
}

namespace {

// --holidays before the command belongs to it: `tavrel --holidays F workdays …`
// is `tavrel workdays --holidays F …`.
std::vector<std::string> holidaysAfterCommand(const std::vector<std::string>& args) {
    std::vector<std::string> leading, rest;
    size_t i = 0;
    while (i < args.size()) {
        if (args[i].rfind("--holidays=", 0) == 0) {
            leading.push_back(args[i++]);
        } else if (args[i] == "--holidays" && i + 1 < args.size()) {
            leading.push_back(args[i++]);
            leading.push_back(args[i++]);
        } else {
            break;
        }
    }
    if (leading.empty()) return args;
    rest.assign(args.begin() + std::ptrdiff_t(i), args.end());
    // Into a command's own options, or, for `tavrel [MONTH] YEAR`, before the
    // operands of cal.
    const size_t at = rest.empty() || !isCommand(rest[0]) ? 0 : 1;
    rest.insert(rest.begin() + std::ptrdiff_t(at), leading.begin(), leading.end());
    return rest;
}

}  // namespace

namespace {

// --calendar, --lang and --country belong to the whole command, before or
// after its name: taken out of the arguments up to "--", the last one given
// winning; else TAVREL_CALENDAR, TAVREL_LANG and TAVREL_COUNTRY; else the
// language of the locale, and the calendar and country of the language
// (Korean and Korea for Korean, Vietnamese for Vietnamese, else the Chinese
// calendar and mainland China).
int takeSettings(std::vector<std::string>& args, Io& io) {
    std::optional<std::string> calendarGiven, langGiven, countryGiven;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--") {
            rest.insert(rest.end(), args.begin() + std::ptrdiff_t(i), args.end());
            break;
        }
        bool taken = false;
        for (auto [name, value] : {std::pair{std::string_view("--calendar"), &calendarGiven}, {"--lang", &langGiven},
                                   {"--country", &countryGiven}}) {
            const std::string& a = args[i];
            if (a.size() > name.size() && a.compare(0, name.size(), name) == 0 && a[name.size()] == '=') {
                *value = a.substr(name.size() + 1);
                taken = true;
            } else if (a == name) {
                if (i + 1 == args.size()) return usage(io, "", "option '" + std::string(name) + "' requires an argument");
                *value = args[++i];
                taken = true;
            }
        }
        if (!taken) rest.push_back(args[i]);
    }
    args = std::move(rest);

    // Help asked for is given, in the default language if need be.
    const bool helpAsked = std::any_of(args.begin(), std::find(args.begin(), args.end(), "--"),
                                       [](const std::string& a) { return a == "-h" || a == "--help"; });
    // A bad option is a usage error (but beside --help); a bad variable, set
    // once and forgotten, is named in a warning and the default taken, so
    // that it never stops every command from working.
    auto choose = [&](const std::optional<std::string>& given, const std::optional<std::string>& variable, auto parse,
                      const char* option, const char* name, const char* choices, auto& chosen) {
        const std::optional<std::string>& text = given ? given : variable;
        if (!text || (chosen = parse(*text))) return kOk;
        if (given && !helpAsked)
            return usage(io, "", "invalid argument for " + std::string(option) + ": '" + *text + "' (" + choices + ")");
        io.err += "tavrel: warning: ignoring " + (given ? std::string(option) + " '" : std::string(name) + "='") + *text +
                  "' (" + choices + ")\n";
        if (io.flushErr) io.flushErr();
        return kOk;
    };
    std::optional<tavrel::language> lang;
    if (const int status = choose(langGiven, io.languageVariable, tavrel::language_from_tag, "--lang", "TAVREL_LANG",
                                  "zh-Hans, zh-Hant, en, ko, vi, ja", lang);
        status != kOk)
        return status;
    io.lang = lang ? *lang : tavrel::language_of_locale(io.locale);
    std::optional<tavrel::calendar> cal;
    if (const int status = choose(calendarGiven, io.calendarVariable, tavrel::calendar_from_key, "--calendar",
                                  "TAVREL_CALENDAR", "chinese, korean, vietnamese, japanese", cal);
        status != kOk)
        return status;
    if (cal) {
        io.calendar = *cal;
        io.calendarGiven = bool(calendarGiven);
    } else {
        io.calendar = io.lang == tavrel::language::ko   ? tavrel::calendar::korean
                      : io.lang == tavrel::language::vi ? tavrel::calendar::vietnamese
                      : io.lang == tavrel::language::ja ? tavrel::calendar::japanese
                                                        : tavrel::calendar::chinese;
    }
    std::optional<tavrel::country> country;
    if (const int status = choose(countryGiven, io.countryVariable, tavrel::country_from_key, "--country",
                                  "TAVREL_COUNTRY", "cn, jp, kr", country);
        status != kOk)
        return status;
    // Korean keeps Korea's days off, Japanese Japan's, unless told.
    io.country = country                          ? *country
                 : io.lang == tavrel::language::ko ? tavrel::country::kr
                 : io.lang == tavrel::language::ja ? tavrel::country::jp
                                                   : tavrel::country::cn;
    return kOk;
}

}  // namespace

bool isCommand(std::string_view word) { return findCommand(word) != nullptr; }

int run(const std::vector<std::string>& given, Io& io) {
    for (size_t i = 0; i < given.size(); ++i)
        if (!yidate::isUtf8(given[i])) {
            io.err += "tavrel: argument " + std::to_string(i + 1) + " is not UTF-8 text\n";
            if (io.flushErr) io.flushErr();
            return kBadData;
        }
    // --help and --version answer whatever else the line holds.
    if (!given.empty() && (given[0] == "-h" || given[0] == "--help")) return io.out += mainHelp(), kOk;
    if (!given.empty() && (given[0] == "-V" || given[0] == "--version")) return io.out += versionText(), kOk;
    std::vector<std::string> args = holidaysAfterCommand(given);
    if (const int status = takeSettings(args, io); status != kOk) return status;
    if (args.empty()) return cal(args, 0, io);
    const std::string& first = args[0];
    if (first == "-h" || first == "--help") return io.out += mainHelp(), kOk;
    if (first == "-V" || first == "--version") return io.out += versionText(), kOk;
    if (const Command* c = findCommand(first)) return c->run(args, 1, io);
    // Like cal: `tavrel 2024`, `tavrel 2 2024`, `tavrel mar 2024`, `tavrel -3`;
    // a month name alone is no command.
    if (first == "-3" || first.rfind("--color", 0) == 0 || first.rfind("--holidays", 0) == 0 ||
        parseInteger(first, -2147483647, 2147483647) || (parseMonth(first) && args.size() > 1))
        return cal(args, 0, io);
    if (first.size() > 1 && first[0] == '-')
        return usage(io, "", first[1] == '-' ? "unrecognized option '" + first + "'" : "invalid option -- '" + first.substr(1) + "'");
    std::vector<std::string_view> names;
    for (const Command& c : commands()) names.push_back(c.name);
    const std::string_view near = closestWord(first, names);
    std::string list;
    for (std::string_view c : names) list += (list.empty() ? "" : ", ") + std::string(c);
    return usage(io, "", "unknown command '" + first + "'" +
                             (near.empty() ? " (commands: " + list + ")" : "; did you mean '" + std::string(near) + "'?"));
}

}  // namespace cli
