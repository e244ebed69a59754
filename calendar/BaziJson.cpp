// The chart as one JSON object, the one record the command, Python and
// JavaScript give.
#include <cstdlib>
#include <cstring>

#include "Reckoning.h"
#include "tavrel/bazi.h"

namespace tavrel {

namespace {

using std::chrono::sys_seconds;

// The record is of bounded size (some 1,700 bytes): written in place into
// a string made large enough once, then cut to length.
constexpr size_t kMostBytes = 4096;

// A write cursor over a caller's string. The constructor grows the string to `most` bytes and the
// writers advance p without checking the end, so `most` must cover everything written. While an
// Out lives, the string must not be touched elsewhere: a reallocation would leave p dangling, and
// its length is not yet the text's.
struct Out {
    std::string& s;
    char* p;
    Out(std::string& out, size_t most) : s(out) {
        s.resize(most);
        p = s.data();
    }
    ~Out() { s.resize(size_t(p - s.data())); }
    void put(char c) { *p++ = c; }
    void put(std::string_view t) {
        std::memcpy(p, t.data(), t.size());
        p += t.size();
    }
    // Every text here is the program's own (pairs, names, numbers and
    // dates), with nothing to escape but for safety's sake a quote or a
    // backslash.
    void quoted(std::string_view t) {
        *p++ = '"';
        for (char c : t) {
            if (c == '"' || c == '\\') *p++ = '\\';
            *p++ = c;
        }
        *p++ = '"';
    }
    // Digits come out lowest first and are then copied backwards: −120 gathers 0, 2, 1 and writes
    // -120.
    void number(long v) {
        char digits[24];
        int n = 0;
        const bool negative = v < 0;
        // Negating in unsigned arithmetic gives the right magnitude even for the smallest long,
        // whose negation overflows as a signed value.
        unsigned long u = negative ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
        // The test comes after the first digit, so that zero still writes one.
        do digits[n++] = char('0' + u % 10); while (u /= 10);
        if (negative) *p++ = '-';
        while (n) *p++ = digits[--n];
    }
};

// A JSON object whose braces follow its lifetime: the constructor opens it and the destructor
// closes it. An inner Object must therefore end its scope before the outer one takes another key.
struct Object {
    Out& out;
    bool first = true;
    explicit Object(Out& o) : out(o) { out.put('{'); }
    ~Object() { out.put('}'); }
    // Writes the comma, if one is due, and the key, then hands back the output for exactly one
    // value to follow.
    Out& key(std::string_view k) {
        if (!first) out.put(',');
        first = false;
        out.quoted(k);
        out.put(':');
        return out;
    }
    void text(std::string_view k, std::string_view v) { key(k).quoted(v); }
    void number(std::string_view k, long v) { key(k).number(v); }
    void flag(std::string_view k, bool v) { key(k).put(v ? std::string_view("true") : std::string_view("false")); }
};

void pillarJson(Out& out, const chart_pillar& p) {
    Object o(out);
    o.text("pillar", p.pillar.name());
    o.text("stem_god", name(p.stem_god));
    o.key("hidden").put('[');
    // pillarOf fills all three slots, an unused one with stem 0, which would read as 甲; the count
    // keeps those out.
    for (int i = 0; i < p.hidden_count; ++i) {
        if (i) out.put(',');
        Object h(out);
        // A bare stem number serves as a pair index, since pairs 0 to 9 carry stems 0 to 9. The
        // void branches below work alike: 10 makes the pair 甲戌, whose branch is 戌.
        h.text("stem", stem_branch(p.hidden[size_t(i)].stem).stem_name());
        h.text("god", name(p.hidden[size_t(i)].god));
    }
    out.put(']');
    o.text("nayin", p.nayin);
    o.text("terrain", terrain_name(p.terrain));
    o.text("xun", p.xun.name());
    o.key("void").put('[');
    out.quoted(stem_branch(p.void_branches[0]).branch_name());
    out.put(',');
    out.quoted(stem_branch(p.void_branches[1]).branch_name());
    out.put(']');
}

}  // namespace

namespace {

// Needs n in 0 to 99; anything else gives characters that are not digits.
void twoDigits(std::string& out, int n) {
    out += char('0' + n / 10);
    out += char('0' + n % 10);
}

}  // namespace

std::string offset_text(int offset) {
    // The sign is written apart, so the divisions work on a magnitude: −12600 gives -03:30.
    // Seconds appear only when there are some: 29143 gives +08:05:43.
    const int a = std::abs(offset);
    std::string out(1, offset < 0 ? '-' : '+');
    twoDigits(out, a / 3600);
    out += ':';
    twoDigits(out, a / 60 % 60);
    if (a % 60) {
        out += ':';
        twoDigits(out, a % 60);
    }
    return out;
}

std::string clock_time_text(std::int64_t seconds, char between) {
    const std::int64_t day = detail::dayOfSecond(seconds);
    // The fields below need s in 0 to 86,399, so the day must be rounded down even before 1970:
    // second −1 is day −1 with s = 86,399.
    const int s = int(seconds - day * 86400);
    const civil_date d = *to_civil(sys_days(std::chrono::days(day)));
    std::string out;
    out.reserve(20);
    // Two pairs of digits hold only these years, 645 becoming 0645; other years take to_string's
    // form.
    if (d.year >= 0 && d.year <= 9999) {
        twoDigits(out, d.year / 100);
        twoDigits(out, d.year % 100);
        out += '-';
        twoDigits(out, d.month);
        out += '-';
        twoDigits(out, d.day);
    } else {
        out = to_string(d);
    }
    out += between;
    twoDigits(out, s / 3600);
    out += ':';
    twoDigits(out, s / 60 % 60);
    out += ':';
    twoDigits(out, s % 60);
    return out;
}

// The offset is both added to the clock reading and written after it, so the text still names the
// same instant: instant 0 at offset 28800 reads 08:00:00 with +08:00.
std::string moment_text(sys_seconds t, int utc_offset) {
    return clock_time_text(t.time_since_epoch().count() + utc_offset) + offset_text(utc_offset);
}

std::string chart_json(const bazi_chart& c, int fromYear, int toYear) {
    std::string text;
    // A span of years adds some 200 bytes a year.
    const size_t years = fromYear <= toYear ? size_t(toYear - fromYear + 1) : 0;
    {
        // Declared before the root Object, so destroyed after it: the last brace is written before
        // the string is cut to length. Ten years reserve 4096 + 2560 bytes.
        Out out(text, kMostBytes + 256 * years);
        Object o(out);
        o.text("birth", moment_text(c.of.instant, c.of.utc_offset));
        o.text("instant", clock_time_text(c.of.instant.time_since_epoch().count()) + "Z");
        // No Z or offset here: this is a reading of the chosen solar time, not a UTC instant.
        o.text("solar_time", clock_time_text(c.solar.time_since_epoch().count()));
        o.text("gender", c.of.sex == gender::male ? "male" : "female");
        {
            o.key("pillars");
            // The enclosing block ends this object before the next key goes to the root.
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
        {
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
            // Given on the birth's clock with its offset, whereas the term below is in UTC.
            l.text("start_moment", moment_text(c.luck.moment, c.of.utc_offset));
            l.text("term", clock_time_text(c.luck.term.time_since_epoch().count()) + "Z");
            l.key("pillars").put('[');
            for (size_t i = 0; i < c.luck.pillars.size(); ++i) {
                if (i) out.put(',');
                Object p(out);
                p.text("pillar", c.luck.pillars[i].pillar.name());
                p.number("year", c.luck.pillars[i].year);
                p.number("age", c.luck.pillars[i].age);
            }
            out.put(']');
        }
        // An empty span, with fromYear after toYear, leaves the key out altogether.
        if (years) {
            o.key("years").put('[');
            for (int y = fromYear; y <= toYear; ++y) {
                if (y != fromYear) out.put(',');
                // Years before the birth are accepted: the birth year has age 1, the one before it
                // 0, and earlier ones are negative.
                const flow_year f = flow_of(c, y);
                Object e(out);
                e.number("year", f.year);
                e.number("age", f.age);
                e.text("pillar", f.pillar.name());
                e.text("minor_luck", f.minor.name());
                e.key("months").put('[');
                for (size_t m = 0; m < 12; ++m) {
                    if (m) out.put(',');
                    out.quoted(f.months[m].name());
                }
                out.put(']');
            }
            out.put(']');
        }
    }
    // The string has its true length only now that the block above has destroyed the Out.
    return text;
}

}  // namespace tavrel
