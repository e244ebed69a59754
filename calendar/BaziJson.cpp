// The chart as one JSON object, the one record the command, Python and
// JavaScript give.
#include <cstdio>
#include <cstdlib>

#include "tavrel/bazi.h"

namespace tavrel {

namespace {

using std::chrono::sys_seconds;

// Every text here is the program's own (pairs, names, numbers and dates),
// with nothing to escape but for safety's sake a quote or a backslash.
void quoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

struct Object {
    std::string& out;
    bool first = true;
    explicit Object(std::string& o) : out(o) { out += '{'; }
    ~Object() { out += '}'; }
    std::string& key(std::string_view k) {
        if (!first) out += ',';
        first = false;
        quoted(out, k);
        out += ':';
        return out;
    }
    void text(std::string_view k, std::string_view v) { quoted(key(k), v); }
    void number(std::string_view k, long v) { key(k) += std::to_string(v); }
    void flag(std::string_view k, bool v) { key(k) += v ? "true" : "false"; }
};

void pillarJson(std::string& out, const chart_pillar& p) {
    Object o(out);
    o.text("pillar", p.pillar.name());
    o.text("stem_god", name(p.stem_god));
    o.key("hidden") += '[';
    for (int i = 0; i < p.hidden_count; ++i) {
        if (i) out += ',';
        Object h(out);
        h.text("stem", stem_branch(p.hidden[size_t(i)].stem).stem_name());
        h.text("god", name(p.hidden[size_t(i)].god));
    }
    out += ']';
    o.text("nayin", p.nayin);
    o.text("terrain", terrain_name(p.terrain));
    o.text("xun", p.xun.name());
    o.key("void") += '[';
    quoted(out, stem_branch(p.void_branches[0]).branch_name());
    out += ',';
    quoted(out, stem_branch(p.void_branches[1]).branch_name());
    out += ']';
}

}  // namespace

std::string offset_text(int offset) {
    const int a = std::abs(offset);
    char buf[16];
    if (a % 60)
        std::snprintf(buf, sizeof buf, "%c%02d:%02d:%02d", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60, a % 60);
    else
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60);
    return buf;
}

std::string clock_time_text(std::int64_t seconds, char between) {
    const std::int64_t day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const std::int64_t s = seconds - day * 86400;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%02d:%02d:%02d", between, int(s / 3600), int(s / 60 % 60), int(s % 60));
    return to_string(*to_civil(sys_days(std::chrono::days(day)))) + buf;
}

std::string moment_text(sys_seconds t, int utc_offset) {
    return clock_time_text(t.time_since_epoch().count() + utc_offset) + offset_text(utc_offset);
}

std::string chart_json(const bazi_chart& c) {
    std::string out;
    out.reserve(2048);
    {
        Object o(out);
        o.text("birth", moment_text(c.of.instant, c.of.utc_offset));
        o.text("instant", clock_time_text(c.of.instant.time_since_epoch().count()) + "Z");
        o.text("solar_time", clock_time_text(c.solar.time_since_epoch().count()));
        o.text("gender", c.of.sex == gender::male ? "male" : "female");
        {
            o.key("pillars");
            Object p(out);
            static constexpr std::string_view kKeys[] = {"year", "month", "day", "hour"};
            for (size_t i = 0; i < 4; ++i) {
                p.key(kKeys[i]);
                pillarJson(out, c.pillars[i]);
            }
        }
        o.text("fetal_origin", c.fetal_origin.name());
        o.text("fetal_breath", c.fetal_breath.name());
        o.text("life_palace", c.life_palace.name());
        o.text("body_palace", c.body_palace.name());
        o.key("luck");
        Object l(out);
        l.text("convention", key(c.luck.convention));
        l.flag("forward", c.luck.forward);
        {
            l.key("start");
            Object s(out);
            s.number("years", c.luck.years);
            s.number("months", c.luck.months);
            s.number("days", c.luck.days);
            s.number("hours", c.luck.hours);
            s.number("minutes", c.luck.minutes);
        }
        l.text("start_moment", moment_text(c.luck.moment, c.of.utc_offset));
        l.text("term", clock_time_text(c.luck.term.time_since_epoch().count()) + "Z");
        l.key("pillars") += '[';
        for (size_t i = 0; i < c.luck.pillars.size(); ++i) {
            if (i) out += ',';
            Object p(out);
            p.text("pillar", c.luck.pillars[i].pillar.name());
            p.number("year", c.luck.pillars[i].year);
            p.number("age", c.luck.pillars[i].age);
        }
        out += ']';
    }
    return out;
}

}  // namespace tavrel
