// tavrel bazi: the whole chart of a birth. The civil time of birth is read
// on a clock, an IANA time zone (through cctz and the system's tz database)
// or a fixed offset, and becomes an instant; the library does the rest.
#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include <cctype>
#include <cmath>
#include <cstdio>

#include "CommandSupport.h"
#include "CommandTable.h"
#include "Help.h"
#include "Parse.h"
#include "tavrel/display_width.h"

namespace cli {

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

// An offset written ±HH:MM (or ±HH), in seconds.
std::optional<int> parseOffset(std::string_view text) {
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const std::optional<int> hours = parseInteger(text.substr(1, 2), 0, 18);
    int minutes = 0;
    if (text.size() > 3) {
        if (text.size() != 6 || text[3] != ':') return std::nullopt;
        const std::optional<int> m = parseInteger(text.substr(4, 2), 0, 59);
        if (!m) return std::nullopt;
        minutes = *m;
    }
    if (!hours) return std::nullopt;
    const int offset = *hours * 3600 + minutes * 60;
    return text[0] == '-' ? -offset : offset;
}

std::optional<double> parseDegrees(std::string_view text, double limit) {
    const std::string s(trim(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v) || v < -limit || v > limit) return std::nullopt;
    return v;
}

// A name as the tz database writes them (Asia/Shanghai, America/Port-au-Prince,
// Etc/GMT+8): never a path of its own, which cctz would open as given.
bool isZoneName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '+')) return false;
    return true;
}

struct Clock {
    std::optional<int> fixed;  // a fixed offset, when given
    cctz::time_zone zone;
    std::string zoneName = "Asia/Shanghai";
    enum class Repeat { refuse, earlier, later } repeat = Repeat::refuse;
    std::string placeName;  // the birthplace as found by --place, for the page
};

// The place --place names: exactly one, or a usage error's reason.
Parsed<tavrel::place> findPlace(const std::string& text) {
    const std::vector<tavrel::place> found = tavrel::places_named(text);
    if (found.size() == 1) return {found[0], {}};
    std::string why = tavrel::describe_places(text, found);
    if (found.empty()) why += " (a city such as 成都 or Chengdu, 'London, GB'; or give --longitude DEG)";
    return {{}, why};
}
// The instant of a civil time on the clock, with the clock's offset then;
// an error for a time the clock skipped or, unless told which, repeated.
struct Moment {
    sys_seconds instant;
    int offset;
};
Parsed<Moment> resolve(tavrel::sys_days date, const tavrel::time_of_day& t, const Clock& clock) {
    const std::int64_t local = std::int64_t(date.time_since_epoch().count()) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
    if (clock.fixed) return {Moment{sys_seconds(seconds(local - *clock.fixed)), *clock.fixed}, {}};
    // cctz counts in the proleptic Gregorian calendar, as std::chrono does.
    const std::chrono::year_month_day g(date);
    const cctz::civil_second cs(int(g.year()), unsigned(g.month()), unsigned(g.day()), t.hour, t.minute, t.second);
    const cctz::time_zone::civil_lookup found = clock.zone.lookup(cs);
    auto at = [&](cctz::time_point<cctz::seconds> p) {
        return Moment{sys_seconds(seconds(p.time_since_epoch().count())), clock.zone.lookup(p).offset};
    };
    switch (found.kind) {
    case cctz::time_zone::civil_lookup::UNIQUE: return {at(found.pre), {}};
    case cctz::time_zone::civil_lookup::SKIPPED: {
        const int before = clock.zone.lookup(found.trans - cctz::seconds(1)).offset;
        const int after = clock.zone.lookup(found.trans).offset;
        const std::int64_t trans = found.trans.time_since_epoch().count();
        return {{},
                "no such time in " + clock.zoneName + ": its clocks went from " +
                    tavrel::clock_time_text(trans + before, ' ').substr(11, 5) + " to " +
                    tavrel::clock_time_text(trans + after, ' ').substr(11, 5) + " that day (UTC" +
                    tavrel::offset_text(before) + " to UTC" + tavrel::offset_text(after) + ")"};
    }
    case cctz::time_zone::civil_lookup::REPEATED: {
        if (clock.repeat == Clock::Repeat::earlier) return {at(found.pre), {}};
        if (clock.repeat == Clock::Repeat::later) return {at(found.post), {}};
        const Moment first = at(found.pre), second = at(found.post);
        return {{},
                "this time came twice in " + clock.zoneName + ", at UTC" + tavrel::offset_text(first.offset) +
                    " and again at UTC" + tavrel::offset_text(second.offset) +
                    ": choose with --earlier or --later, or give --offset"};
    }
    }
    return {{}, "no such time"};
}

