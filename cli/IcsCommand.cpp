// tavrel ics: solar terms, festivals, lunar dates, days off and lunar
// anniversaries as an iCalendar file.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "Arguments.h"
#include "Arrangements.h"
#include "CommandSupport.h"
#include "CommandTable.h"
#include "Describe.h"
#include "Help.h"
#include "Ics.h"
#include "Parse.h"
#include "SafeFile.h"
#include "WorkdayText.h"

namespace cli {

namespace {

// iCalendar writes four-digit years.
constexpr int kIcsFirstYear = 1, kIcsLastYear = 9999;

struct Anniversary {
    std::string name;
    std::string text;  // as given
    tavrel::lunar_date date;
};

struct Request {
    bool terms = false, moon = false, festivals = false, lunar = false, daily = false, alsoLeap = false;
    bool holidays = false, almanac = false, rokuyo = false;
    tavrel::holiday_overlay overlay;
    std::vector<Anniversary> anniversaries;
    int from = 0, to = 0;
    std::optional<std::string> output;
    tavrel::calendar cal = tavrel::calendar::chinese;
    tavrel::language lang = tavrel::language::zh_hans;
    tavrel::country country = tavrel::country::cn;
};

// A stable name for the parts of a UID that are free text.
std::string fnv1a(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) s[size_t(i)] = kHex[h & 15];
    return s;
}

constexpr std::string_view kUidDomain = "@tavrel.calendar";

// The start of an event's UID: Korea's and Vietnam's days carry their
// calendar's name, so that an export of each lives beside the Chinese.
std::string uid(const Request& r, std::string_view kind) {
    if (r.cal == tavrel::calendar::chinese) return std::string(kind) + "-";
    return std::string(kind) + "-" + std::string(tavrel::key(r.cal)) + "-";
}


// Whether a day lies in the civil years the export spans.
bool inSpan(const Request& r, tavrel::sys_days d) {
    const int year = tavrel::to_civil(d)->year;
    return year >= r.from && year <= r.to;
}

std::string lunarText(const tavrel::lunar_date& l) { return std::string(l.month_name()) + std::string(l.day_name()); }

// "农历甲辰年（龙）正月初一", "Lunar: First Month 1, Year of the Dragon (jia-chen)"
std::string lunarDescription(const Request& r, const tavrel::lunar_date& l) {
    const std::string_view lunar = tavrel::text(tavrel::word::lunar, r.lang);
    const bool chinese = r.lang == tavrel::language::zh_hans || r.lang == tavrel::language::zh_hant;
    return std::string(lunar) + (chinese ? "" : ": ") + tavrel::lunar_date_text(l, r.lang, r.cal);
}

void addTerms(const Request& r, IcsWriter& w) {
    for (int y = r.from - 1; y <= r.to + 1; ++y) {
        const auto terms = tavrel::terms_of_year(y, r.cal);
        if (!terms) continue;
        for (const tavrel::solar_term& t : *terms) {
            if (!inSpan(r, t.day)) continue;
            IcsEvent e;
            e.uid = uid(r, "term") + std::to_string(y) + "-" + std::to_string(t.number) + std::string(kUidDomain);
            e.summary = std::string(t.name(r.lang));
            e.description = std::string(t.name(r.lang)) + " " + tavrel::to_string(t.date) + " " + tavrel::clock_text(t.hour, t.minute) +
                            tavrel::zone_note(t.utc_offset, r.lang);
            e.category = std::string(tavrel::text(tavrel::word::solar_terms, r.lang));
            e.allDay = false;
            e.start = t.utc();
            w.add(e);
        }
    }
}

void addMoonPhases(const Request& r, IcsWriter& w) {
    for (int y = r.from; y <= r.to; ++y) {
        const auto phases = tavrel::moon_phases(y, r.cal);
        if (!phases) continue;
        for (const tavrel::moon_phase_time& p : *phases) {
            IcsEvent e;
            // Named by lunation and phase, which a later, finer minute keeps.
            e.uid = uid(r, "moon") + std::to_string(p.lunation) + "-" + std::string(tavrel::key(p.phase)) + std::string(kUidDomain);
            e.summary = std::string(tavrel::name(p.phase, r.lang));
            e.description = std::string(tavrel::name(p.phase, r.lang)) + " " + tavrel::to_string(p.date) + " " +
                            tavrel::clock_text(p.hour, p.minute) + tavrel::zone_note(p.utc_offset, r.lang);
            e.category = std::string(tavrel::text(tavrel::word::moon_phases, r.lang));
            e.allDay = false;
            e.start = p.utc();
            w.add(e);
        }
    }
}

void addFestivals(const Request& r, IcsWriter& w) {
    for (int ly = r.from - 1; ly <= r.to; ++ly) {
        const auto list = tavrel::festivals_of_year(ly, r.cal);
        if (!list) continue;
        for (const tavrel::festival_day& f : *list) {
            if (!inSpan(r, f.day)) continue;
            IcsEvent e;
            e.uid = uid(r, "festival") + std::to_string(ly) + "-" + std::string(tavrel::key(f.which)) + std::string(kUidDomain);
            e.summary = std::string(tavrel::name(f.which, r.lang));
            const tavrel::lunar_date l = *tavrel::to_lunar(f.day, r.cal);
            e.description = lunarDescription(r, l);
            e.category = std::string(tavrel::text(tavrel::word::festivals, r.lang));
            e.day = f.day;
            w.add(e);
        }
    }
}

// "宜：嫁娶 纳采 祭祀 祈福… 忌：安葬": the first words of each, so that the
// title fits where calendars show it.
std::string almanacSummary(const tavrel::day_almanac& a) {
    auto firstOf = [](const tavrel::word_list& words) {
        if (words.empty()) return std::string("—");
        std::string s;
        for (int i = 0; i < words.size() && i < 4; ++i) s += (i ? " " : "") + std::string(words[i]);
        return words.size() > 4 ? s + "…" : s;
    };
    return "宜：" + firstOf(a.yi) + " 忌：" + firstOf(a.ji);
}

// A day's almanac a day, the whole page in its description.
void addAlmanac(const Request& r, IcsWriter& w) {
    const tavrel::sys_days last = *tavrel::to_days({r.to, 12, 31});
    for (tavrel::sys_days d = *tavrel::to_days({r.from, 1, 1}); d <= last; d += std::chrono::days(1)) {
        const auto a = tavrel::almanac_of(d);
        if (!a) continue;
        const tavrel::civil_date c = *tavrel::to_civil(d);
        IcsEvent e;
        e.uid = "almanac-" + tavrel::to_string(c) + std::string(kUidDomain);
        e.summary = almanacSummary(*a);
        e.description = tavrel::almanac_page(*a);
        e.category = "黄历";
        e.day = d;
        w.add(e);
    }
}

// Every day's 六曜 by its date in the Japanese calendar, that date in the
// description.
void addRokuyo(const Request& r, IcsWriter& w) {
    const tavrel::sys_days last = *tavrel::to_days({r.to, 12, 31});
    Request japanese = r;
    japanese.cal = tavrel::calendar::japanese;
    for (tavrel::sys_days d = *tavrel::to_days({r.from, 1, 1}); d <= last; d += std::chrono::days(1)) {
        const auto l = tavrel::to_lunar(d, tavrel::calendar::japanese);
        if (!l) continue;
        IcsEvent e;
        e.uid = "rokuyo-" + tavrel::to_string(*tavrel::to_civil(d)) + std::string(kUidDomain);
        e.summary = std::string(tavrel::name(tavrel::rokuyo_of(*l), r.lang));
        e.description = lunarDescription(japanese, *l);
        e.category = "六曜";
        e.day = d;
        w.add(e);
    }
}

void addLunarMonths(const Request& r, IcsWriter& w) {
    for (int ly = r.from - 1; ly <= r.to; ++ly) {
        const auto year = tavrel::lunar_year_of(ly, r.cal);
        if (!year) continue;
        for (int i = 0; i < year->month_count; ++i) {
            const tavrel::lunar_month& m = year->months[size_t(i)];
            if (!inSpan(r, m.first_day)) continue;
            const tavrel::lunar_date l{ly, m.month, 1, m.leap};
            IcsEvent e;
            e.uid = uid(r, "lunar-month") + std::to_string(ly) + (m.leap ? "-leap-" : "-") + std::to_string(m.month) + std::string(kUidDomain);
            e.summary = l.month_name(r.lang);
            const bool chinese = r.lang == tavrel::language::zh_hans || r.lang == tavrel::language::zh_hant;
            e.description = std::string(tavrel::text(tavrel::word::lunar, r.lang)) + (chinese ? "" : ": ") +
                            tavrel::lunar_year_text(ly, r.lang, r.cal) + (chinese ? "" : ", ") + l.month_name(r.lang) +
                            (chinese ? "，" : ", ") +
                            std::string(tavrel::text(m.length == 30 ? tavrel::word::long_month : tavrel::word::short_month, r.lang));
            e.category = std::string(tavrel::text(tavrel::word::lunar, r.lang));
            e.day = m.first_day;
            w.add(e);
        }
    }
}

void addLunarDays(const Request& r, IcsWriter& w) {
    const tavrel::sys_days last = *tavrel::to_days({r.to, 12, 31});
    for (tavrel::sys_days d = *tavrel::to_days({r.from, 1, 1}); d <= last; d += std::chrono::days(1)) {
        const auto l = tavrel::to_lunar(d, r.cal);
        if (!l) continue;
        IcsEvent e;
        e.uid = uid(r, "lunar-day") + tavrel::to_string(*tavrel::to_civil(d)) + std::string(kUidDomain);
        e.summary = l->day == 1 ? l->month_name(r.lang) : std::string(l->day_name(r.lang));
        e.description = lunarDescription(r, *l);
        e.category = std::string(tavrel::text(tavrel::word::lunar, r.lang));
        e.day = d;
        w.add(e);
    }
}

// Whether any year of the span has its working days known: a year not
// announced is the regulation's (China) or the law's (Japan, Korea), its
// days marked tentative.
bool anyKnown(const Request& r) {
    for (int y = r.from; y <= r.to; ++y)
        if (tavrel::is_announced(y, r.country, r.overlay)) return true;
    return false;
}

// Days off as one event a block ("春节 休", 15–23 February), make-up days one
// event each ("春节 补班"); a block that runs into the next year (元旦 from
// 31 December) stays whole.
void addHolidays(const Request& r, IcsWriter& w) {
    const bool byLaw = r.country != tavrel::country::cn;
    std::vector<tavrel::day_status> days;
    for (int y = r.from; y <= r.to; ++y) {
        const auto year = tavrel::arrangement_of(y, r.country, r.overlay);
        if (year) days.insert(days.end(), year->days.begin(), year->days.end());
    }
    for (size_t i = 0; i < days.size();) {
        const tavrel::day_status& first = days[i];
        size_t j = i + 1;
        if (!first.workday)
            while (j < days.size() && !days[j].workday && days[j].name == first.name &&
                   days[j].day == days[j - 1].day + std::chrono::days(1))
                ++j;
        const std::string name = first.name.empty() ? std::string("调休") : std::string(first.name);
        std::string key(byLaw ? first.key : tavrel::key(first.which));
        // A day a person's file names is told apart by its name.
        if (first.which == tavrel::holiday::special && (!byLaw || first.key == "special")) key += "-" + fnv1a(first.name);
        const std::string start = tavrel::to_string(*tavrel::to_civil(first.day));
        std::string uidDay = start;
        uidDay.erase(std::remove(uidDay.begin(), uidDay.end(), '-'), uidDay.end());
        IcsEvent e;
        e.uid = "holiday-" + (byLaw ? std::string(tavrel::key(r.country)) + "-" : std::string()) + uidDay + "-" + key +
                (first.workday ? "-work" : "-off") + std::string(kUidDomain);
        e.day = first.day;
        e.days = int(j - i);
        if (byLaw) {
            const bool jp = r.country == tavrel::country::jp;
            const std::string end = tavrel::to_string(*tavrel::to_civil(days[j - 1].day));
            e.summary = name;
            e.description = name + (jp ? "：" : ": ") + (e.days == 1 ? start : start + (jp ? "〜" : " ~ ") + end) +
                            (first.workday ? (jp ? "（出勤日）" : " (근무일)") : "") +
                            (first.provisional()
                                 ? (jp ? "（国立天文台の発表前、計算による）"
                                       : " (" + tavrel::unannounced_note(tavrel::to_civil(first.day)->year, r.country) + ")")
                                 : "");
            e.category = jp ? "国民の祝日・休日" : "공휴일";
            w.add(e);
            i = j;
            continue;
        }
        if (first.workday) {
            e.summary = name + " 补班";
            e.description = name + "调休，" + start + "上班。";
        } else {
            e.summary = name + " 休";
            const std::string end = tavrel::to_string(*tavrel::to_civil(days[j - 1].day));
            e.description = name + "放假" + (e.days == 1 ? start : start + "至" + end) + "，共" + std::to_string(e.days) + "天。";
        }
        // A year not announced is the regulation's: said, and tentative, so
        // that calendars show it may change when the notice comes.
        if (first.provisional()) {
            e.description += tavrel::unannounced_note(tavrel::to_civil(first.day)->year) + "，按法定节假日休息，逢周末补假。";
            e.tentative = true;
        }
        e.category = "放假安排";
        w.add(e);
        i = j;
    }
}

void addAnniversaries(const Request& r, IcsWriter& w) {
    for (const Anniversary& a : r.anniversaries) {
        const std::string key = fnv1a(a.name + "|" + std::to_string(a.date.year) + (a.date.leap ? "L" : "") +
                                      std::to_string(a.date.month) + "-" + std::to_string(a.date.day));
        for (int ly = r.from - 1; ly <= r.to; ++ly) {
            for (bool inLeap : {false, true}) {
                if (inLeap && !(a.date.leap && r.alsoLeap)) continue;
                const auto day =
                    inLeap ? tavrel::leap_anniversary_in(a.date, ly, r.cal) : tavrel::anniversary_in(a.date, ly, r.cal);
                if (!day) continue;
                if (!inSpan(r, day->day)) continue;
                IcsEvent e;
                e.uid = uid(r, "anniversary") + key + "-" + std::to_string(ly) + (inLeap ? "-leap" : "") + std::string(kUidDomain);
                e.summary = a.name;
                e.description = a.name + "：农历" + lunarText(a.date) + "（" + a.text + "）。";
                const std::string ordinary(tavrel::lunar_date{ly, a.date.month, 1, false}.month_name());
                const bool yearHasLeap = bool(tavrel::to_gregorian({ly, a.date.month, 1, true}, r.cal));
                if (inLeap)
                    e.description += "本年有" + std::string(a.date.month_name()) + "，在闰月里也过一次。";
                else if (day->left_leap_month && yearHasLeap)
                    e.description += "闰月的日子按习俗在" + ordinary + "过（本年也有" + std::string(a.date.month_name()) + "）。";
                else if (day->left_leap_month)
                    e.description += "本年没有" + std::string(a.date.month_name()) + "，按" + ordinary + "过。";
                if (day->moved_to_29th)
                    e.description += "本年" + std::string(day->kept.month_name()) + "只有29天，三十按廿九过。";
                e.category = "纪念日";
                e.day = day->day;
                w.add(e);
            }
        }
    }
}

std::string calendarName(const Request& r) {
    using tavrel::word;
    std::string name(tavrel::text(r.cal == tavrel::calendar::korean       ? word::korean_lunar
                                  : r.cal == tavrel::calendar::vietnamese ? word::vietnamese_lunar
                                  : r.cal == tavrel::calendar::japanese   ? word::japanese_lunar
                                                                          : word::lunar,
                                  r.lang));
    if (r.terms) name += " " + std::string(tavrel::text(word::solar_terms, r.lang));
    if (r.moon) name += " " + std::string(tavrel::text(word::moon_phases, r.lang));
    if (r.festivals) name += " " + std::string(tavrel::text(word::festivals, r.lang));
    if (r.holidays)
        name += r.country == tavrel::country::jp   ? " 国民の祝日・休日"
                : r.country == tavrel::country::kr ? " 공휴일"
                                                   : " 放假安排";
    if (r.almanac) name += " 黄历";
    if (r.rokuyo) name += " 六曜";
    for (const Anniversary& a : r.anniversaries) name += " " + a.name;
    return name + " " + std::to_string(r.from) + "–" + std::to_string(r.to);
}

}  // namespace

