// The library for JavaScript: embind functions over day counts and plain
// values. Answers are plain objects; a question without an answer gives
// {error: reason}, which the package's own code throws as a TavrelError.
// The batch calls work on typed arrays in the module's memory.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tavrel/tavrel.h"

using emscripten::val;

namespace {

using tavrel::sys_days;

tavrel::calendar calendarOf(int i) { return i >= 0 && i < tavrel::kCalendarCount ? tavrel::calendar(i) : tavrel::calendar::chinese; }
tavrel::language languageOf(int i) { return i >= 0 && i < tavrel::kLanguageCount ? tavrel::language(i) : tavrel::language::zh_hans; }

sys_days dayOf(double n) { return sys_days(std::chrono::days(std::int64_t(n))); }
double countOf(sys_days d) { return double(d.time_since_epoch().count()); }

val failure(tavrel::errc e) {
    val v = val::object();
    v.set("error", std::string(tavrel::describe(e)));
    return v;
}

std::string text(std::string_view s) { return std::string(s); }

// ---- days and dates ----

val dayOfCivil(int y, int m, int d) {
    const auto r = tavrel::to_days({y, m, d});
    return r ? val(countOf(*r)) : failure(r.error());
}

val civilOfDay(double n) {
    const auto c = tavrel::to_civil(dayOf(n));
    if (!c) return failure(c.error());
    val v = val::object();
    v.set("year", c->year);
    v.set("month", c->month);
    v.set("day", c->day);
    v.set("text", tavrel::to_string(*c));
    return v;
}

// A day's lunar date packed in one number, for the single call, which reads
// the names from caches of its own:
// ((((year + 40000) × 13 + month − 1) × 31 + day − 1) × 2 + leap) × 60 + the
// year's stem–branch; NaN when there is none (reasonOfLunar says why).
double lunarPacked(double n, int cal) {
    const auto r = tavrel::to_lunar(dayOf(n), calendarOf(cal));
    if (!r) return std::numeric_limits<double>::quiet_NaN();
    return ((((double(r->year) + 40000) * 13 + (r->month - 1)) * 31 + (r->day - 1)) * 2 + (r->leap ? 1 : 0)) * 60 +
           r->year_pair().index();
}

std::string monthNameOf(int month, bool leap, int lang) { return tavrel::lunar_date{2000, month, 1, leap}.month_name(languageOf(lang)); }
std::string dayNameOf(int day, int lang) { return text(tavrel::lunar_date{2000, 1, day}.day_name(languageOf(lang))); }
std::string pairNameOf(int index, int lang) { return text(tavrel::stem_branch(index).name(languageOf(lang))); }
std::string animalOf(int index, int lang, int cal) { return text(tavrel::stem_branch(index).animal(languageOf(lang), calendarOf(cal))); }
std::string rokuyoNameOf(int index, int lang) { return text(tavrel::name(tavrel::rokuyo(index % 6), languageOf(lang))); }
std::string lunarTextOf(int year, int month, int day, bool leap, int cal, int lang) {
    return tavrel::lunar_date_text({year, month, day, leap}, languageOf(lang), calendarOf(cal));
}

val dayOfLunar(int y, int m, int d, bool leap, int cal) {
    const auto r = tavrel::to_gregorian({y, m, d, leap}, calendarOf(cal));
    return r ? val(countOf(*r)) : failure(r.error());
}

// A date as the calendar's one grammar reads it: the day, or the reason
// with the text echoed.
// The era dates of a day: {dynasty, emperor, era, year, month, leap, day,
// text, beyondReign} for each.
val eraDatesOf(int n, int lang, int cal) {
    val out = val::array();
    for (const tavrel::era_date& e : tavrel::era_dates(dayOf(n), languageOf(lang), calendarOf(cal))) {
        val v = val::object();
        v.set("dynasty", std::string(e.dynasty));
        v.set("emperor", std::string(e.emperor));
        v.set("era", std::string(e.era));
        v.set("year", e.year);
        v.set("month", e.month);
        v.set("leap", e.leap);
        v.set("day", e.day);
        v.set("text", e.text);
        v.set("beyondReign", e.beyond_reign);
        out.call<void>("push", v);
    }
    return out;
}

// The day of an era date, {day, note}, or {error}.
val dayOfEra(const std::string& text, int cal) {
    const auto r = tavrel::from_era(text, calendarOf(cal));
    val v = val::object();
    if (!r) {
        v.set("error", "not an era date: " + tavrel::echo(text) + " (" + r.error + ")");
        return v;
    }
    v.set("day", countOf(r.value->day));
    v.set("note", r.value->note);
    return v;
}

val dayOfText(const std::string& text) {
    // A date as the records write it, by an era, as the command reads it.
    if (tavrel::looks_like_era(text)) {
        const val v = dayOfEra(text, 0);
        return v["error"].isUndefined() ? v["day"] : v;
    }
    const auto d = tavrel::parse_date(text);
    if (!d) {
        val v = val::object();
        v.set("error", "not a date: " + tavrel::echo(text) + " (" + d.error + ")");
        return v;
    }
    return val(countOf(*d));
}

val dayOfLunarText(const std::string& text, int cal) {
    const auto d = tavrel::parse_lunar(text, calendarOf(cal));
    if (!d) {
        val v = val::object();
        v.set("error", "not a lunar date: " + tavrel::echo(text) + " (" + d.error + ")");
        return v;
    }
    return val(countOf(*d));
}

// Batches: day counts in, columns out, in the module's memory; the index of
// the first day without an answer (its columns left zero), or -1. The
// reason is the library's for that index.
int lunarOfDays(std::uintptr_t in, int count, std::uintptr_t years, std::uintptr_t months, std::uintptr_t days,
                std::uintptr_t leaps, int cal) {
    const auto* n = reinterpret_cast<const std::int32_t*>(in);
    auto* y = reinterpret_cast<std::int32_t*>(years);
    auto* m = reinterpret_cast<std::int8_t*>(months);
    auto* d = reinterpret_cast<std::int8_t*>(days);
    auto* l = reinterpret_cast<std::uint8_t*>(leaps);
    int bad = -1;
    for (int i = 0; i < count; ++i) {
        const auto r = tavrel::to_lunar(sys_days(std::chrono::days(n[i])), calendarOf(cal));
        if (!r) {
            y[i] = m[i] = d[i] = l[i] = 0;
            if (bad < 0) bad = i;
            continue;
        }
        y[i] = r->year;
        m[i] = std::int8_t(r->month);
        d[i] = std::int8_t(r->day);
        l[i] = r->leap;
    }
    return bad;
}

int daysOfLunar(std::uintptr_t years, std::uintptr_t months, std::uintptr_t days, std::uintptr_t leaps, int count,
                std::uintptr_t out, int cal) {
    const auto* y = reinterpret_cast<const std::int32_t*>(years);
    const auto* m = reinterpret_cast<const std::int32_t*>(months);
    const auto* d = reinterpret_cast<const std::int32_t*>(days);
    const auto* l = reinterpret_cast<const std::uint8_t*>(leaps);
    auto* o = reinterpret_cast<std::int32_t*>(out);
    int bad = -1;
    for (int i = 0; i < count; ++i) {
        const auto r = tavrel::to_gregorian({y[i], m[i], d[i], l[i] != 0}, calendarOf(cal));
        o[i] = r ? std::int32_t(r->time_since_epoch().count()) : 0;
        if (!r && bad < 0) bad = i;
    }
    return bad;
}

std::string reasonOfLunar(double n, int cal) {
    const auto r = tavrel::to_lunar(dayOf(n), calendarOf(cal));
    return r ? std::string() : text(tavrel::describe(r.error()));
}

std::string reasonOfGregorian(int y, int m, int d, bool leap, int cal) {
    const auto r = tavrel::to_gregorian({y, m, d, leap}, calendarOf(cal));
    return r ? std::string() : text(tavrel::describe(r.error()));
}

// ---- terms, festivals, moon, pillars ----

std::string offsetText(int minutes) {
    const int east = minutes < 0 ? -minutes : minutes;
    return std::string(minutes < 0 ? "-" : "+") + tavrel::clock_text(east / 60, east % 60);
}

val moment(const tavrel::civil_date& date, int hour, int minute, int offset) {
    val v = val::object();
    v.set("date", tavrel::to_string(date));
    v.set("time", tavrel::clock_text(hour, minute));
    v.set("datetime", tavrel::to_string(date) + "T" + tavrel::clock_text(hour, minute) + ":00" + offsetText(offset));
    return v;
}

val termsOf(int year, int cal, int lang) {
    const auto list = tavrel::terms_of_year(year, calendarOf(cal));
    if (!list) return failure(list.error());
    val out = val::array();
    for (const tavrel::solar_term& t : *list) {
        val v = moment(t.date, t.hour, t.minute, t.utc_offset);
        v.set("number", t.number);
        v.set("name", text(t.name(languageOf(lang))));
        out.call<void>("push", v);
    }
    return out;
}

val festivalsOf(int lunarYear, int cal, int lang) {
    const auto list = tavrel::festivals_of_year(lunarYear, calendarOf(cal));
    if (!list) return failure(list.error());
    val out = val::array();
    for (const tavrel::festival_day& f : *list) {
        val v = val::object();
        v.set("key", text(tavrel::key(f.which)));
        v.set("name", text(tavrel::name(f.which, languageOf(lang))));
        v.set("date", tavrel::to_string(*tavrel::to_civil(f.day)));
        out.call<void>("push", v);
    }
    return out;
}

val moonPhasesOf(int year, int cal, int lang) {
    const auto list = tavrel::moon_phases(year, calendarOf(cal));
    if (!list) return failure(list.error());
    val out = val::array();
    for (const tavrel::moon_phase_time& p : *list) {
        val v = moment(p.date, p.hour, p.minute, p.utc_offset);
        v.set("phase", text(tavrel::key(p.phase)));
        v.set("name", text(tavrel::name(p.phase, languageOf(lang))));
        out.call<void>("push", v);
    }
    return out;
}

val pillarsOf(int y, int m, int d, int hour, int minute, bool lunarMonths, int cal, int lang) {
    const auto start = lunarMonths ? tavrel::pillar_start::lunar_months : tavrel::pillar_start::solar_terms;
    const auto p = tavrel::pillars_of({y, m, d}, hour, minute, start, calendarOf(cal));
    if (!p) return failure(p.error());
    const tavrel::language l = languageOf(lang);
    val v = val::object();
    v.set("year", text(p->year.name(l)));
    v.set("month", text(p->month.name(l)));
    v.set("day", text(p->day.name(l)));
    v.set("hour", text(p->hour.name(l)));
    v.set("zodiac", text(p->year.animal(l, calendarOf(cal))));
    return v;
}

val festivalsOn(double n, int cal, int lang) {
    val out = val::array();
    for (tavrel::festival f : tavrel::festivals_on(dayOf(n), calendarOf(cal))) out.call<void>("push", text(tavrel::name(f, languageOf(lang))));
    return out;
}

val termOn(double n, int cal, int lang) {
    const auto t = tavrel::term_on(dayOf(n), calendarOf(cal));
    if (!t) return val::null();
    val v = moment(t->date, t->hour, t->minute, t->utc_offset);
    v.set("number", t->number);
    v.set("name", text(t->name(languageOf(lang))));
    return v;
}

// ---- working days ----

class Arrangements {
public:
    // "" when the text is taken, else why not ("LINE: reason").
    std::string add(const std::string& textIn) {
        return tavrel::describe(overlay_.add(textIn));
    }
    const tavrel::holiday_overlay& overlay() const { return overlay_; }

private:
    tavrel::holiday_overlay overlay_;
};

const tavrel::holiday_overlay& overlayOf(const Arrangements* a) {
    static const tavrel::holiday_overlay none;
    return a ? a->overlay() : none;
}

tavrel::country countryOf(int c) { return c >= 0 && c < tavrel::kCountryCount ? tavrel::country(c) : tavrel::country::cn; }

// An error in the country's words where its days are not known.
val failure(tavrel::errc e, tavrel::country c) {
    val v = val::object();
    v.set("error", std::string(tavrel::describe(e, c)));
    return v;
}

val statusObject(const tavrel::day_status& s) {
    val v = val::object();
    v.set("date", tavrel::to_string(*tavrel::to_civil(s.day)));
    v.set("workday", s.workday);
    v.set("reason", text(tavrel::key(s.reason)));
    v.set("holiday", s.name.empty() ? val::null() : val(text(s.name)));
    v.set("key", s.key.empty() ? val::null() : val(text(s.key)));
    v.set("statutory", s.statutory);
    v.set("substitute", s.in_lieu());
    v.set("announced", s.announced);
    v.set("country", text(tavrel::key(s.where)));
    v.set("provisional", s.provisional());
    const std::string note = tavrel::provisional_note(s);
    v.set("note", note.empty() ? val::null() : val(note));
    return v;
}

val statusOf(double n, const Arrangements* a, int c) {
    const auto s = tavrel::status_of(dayOf(n), countryOf(c), overlayOf(a));
    return s ? statusObject(*s) : failure(s.error(), countryOf(c));
}

val workdaysBetween(double from, double to, const Arrangements* a, int c) {
    const auto r = tavrel::workdays_between(dayOf(from), dayOf(to), countryOf(c), overlayOf(a));
    return r ? val(*r) : failure(r.error(), countryOf(c));
}

val addWorkdays(double from, int n, const Arrangements* a, int c) {
    const auto r = tavrel::add_workdays(dayOf(from), n, countryOf(c), overlayOf(a));
    return r ? val(countOf(*r)) : failure(r.error(), countryOf(c));
}

// A year's days off and make-up workdays, each a status.
val arrangementOf(int year, const Arrangements* a, int c) {
    const auto r = tavrel::arrangement_of(year, countryOf(c), overlayOf(a));
    if (!r) return failure(r.error(), countryOf(c));
    val days = val::array();
    for (const tavrel::day_status& s : r->days) days.call<void>("push", statusObject(s));
    return days;
}

// ---- the chart of a birth ----

// A birth at an instant (seconds from 1970) on a clock of `offset` seconds,
// the choices by their index, an index out of range taken as the first.
tavrel::birth birthOf(double instant, int offset, double longitude, int sex, int time, int zi, int luck) {
    tavrel::birth b;
    b.instant = std::chrono::sys_seconds(std::chrono::seconds(static_cast<long long>(instant)));
    b.utc_offset = offset;
    b.longitude = longitude;
    b.sex = tavrel::gender(sex & 1);
    b.time = tavrel::solar_time(time >= 0 && time <= 2 ? time : 0);
    b.zi = tavrel::zi_hour(zi & 1);
    b.luck = tavrel::luck_convention(luck >= 0 && luck <= 2 ? luck : 0);
    return b;
}

// The chart of a birth as JSON text; the API parses it.
val baziChart(double instant, int offset, double longitude, int sex, int time, int zi, int luck, int fromYear, int toYear) {
    const auto c = tavrel::chart_of(birthOf(instant, offset, longitude, sex, time, zi, luck));
    if (!c) return failure(c.error());
    return val(tavrel::chart_json(*c, fromYear, toYear <= fromYear + 199 ? toYear : fromYear + 199));
}

// The chart as numbers, for the API to dress in the names of baziNames()
// without a JSON text between (parsing one took 14 µs of a chart's 24):
// five times of six fields (birth and 交运 on the clock; the instant, the
// solar time and the term as UTC), the offset and gender; a pillar each of
// year, month, day and hour (its 干支, ten god, hidden count, stems and
// gods, 地势, 旬 and 旬空); 胎元, 胎息, 命宫, 身宫; the luck's convention,
// direction, start, and ten pillars of three.
constexpr int kChartNumbers = 32 + 4 * 13 + 4 + 7 + 30;
std::int32_t chartNumbers[kChartNumbers];

// Called straight from JavaScript, without embind's conversions (they cost
// more than the chart): the chart into chartNumbers, 0 or the error's code.
// The choices come packed: gender, solar time, 子 hour, luck, two bits each.
extern "C" EMSCRIPTEN_KEEPALIVE int tavrel_bazi_numbers(double instant, int offset, double longitude, int choices) {
    const auto r = tavrel::chart_of(birthOf(instant, offset, longitude, choices & 3, choices >> 2 & 3, choices >> 4 & 3,
                                            choices >> 6 & 3));
    if (!r) return int(r.error());
    const tavrel::bazi_chart& c = *r;
    std::int32_t* n = chartNumbers;
    // The birth, its instant and its solar time mostly share a day: its
    // date is reckoned once.
    tavrel::sys_days lastDay{std::chrono::days(std::numeric_limits<int>::min())};
    tavrel::civil_date d{};
    auto time6 = [&](std::int64_t seconds) {
        const std::chrono::sys_seconds t{std::chrono::seconds(seconds)};
        const tavrel::sys_days day = std::chrono::floor<std::chrono::days>(t);
        const int sec = int((t - day).count());
        if (day != lastDay) d = *tavrel::to_civil(day), lastDay = day;
        for (int v : {d.year, d.month, d.day, sec / 3600, sec / 60 % 60, sec % 60}) *n++ = v;
    };
    const std::int64_t at = c.of.instant.time_since_epoch().count();
    time6(at + c.of.utc_offset);
    time6(at);
    time6(c.solar.time_since_epoch().count());
    time6(c.luck.moment.time_since_epoch().count() + c.of.utc_offset);
    time6(c.luck.term.time_since_epoch().count());
    *n++ = c.of.utc_offset;
    *n++ = int(c.of.sex);
    for (const tavrel::chart_pillar& p : c.pillars) {
        *n++ = p.pillar.index();
        *n++ = int(p.stem_god);
        *n++ = p.hidden_count;
        for (const tavrel::hidden_stem& h : p.hidden) *n++ = h.stem;
        for (const tavrel::hidden_stem& h : p.hidden) *n++ = int(h.god);
        *n++ = p.terrain;
        *n++ = p.xun.index();
        *n++ = p.void_branches[0];
        *n++ = p.void_branches[1];
    }
    for (tavrel::stem_branch p : {c.fetal_origin, c.fetal_breath, c.life_palace, c.body_palace}) *n++ = p.index();
    for (int v : {int(c.luck.convention), int(c.luck.forward), c.luck.years, c.luck.months, c.luck.days, c.luck.hours,
                  c.luck.minutes})
        *n++ = v;
    for (const tavrel::luck_pillar& p : c.luck.pillars) {
        *n++ = p.pillar.index();
        *n++ = p.year;
        *n++ = p.age;
    }
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE std::int32_t* tavrel_bazi_buffer() { return chartNumbers; }

// The words the numbers stand for: the sixty 干支, stems, branches, ten
// gods, the 纳音 of each 干支, the twelve phases and the conventions.
val baziNames() {
    val o = val::object();
    auto list = [&](const char* key, int count, auto word) {
        val a = val::array();
        for (int i = 0; i < count; ++i) a.call<void>("push", std::string(word(i)));
        o.set(key, a);
    };
    list("pairs", 60, [](int i) { return tavrel::stem_branch(i).name(); });
    list("stems", 10, [](int i) { return tavrel::stem_branch(i).stem_name(); });
    list("branches", 12, [](int i) { return tavrel::stem_branch(i).branch_name(); });
    list("gods", 11, [](int i) { return tavrel::name(tavrel::ten_god(i)); });
    list("nayin", 60, [](int i) { return tavrel::nayin(tavrel::stem_branch(i)); });
    list("terrain", 12, [](int i) { return tavrel::terrain_name(i); });
    list("conventions", 3, [](int i) { return tavrel::key(tavrel::luck_convention(i)); });
    return o;
}

// ---- the almanac ----

// The same record as labelled entries, for a page: {key, label, value}, the
// value text, an array of words, null, an array of entries (a record) or an
// array of arrays of entries (its rows).
class EntryFields final : public tavrel::almanac_visitor {
public:
    EntryFields() { stack_.push_back(val::array()); }
    val result() const { return stack_.front(); }

    void text(std::string_view key, std::string_view label, std::string_view value) override { add(key, label, val(std::string(value))); }
    void number(std::string_view key, std::string_view label, int value) override { add(key, label, val(value)); }
    void flag(std::string_view key, std::string_view label, bool value) override { add(key, label, val(value)); }
    void none(std::string_view key, std::string_view label) override { add(key, label, val::null()); }
    void words(std::string_view key, std::string_view label, const tavrel::word_list& value) override {
        val out = val::array();
        for (std::string_view w : value) out.call<void>("push", std::string(w));
        add(key, label, out);
    }
    void begin_record(std::string_view key, std::string_view label) override {
        val inner = val::array();
        add(key, label, inner);
        stack_.push_back(inner);
    }
    void end_record() override { stack_.pop_back(); }
    void begin_rows(std::string_view key, std::string_view label) override {
        rows_ = val::array();
        add(key, label, rows_);
    }
    void begin_row() override { stack_.push_back(val::array()); }
    void end_row() override {
        rows_.call<void>("push", stack_.back());
        stack_.pop_back();
    }
    void end_rows() override {}

private:
    void add(std::string_view key, std::string_view label, const val& value) {
        val e = val::object();
        e.set("key", tavrel::camel_case(key));
        e.set("label", std::string(label));
        e.set("value", value);
        stack_.back().call<void>("push", e);
    }
    std::vector<val> stack_;
    val rows_ = val::array();
};

val almanacEntriesOf(double n, int lang) {
    const auto a = tavrel::almanac_of(dayOf(n));
    if (!a) return failure(a.error());
    EntryFields fields;
    tavrel::visit_almanac(*a, fields, languageOf(lang));
    return fields.result();
}

// The record as JSON text with camelCase keys, which JSON.parse makes into
// objects far faster than a property set across the boundary at a time.
class JsonText {
public:
    static constexpr bool labels = false;
    std::string out;

    void text(std::string_view key, std::string_view, std::string_view value) { member(key), string(value); }
    void number(std::string_view key, std::string_view, int value) { member(key), out += std::to_string(value); }
    void flag(std::string_view key, std::string_view, bool value) { member(key), out += value ? "true" : "false"; }
    void none(std::string_view key, std::string_view) { member(key), out += "null"; }
    void words(std::string_view key, std::string_view, const tavrel::word_list& list) {
        member(key);
        out += '[';
        for (int i = 0; i < list.size(); ++i) {
            if (i) out += ',';
            string(list[i]);
        }
        out += ']';
    }
    void begin_record(std::string_view key, std::string_view) { member(key), out += '{', first_ = true; }
    void end_record() { out += '}'; }
    void begin_rows(std::string_view key, std::string_view) { member(key), out += '[', firstRow_ = true; }
    void begin_row() {
        if (!firstRow_) out += ',';
        firstRow_ = false;
        out += '{';
        first_ = true;
    }
    void end_row() { out += '}'; }
    void end_rows() { out += ']'; }
    // Objects one after another, as an array's items.
    void next() { first_ = true; }

private:
    void member(std::string_view key) {
        // ,"goodGods": built on the stack and appended once.
        char buf[64];
        size_t n = 0;
        if (!first_) buf[n++] = ',';
        first_ = false;
        buf[n++] = '"';
        bool upper = false;
        for (char c : key) {
            if (n + 3 >= sizeof buf) break;
            if (c == '_') {
                upper = true;
                continue;
            }
            buf[n++] = upper && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
            upper = false;
        }
        buf[n++] = '"';
        buf[n++] = ':';
        out.append(buf, n);
    }
    void string(std::string_view text) {
        // The almanac's words need no escape; one that would is written
        // with its quote or backslash escaped.
        out += '"';
        size_t run = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
            out.append(text.data() + run, i - run);
            out += c == '"' || c == '\\' ? std::string{'\\', c} : std::string(" ");
            run = i + 1;
        }
        out.append(text.data() + run, text.size() - run);
        out += '"';
    }
    bool first_ = true, firstRow_ = false;
};

std::string almanacJson(const tavrel::day_almanac& a, tavrel::language lang) {
    JsonText j;
    j.out.reserve(4096);
    j.out += '{';
    tavrel::walk_almanac(a, j, lang);
    j.out += '}';
    return std::move(j.out);
}

// ---- the month page ----

// A month as the page shows it: its title and each day's cell.
val monthViewOf(int year, int month, int cal, int lang, const Arrangements* a, int c) {
    const auto v = tavrel::month_view_of(year, month, calendarOf(cal), languageOf(lang), &overlayOf(a), countryOf(c));
    if (!v) return failure(v.error());
    static constexpr const char* kMarks[] = {"", "term", "festival"};
    static constexpr const char* kWork[] = {"", "off", "work"};
    val days = val::array();
    for (const tavrel::month_cell& c : v->days) {
        val d = val::object();
        d.set("date", tavrel::to_string(*tavrel::to_civil(c.day)));
        d.set("day", c.day_of_month);
        d.set("column", c.column);
        d.set("label", c.label);
        d.set("lunarLabel", c.lunar_label);
        d.set("mark", std::string(kMarks[int(c.mark)]));
        d.set("work", std::string(kWork[int(c.work)]));
        d.set("workText", std::string(tavrel::work_text(c.work, languageOf(lang))));
        d.set("holiday", std::string(c.holiday));
        d.set("announced", c.announced);
        days.call<void>("push", d);
    }
    val out = val::object();
    out.set("title", v->title);
    out.set("days", days);
    out.set("note", v->work_note.empty() ? val::null() : val(v->work_note));
    return out;
}

// A notice read: {year, title, number, issued, amends, days: [{date, work,
// holiday, key}], arrangement, missing}, or {error} with the line and the reason as
// Python and the command tell them. An amending notice is read over
// `overYear`'s days [[day, work, key]] when a year is given, else over the
// year as the arrangements have it.
val readNoticeOf(const std::string& textIn, const Arrangements* a, int overYear, val overDays) {
    tavrel::notice_reading r;
    if (overYear == 0) {
        r = tavrel::read_notice(textIn, overlayOf(a));
    } else {
        tavrel::notice over;
        over.year = overYear;
        const int n = overDays["length"].as<int>();
        for (int i = 0; i < n; ++i) {
            const val d = overDays[i];
            const std::string key = d[2].as<std::string>();
            tavrel::holiday which = tavrel::holiday::none;
            for (int h = 0; h <= int(tavrel::holiday::special); ++h)
                if (tavrel::key(tavrel::holiday(h)) == key) which = tavrel::holiday(h);
            over.days.push_back({dayOf(d[0].as<double>()), d[1].as<bool>(), which});
        }
        r = tavrel::read_notice(textIn, over);
    }
    if (!r) {
        val v = val::object();
        v.set("error", tavrel::describe(r.error));
        return v;
    }
    val days = val::array();
    for (const tavrel::notice_day& d : r->days) {
        val x = val::object();
        x.set("date", tavrel::to_string(*tavrel::to_civil(d.day)));
        x.set("work", d.work);
        x.set("holiday", text(tavrel::name(d.which)));
        x.set("key", text(tavrel::key(d.which)));
        days.call<void>("push", x);
    }
    val v = val::object();
    v.set("year", r->year);
    v.set("title", r->title);
    v.set("number", r->number);
    v.set("issued", r->issued ? val(tavrel::to_string(*tavrel::to_civil(*r->issued))) : val::null());
    v.set("amends", r->amends);
    v.set("days", days);
    v.set("arrangement", tavrel::arrangement_text(*r));
    val missing = val::array();
    for (const tavrel::holiday h : r->missing) missing.call<void>("push", text(tavrel::name(h)));
    v.set("missing", missing);
    return v;
}

// The almanac as JSON text; the API parses it.
val almanacOf(double n, int lang) {
    const auto a = tavrel::almanac_of(dayOf(n));
    if (!a) return failure(a.error());
    return val(almanacJson(*a, languageOf(lang)));
}

val almanacPageOf(double n, int lang) {
    const auto a = tavrel::almanac_of(dayOf(n));
    if (!a) return failure(a.error());
    return val(tavrel::almanac_page(*a, languageOf(lang)));
}

val almanacKeys() {
    val out = val::array();
    for (std::string_view k : tavrel::almanac_keys()) out.call<void>("push", tavrel::camel_case(k));
    return out;
}

// The almanacs of the days good for an activity; for a word that names none,
// an error that names the closest activities.
val pickDays(const std::string& activity, double from, double to, bool off, bool huangdao, const Arrangements* a, int lang,
             int c) {
    const tavrel::activity_words named = tavrel::find_activity(activity);
    if (!named.known()) {
        std::string closest;
        for (std::string_view c : named.closest) closest += (closest.empty() ? "" : ", ") + std::string(c);
        val e = val::object();
        e.set("error", "not an activity of the almanac: " + activity + "; the closest are " + closest);
        return e;
    }
    tavrel::pick_filter filter;
    filter.off = off;
    filter.huangdao = huangdao;
    filter.holidays = &overlayOf(a);
    filter.where = countryOf(c);
    // The days as one JSON array, each almanac walked as it is found.
    std::string json = "[";
    const auto r = tavrel::pick_each(activity, dayOf(from), dayOf(to), filter, [&](const tavrel::day_almanac& d) {
        if (json.size() > 1) json += ',';
        json += almanacJson(d, languageOf(lang));
    });
    if (!r) return failure(r.error(), filter.where);
    json += ']';
    return val(json);
}

val activities() {
    val out = val::array();
    for (std::string_view a : tavrel::almanac_activities()) out.call<void>("push", text(a));
    return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tavrel) {
    using namespace emscripten;
    function("dayOfCivil", &dayOfCivil);
    function("civilOfDay", &civilOfDay);
    function("lunarPacked", &lunarPacked);
    function("monthNameOf", &monthNameOf);
    function("dayNameOf", &dayNameOf);
    function("pairNameOf", &pairNameOf);
    function("animalOf", &animalOf);
    function("lunarTextOf", &lunarTextOf);
    function("rokuyoNameOf", &rokuyoNameOf);
    function("dayOfLunar", &dayOfLunar);
    function("dayOfText", &dayOfText);
    function("eraDatesOf", &eraDatesOf);
    function("dayOfEra", &dayOfEra);
    function("dayOfLunarText", &dayOfLunarText);
    function("lunarOfDays", &lunarOfDays);
    function("daysOfLunar", &daysOfLunar);
    function("reasonOfLunar", &reasonOfLunar);
    function("reasonOfGregorian", &reasonOfGregorian);
    function("termsOf", &termsOf);
    function("festivalsOf", &festivalsOf);
    function("moonPhasesOf", &moonPhasesOf);
    function("pillarsOf", &pillarsOf);
    function("festivalsOn", &festivalsOn);
    function("termOn", &termOn);
    class_<Arrangements>("Arrangements").constructor<>().function("add", &Arrangements::add);
    function("statusOf", &statusOf, allow_raw_pointers());
    function("readNoticeOf", &readNoticeOf, allow_raw_pointers());
    function("workdaysBetween", &workdaysBetween, allow_raw_pointers());
    function("addWorkdays", &addWorkdays, allow_raw_pointers());
    function("arrangementOf", &arrangementOf, allow_raw_pointers());
    function("almanacOf", &almanacOf);
    function("baziChart", &baziChart);
    function("errorText", +[](int e) { return std::string(tavrel::describe(tavrel::errc(e))); });
    constant("baziNumbersCount", kChartNumbers);
    function("baziNames", &baziNames);
    function("pickDays", &pickDays, allow_raw_pointers());
    function("almanacKeys", &almanacKeys);
    function("monthViewOf", &monthViewOf, allow_raw_pointers());
    function("almanacPageOf", &almanacPageOf);
    function("almanacEntriesOf", &almanacEntriesOf);
    function("activitySynonyms", +[] {
        val out = val::array();
        for (std::string_view w : tavrel::activity_synonyms()) out.call<void>("push", std::string(w));
        return out;
    });
    function("activities", &activities);
}