std::string stemName(int stem) { return std::string(tavrel::stem_branch(stem).stem_name()); }
std::string branchName(int branch) { return std::string(tavrel::stem_branch(branch).branch_name()); }

// The chart as a table a person reads in a terminal: a column a pillar.
void appendChartPage(std::string& out, const tavrel::bazi_chart& c, const std::string& clockName,
                     const std::string& placeName) {
    const std::int64_t utc = c.of.instant.time_since_epoch().count();
    out += tavrel::clock_time_text(utc + c.of.utc_offset, ' ') + " UTC" + tavrel::offset_text(c.of.utc_offset) +
           (clockName.empty() ? "" : "（" + clockName + "）") +
           (c.of.sex == tavrel::gender::male ? " 乾造（男）" : " 坤造（女）") + "\n";
    if (c.of.time != tavrel::solar_time::clock) {
        char lon[32];
        std::snprintf(lon, sizeof lon, "%s%.2f°", c.of.longitude >= 0 ? "东经" : "西经", std::abs(c.of.longitude));
        out += std::string(c.of.time == tavrel::solar_time::true_ ? "真太阳时 " : "平太阳时 ") +
               tavrel::clock_time_text(c.solar.time_since_epoch().count(), ' ') + "（" +
               (placeName.empty() ? "" : placeName + "，") + lon + "）\n";
    }
    auto row = [&](std::string_view label, auto cell) {
        std::string line = tavrel::pad_right(label, 6);
        for (size_t i = 0; i < 4; ++i) line += tavrel::pad_right(cell(c.pillars[i]), 16);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    };
    std::string heading = tavrel::pad_right("", 6);
    for (std::string_view name : {"年柱", "月柱", "日柱", "时柱"}) heading += tavrel::pad_right(name, 16);
    while (heading.back() == ' ') heading.pop_back();
    out += heading + "\n";
    row("十神", [](const tavrel::chart_pillar& p) { return std::string(tavrel::name(p.stem_god)); });
    row("天干", [](const tavrel::chart_pillar& p) { return stemName(p.pillar.stem()); });
    row("地支", [](const tavrel::chart_pillar& p) { return branchName(p.pillar.branch()); });
    row("藏干", [](const tavrel::chart_pillar& p) {
        std::string s;
        for (int i = 0; i < p.hidden_count; ++i) s += stemName(p.hidden[size_t(i)].stem);
        return s;
    });
    row("副星", [](const tavrel::chart_pillar& p) {
        std::string s;
        for (int i = 0; i < p.hidden_count; ++i)
            s += (i ? " " : "") + std::string(tavrel::name(p.hidden[size_t(i)].god));
        return s;
    });
    row("纳音", [](const tavrel::chart_pillar& p) { return std::string(p.nayin); });
    row("地势", [](const tavrel::chart_pillar& p) { return std::string(tavrel::terrain_name(p.terrain)); });
    row("旬空", [](const tavrel::chart_pillar& p) {
        return std::string(p.xun.name()) + "旬 " + branchName(p.void_branches[0]) + branchName(p.void_branches[1]);
    });
    auto withNayin = [](tavrel::stem_branch p) {
        return std::string(p.name()) + "（" + std::string(tavrel::nayin(p)) + "）";
    };
    out += "胎元 " + withNayin(c.fetal_origin) + "  胎息 " + withNayin(c.fetal_breath) + "  命宫 " +
           withNayin(c.life_palace) + "  身宫 " + withNayin(c.body_palace) + "\n";
    const tavrel::luck_start& l = c.luck;
    static constexpr std::string_view kConventions[] = {"按秒", "按分", "按时辰"};
    out += "起运 " + std::to_string(l.years) + "年" + std::to_string(l.months) + "个月" + std::to_string(l.days) +
           "天" + std::to_string(l.hours) + "小时" + std::to_string(l.minutes) + "分（" +
           std::string(kConventions[int(l.convention)]) + "，" + (l.forward ? "顺排" : "逆排") + "），交运 " +
           tavrel::clock_time_text(l.moment.time_since_epoch().count() + c.of.utc_offset, ' ') + "\n";
    std::string names = tavrel::pad_right("大运", 6), years = tavrel::pad_right("", 6), ages = tavrel::pad_right("", 6);
    for (const tavrel::luck_pillar& p : l.pillars) {
        names += tavrel::pad_right(p.pillar.name(), 7);
        years += tavrel::pad_right(std::to_string(p.year), 7);
        ages += tavrel::pad_right(std::to_string(p.age) + "岁", 7);
    }
    for (std::string* s : {&names, &years, &ages}) {
        while (!s->empty() && s->back() == ' ') s->pop_back();
        out += *s + "\n";
    }
}

}  // namespace