int ics(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("ics"));
    if (a.has("help")) return io.out += icsHelp(), kOk;
    if (!a.error.empty()) return usage(io, "ics", a.error);
    Request r;
    r.cal = io.calendar;
    r.lang = io.lang;
    r.country = io.country;
    r.daily = a.has("daily");
    r.alsoLeap = a.has("also-leap");
    r.from = io.nowIn(io.calendar).date.year;
    std::optional<int> to;
    for (const Arguments::Given& g : a.options) {
        if (g.name == "from" || g.name == "to") {
            const std::optional<int> y = parseInteger(*g.value, kIcsFirstYear, kIcsLastYear);
            if (!y) return badData(io, *g.value, "not a year from 1 to 9999");
            (g.name == "from" ? r.from : to.emplace()) = *y;
        } else if (g.name == "output") {
            if (g.value->empty()) return usage(io, "ics", "option '--output' needs a file name");
            r.output = *g.value;
        }
    }
    const std::vector<std::string>& what = a.operands;
    r.to = to ? *to : std::min(r.from + 9, kIcsLastYear);
    if (r.from > r.to) return badData(io, std::to_string(r.from) + "-" + std::to_string(r.to), "the span ends before it begins");

    for (size_t i = 0; i < what.size(); ++i) {
        const std::string& w = what[i];
        if (w == "terms") r.terms = true;
        else if (w == "moon") r.moon = true;
        else if (w == "festivals") r.festivals = true;
        else if (w == "lunar") r.lunar = true;
        else if (w == "holidays") r.holidays = true;
        else if (w == "almanac") r.almanac = true;
        else if (w == "rokuyo") r.rokuyo = true;
        else if (w == "anniversary") {
            if (i + 2 >= what.size()) return usage(io, "ics", "anniversary needs a NAME and a lunar DATE");
            const std::string& name = what[i + 1];
            const std::string& text = what[i + 2];
            i += 2;
            if (name.empty()) return usage(io, "ics", "an anniversary needs a name");
            const Parsed<tavrel::lunar_date> date = parseLunarFields(text);
            if (!date) return badData(io, text, date.error);
            // The date itself must have been a day.
            if (const auto d = tavrel::to_gregorian(*date.value, io.calendar); !d)
                return badData(io, text, std::string(tavrel::describe(d.error())));
            r.anniversaries.push_back({name, std::string(trim(text)), *date.value});
        } else {
            return usage(io, "ics", "unknown WHAT '" + w + "' (terms, moon, festivals, lunar, holidays, almanac, rokuyo, anniversary NAME DATE)");
        }
    }
    if (what.empty()) r.terms = r.festivals = r.lunar = true;
    if (r.daily) r.lunar = true;
    // Only days off need the person's files.
    if (r.holidays && loadArrangements(a, io, r.overlay, BadFile::refuse) != kOk) return kBadData;
    if (r.holidays && !anyKnown(r))
        return badData(io, std::to_string(r.from) + "-" + std::to_string(r.to),
                       std::string(tavrel::workday_span(r.country)));
    // Years not announced are exported as the regulation has them, and named.
    if (r.holidays) {
        const int first = std::max(r.from, tavrel::first_workday_year_of(r.country)), last = std::min(r.to, tavrel::last_workday_year);
        if (first <= last)
            noteUnannounced(tavrel::sys_days(std::chrono::year(first) / 1 / 1), tavrel::sys_days(std::chrono::year(last) / 12 / 31),
                            r.overlay, io);
    }

    // The file is opened only now that the request is known to be good, and
    // filled as the events are made.
    std::unique_ptr<OutputFile> file;
    std::string error;
    if (r.output) {
        file = io.openFile ? io.openFile(*r.output, error) : AtomicFile::open(*r.output, error);
        if (!file) return badData(io, *r.output, error);
    }
    auto sink = [&](std::string_view text) {
        if (file) return file->write(text, error);
        io.out += text;
        if (io.flush) io.flush();
        return true;
    };
    IcsWriter writer(sink, calendarName(r), io.utcNow);
    if (r.terms) addTerms(r, writer);
    if (r.moon) addMoonPhases(r, writer);
    if (r.festivals) addFestivals(r, writer);
    if (r.holidays) addHolidays(r, writer);
    if (r.almanac) addAlmanac(r, writer);
    if (r.rokuyo) addRokuyo(r, writer);
    if (r.lunar) (r.daily ? addLunarDays : addLunarMonths)(r, writer);
    addAnniversaries(r, writer);
    // A span in which nothing asked for falls is not a calendar.
    if (writer.events() == 0)
        return badData(io, std::to_string(r.from) + "-" + std::to_string(r.to), "nothing to export in these years");
    if (!writer.finish() || (file && !file->commit(error))) return badData(io, *r.output, error);
    return kOk;
}

}  // namespace cli