namespace {

// The options bazi and pillars share for the moment and the time the day is
// decided on: the clock, which of a repeated time, the solar time and
// place, the 子 hour; kOk or a usage error of `command`.
int readMoment(const Arguments& a, Io& io, const std::string& command, Clock& clock, tavrel::birth& base) {
    if (a.has("earlier") && a.has("later")) return usage(io, command, "give --earlier or --later, not both");
    if (a.has("tz") && a.has("offset")) return usage(io, command, "give --tz or --offset, not both");
    if (a.has("place") && a.has("longitude")) return usage(io, command, "give --place or --longitude, not both");
    std::optional<tavrel::place> place;
    if (const auto name = a.value("place")) {
        Parsed<tavrel::place> p = findPlace(*name);
        if (!p) return usage(io, command, p.error);
        place = *p.value;
        // The place's own clock, unless another is given: Beijing time anywhere in China.
        if (!a.has("tz")) clock.zoneName = std::string(place->zone);
        base.longitude = place->longitude;
        clock.placeName = place->zh.empty() ? std::string(place->name) : std::string(place->zh);
    }
    if (const auto o = a.value("offset")) {
        clock.fixed = parseOffset(*o);
        if (!clock.fixed) return usage(io, command, "not an offset: '" + *o + "' (expected ±HH:MM, such as +08:00)");
    }
    if (const auto z = a.value("tz")) clock.zoneName = *z;
    if (!clock.fixed && (!isZoneName(clock.zoneName) || !cctz::load_time_zone(clock.zoneName, &clock.zone)))
        return usage(io, command, "unknown time zone: '" + clock.zoneName + "' (an IANA name such as Asia/Shanghai)");
    clock.repeat = a.has("earlier") ? Clock::Repeat::earlier : a.has("later") ? Clock::Repeat::later : Clock::Repeat::refuse;
    if (const auto t = a.value("solar-time")) {
        if (*t == "clock") base.time = tavrel::solar_time::clock;
        else if (*t == "mean") base.time = tavrel::solar_time::mean;
        else if (*t == "true") base.time = tavrel::solar_time::true_;
        else return usage(io, command, "invalid argument for --solar-time: '" + *t + "' (clock, mean, true)");
    }
    if (const auto z = a.value("zi")) {
        if (*z == "23") base.zi = tavrel::zi_hour::early;
        else if (*z == "00" || *z == "0" || *z == "24") base.zi = tavrel::zi_hour::midnight;
        else return usage(io, command, "invalid argument for --zi: '" + *z + "' (23 or 00)");
    }
    if (const auto lon = a.value("longitude")) {
        const std::optional<double> v = parseDegrees(*lon, 180);
        if (!v) return usage(io, command, "not a longitude: '" + *lon + "' (degrees east, -180 to 180)");
        base.longitude = *v;
    } else if (!place && base.time != tavrel::solar_time::clock) {
        return usage(io, command, "mean and true solar time need the birthplace: give --place NAME or --longitude DEG");
    }
    if (const auto lat = a.value("latitude"); lat && !parseDegrees(*lat, 90))
        return usage(io, command, "not a latitude: '" + *lat + "' (degrees north, -90 to 90)");
    return kOk;
}

}  // namespace

bool onAClock(const Arguments& a) {
    for (const char* o : {"tz", "offset", "solar-time", "zi", "place", "longitude", "earlier", "later"})
        if (a.has(o)) return true;
    return false;
}

int pillarsOnClock(const Arguments& a, Io& io, tavrel::sys_days date, const tavrel::time_of_day& time,
                   tavrel::four_pillars& out) {
    Clock clock;
    tavrel::birth b;
    if (const int status = readMoment(a, io, "pillars", clock, b); status != kOk) return status;
    const std::string shown = tavrel::to_string(*tavrel::to_civil(date)) + " " + tavrel::clock_text(time.hour, time.minute);
    const Parsed<Moment> m = resolve(date, time, clock);
    if (!m) return badData(io, shown, m.error);
    b.instant = m.value->instant;
    b.utc_offset = m.value->offset;
    const tavrel::result<tavrel::four_pillars> p = tavrel::pillars_of(b);
    if (!p) return badData(io, shown, std::string(tavrel::describe(p.error())));
    out = *p;
    return kOk;
}

int bazi(const std::vector<std::string>& args, size_t from, Io& io) {
    const Arguments a = parseArguments(args, from, optionsOf("bazi"));
    if (a.has("help")) return io.out += baziHelp(), kOk;
    if (!a.error.empty()) return usage(io, "bazi", a.error);
    if (a.has("male") && a.has("female")) return usage(io, "bazi", "give --male or --female, not both");
    if (a.has("places")) {
        // One place a line: its name, Chinese name, region, clock, longitude and latitude.
        for (const tavrel::place& p : tavrel::places()) {
            char where[48];
            std::snprintf(where, sizeof where, "\t%.5f\t%.5f\n", p.longitude, p.latitude);
            io.out += std::string(p.name) + "\t" + std::string(p.zh) + "\t" + std::string(p.region) + "\t" +
                      std::string(p.zone) + where;
        }
        return kOk;
    }

    tavrel::birth base;
    base.sex = a.has("female") ? tavrel::gender::female : tavrel::gender::male;
    Clock clock;
    if (const int status = readMoment(a, io, "bazi", clock, base); status != kOk) return status;
    if (const auto q = a.value("qiyun")) {
        if (*q == "second") base.luck = tavrel::luck_convention::second;
        else if (*q == "minute") base.luck = tavrel::luck_convention::minute;
        else if (*q == "shichen") base.luck = tavrel::luck_convention::shichen;
        else return usage(io, "bazi", "invalid argument for --qiyun: '" + *q + "' (second, minute, shichen)");
    }
    // --years FROM[-TO]: the years of a life (流年), with their minor luck and months.
    std::pair<int, int> years{0, -1};
    if (const auto y = a.value("years")) {
        const size_t dash = y->find('-', 1);
        const std::optional<int> from = parseInteger(y->substr(0, dash), -9999, 9999);
        const std::optional<int> to = dash == std::string::npos ? from : parseInteger(y->substr(dash + 1), -9999, 9999);
        if (!from || !to || *to < *from || *to - *from > 199)
            return usage(io, "bazi", "not a span of years: '" + *y + "' (YEAR or FROM-TO, at most 200 years)");
        years = {*from, *to};
    }
    const bool json = a.has("json");
    const std::string clockName = clock.fixed ? std::string() : clock.zoneName;

    auto answer = [&](const std::string& dateText, const std::string& timeText) {
        const std::string shown = dateText + " " + timeText;
        const Parsed<tavrel::sys_days> d = parseGregorian(dateText, io.calendar);
        if (!d) return badData(io, shown, d.error);
        const Parsed<TimeOfDay> t = parseTime(timeText);
        if (!t) return badData(io, shown, t.error);
        const Parsed<Moment> m = resolve(*d.value, *t.value, clock);
        if (!m) return badData(io, shown, m.error);
        tavrel::birth b = base;
        b.instant = m.value->instant;
        b.utc_offset = m.value->offset;
        const tavrel::result<tavrel::bazi_chart> c = tavrel::chart_of(b);
        // A birth of the years served whose chart still cannot be cast lies
        // at their very edge: its month and luck need the 节 on either side.
        if (!c && c.error() == tavrel::errc::out_of_range)
            return badData(io, shown, "the chart needs the 节 before and after the birth, and one of them lies outside the years "
                                      "-32768 to 32767");
        if (!c) return badData(io, shown, std::string(tavrel::describe(c.error())));
        if (json) {
            io.out += tavrel::chart_json(*c, years.first, years.second) + "\n";
        } else {
            appendChartPage(io.out, *c, clockName, clock.placeName);
            for (int y = years.first; y <= years.second; ++y) {
                const tavrel::flow_year f = tavrel::flow_of(*c, y);
                std::string months;
                for (tavrel::stem_branch m : f.months) months += (months.empty() ? "" : " ") + std::string(m.name());
                io.out += "流年 " + std::to_string(f.year) + " " + std::string(f.pillar.name()) + " " + std::to_string(f.age) +
                          "岁  小运 " + std::string(f.minor.name()) + "  流月 " + months + "\n";
            }
        }
        flushAnswers(io);
        return kOk;
    };
    if (!a.operands.empty()) {
        if (a.operands.size() != 2) return usage(io, "bazi", "give DATE TIME, such as 1990-05-20 14:30");
        return answer(a.operands[0], a.operands[1]);
    }
    // One birth a line from standard input: DATE TIME.
    return answerEach({}, io, [&](const std::string& line) {
        const std::string_view text = trim(line);
        const size_t space = text.find_first_of(" \tT");
        if (space == std::string_view::npos) return badData(io, std::string(text), "give DATE TIME, such as 1990-05-20 14:30");
        return answer(std::string(text.substr(0, space)), std::string(trim(text.substr(space + 1))));
    });
}

}  // namespace cli
