// The chart of a birth (八字).
#include <array>
#include <cmath>
#include <numbers>

#include "Astronomy.h"
#include "Reckoning.h"
#include "tables/AlmanacTables.h"
#include "tables/TermSeconds.h"
#include "tavrel/bazi.h"
#include "tavrel/terms.h"

namespace tavrel {

using namespace detail;
using std::chrono::sys_seconds;
using std::chrono::seconds;

namespace {

constexpr std::int64_t kDay = 86400;


// The element (木火土金水, [0:4]) of a stem, and its polarity (0 yang).
constexpr int element(int stem) { return stem / 2; }

constexpr ten_god reckonGod(int dayStem, int stem) {
    const int d = element(dayStem), s = element(stem);
    const int other = (dayStem % 2 != stem % 2) ? 1 : 0;
    int kind = 0;                       // the same element
    if (s == (d + 1) % 5) kind = 1;      // the day stem gives birth to it
    else if (s == (d + 2) % 5) kind = 2; // the day stem controls it
    else if (d == (s + 2) % 5) kind = 3; // it controls the day stem
    else if (d == (s + 1) % 5) kind = 4; // it gives birth to the day stem
    return ten_god(kind * 2 + other);
}

// The ten gods of each day stem, looked up: a chart asks for 15 of them.
constexpr auto kGods = [] {
    std::array<std::array<ten_god, 10>, 10> gods{};
    for (int d = 0; d < 10; ++d)
        for (int s = 0; s < 10; ++s) gods[size_t(d)][size_t(s)] = reckonGod(d, s);
    return gods;
}();
static_assert(kGods[0][0] == ten_god(0) && kGods[0][1] == ten_god(1) && kGods[0][6] == ten_god(6));

ten_god godOf(int dayStem, int stem) { return kGods[size_t(dayStem)][size_t(stem)]; }

// The stems hidden in each branch (藏干), the main one first.
struct Hidden {
    int count;
    int stems[3];
};
constexpr Hidden kHidden[12] = {
    {1, {9}},        // 子: 癸
    {3, {5, 9, 7}},  // 丑: 己 癸 辛
    {3, {0, 2, 4}},  // 寅: 甲 丙 戊
    {1, {1}},        // 卯: 乙
    {3, {4, 1, 9}},  // 辰: 戊 乙 癸
    {3, {2, 6, 4}},  // 巳: 丙 庚 戊
    {2, {3, 5}},     // 午: 丁 己
    {3, {5, 3, 1}},  // 未: 己 丁 乙
    {3, {6, 8, 4}},  // 申: 庚 壬 戊
    {1, {7}},        // 酉: 辛
    {3, {4, 7, 3}},  // 戌: 戊 辛 丁
    {2, {8, 0}},     // 亥: 壬 甲
};

// The phase (十二长生) of each stem on 子; yang stems go forward through the
// branches, yin ones backward. 戊 keeps 丙's and 己 丁's (火土同宫).
constexpr int kPhaseOnZi[10] = {1, 6, 10, 9, 10, 9, 7, 0, 4, 3};

constexpr int terrainOf(int dayStem, int branch) {
    const int i = kPhaseOnZi[dayStem] + (dayStem % 2 == 0 ? branch : -branch);
    return ((i % 12) + 12) % 12;
}

// The sixty pairs, made once: stepping through them needs no division.
constexpr auto kPairs = [] {
    std::array<stem_branch, 60> pairs{};
    for (int i = 0; i < 60; ++i) pairs[size_t(i)] = stem_branch(i);
    return pairs;
}();

// What a pair holds whatever the day: its hidden stems, its decade (旬) and
// the decade's void branches.
struct PairFacts {
    std::uint8_t count, stems[3];  // the hidden stems, the main one first
    std::uint8_t xun, voids[2];
};
constexpr auto kPairFacts = [] {
    std::array<PairFacts, 60> facts{};
    for (int i = 0; i < 60; ++i) {
        const Hidden& h = kHidden[i % 12];
        const int xun = i - i % 10, xunBranch = xun % 12;
        auto byte = [](int v) { return std::uint8_t(v); };
        facts[size_t(i)] = {byte(h.count), {byte(h.stems[0]), byte(h.stems[1]), byte(h.stems[2])},
                            byte(xun), {byte((xunBranch + 10) % 12), byte((xunBranch + 11) % 12)}};
    }
    return facts;
}();
// The phase of each day stem on each branch.
constexpr auto kTerrain = [] {
    std::array<std::array<std::uint8_t, 12>, 10> t{};
    for (int d = 0; d < 10; ++d)
        for (int b = 0; b < 12; ++b) t[size_t(d)][size_t(b)] = std::uint8_t(terrainOf(d, b));
    return t;
}();
// The gods of a branch's hidden stems for each day stem, an empty slot's
// left as {}: written out whole, with no branch on the count.
constexpr auto kHiddenGods = [] {
    std::array<std::array<std::array<ten_god, 3>, 12>, 10> gods{};
    for (int d = 0; d < 10; ++d)
        for (int b = 0; b < 12; ++b)
            for (int i = 0; i < kHidden[b].count; ++i)
                gods[size_t(d)][size_t(b)][size_t(i)] = kGods[size_t(d)][size_t(kHidden[b].stems[i])];
    return gods;
}();
// 甲子's decade lacks 戌 and 亥; 癸亥's opens at 甲寅.
static_assert(kPairFacts[0].voids[0] == 10 && kPairFacts[0].voids[1] == 11 && kPairFacts[59].xun == 50);

chart_pillar pillarOf(stem_branch p, int dayStem, bool isDay) {
    const PairFacts& f = kPairFacts[size_t(p.index())];
    const auto& gods = kHiddenGods[size_t(dayStem)][size_t(p.branch())];
    chart_pillar c;
    c.pillar = p;
    c.stem_god = isDay ? ten_god::self : godOf(dayStem, p.stem());
    c.hidden_count = f.count;
    for (int i = 0; i < 3; ++i) c.hidden[size_t(i)] = {f.stems[i], gods[size_t(i)]};
    c.nayin = nayin(p);
    c.terrain = kTerrain[size_t(dayStem)][size_t(p.branch())];
    c.xun = kPairs[f.xun];
    c.void_branches = {f.voids[0], f.voids[1]};
    return c;
}

// The pair whose stem is `stem` and branch `branch` (of like polarity).
stem_branch pairOf(int stem, int branch) { return stem_branch(6 * stem - 5 * branch); }

double julianDay(sys_seconds t) { return double(t.time_since_epoch().count()) / kDay + 2440587.5; }

// The minute a term begins, as UTC.
sys_seconds minuteOf(const solar_term& t) { return std::chrono::time_point_cast<seconds>(t.utc()); }

// Term `number` of a year, beginning in `minute` as term_of gives it, to
// the second: over 1900–2200 the tables' minute and the second Swiss
// Ephemeris gives (tables/TermSeconds.h); beyond, the model's instant, which
// lies within seconds of it near the present and within minutes far from it.
sys_seconds termInstant(int year, int number, sys_seconds minute) {
    if (year >= tables::kTermSecondsFirstYear && year <= tables::kTermSecondsLastYear)
        return minute + seconds(tables::kTermSeconds[(year - tables::kTermSecondsFirstYear) * 24 + number - 1]);
    const double longitude = std::fmod(285.0 + 15.0 * (number - 1), 360.0) * std::numbers::pi / 180.0;
    const double jdUT = julianDay(minute);
    const double tt = astro::sunReaches(longitude, jdUT + astro::deltaT(jdUT));
    return sys_seconds(seconds(std::llround((tt - astro::deltaT(tt) - 2440587.5) * kDay)));
}

// The 节 after (year, number), and the one before: odd numbers, 小寒 (1)
// following 大雪 (23) of the year before.
struct JieNumber {
    int year, number;
};
constexpr JieNumber nextJie(JieNumber j) { return j.number == 23 ? JieNumber{j.year + 1, 1} : JieNumber{j.year, j.number + 2}; }
constexpr JieNumber previousJie(JieNumber j) { return j.number == 1 ? JieNumber{j.year - 1, 23} : JieNumber{j.year, j.number - 2}; }

// A 节 and the minute it begins, or why it has none.
struct JieMinute {
    JieNumber jie;
    errc error;
    sys_seconds minute;
};
JieMinute jieMinute(JieNumber j) {
    // The tables' years hold every 节 they name; elsewhere term_of says
    // whether the year and the 节's day are served.
    if (j.year >= kTableFirstYear && j.year <= kTableLastYear)
        return {j, errc::ok, sys_seconds(seconds((detail::termMinute(j.year, j.number) - 480) * 60))};
    const result<solar_term> t = term_of(j.year, j.number);
    return t ? JieMinute{j, errc::ok, minuteOf(*t)} : JieMinute{j, t.error(), {}};
}

// Whether a 节 falls at or before an instant; its exact second is reckoned
// only when its minute lies within 90 seconds.
bool atOrBefore(const JieMinute& j, sys_seconds instant) {
    if (j.minute - seconds(90) > instant) return false;
    if (j.minute + seconds(90) <= instant) return true;
    return termInstant(j.jie.year, j.jie.number, j.minute) <= instant;
}

// A civil time: a date and the time of day. Reckoned for any second, the
// served years' checks left to the terms and days reckoned from it.
struct Civil {
    civil_date date;
    int hour, minute, second;
};

Civil civilOf(std::int64_t localSeconds) {
    const std::int64_t day = dayOfSecond(localSeconds);
    const std::int64_t s = localSeconds - day * kDay;
    return {detail::civilOf(std::int32_t(day)), int(s / 3600), int(s / 60 % 60), int(s % 60)};
}

// The 节 at or before an instant and the one after it, each with its
// minute. The search starts from the 节 that opens the civil month of a day
// near the instant (the birth's on its clock) and steps back, or on, one 节
// at a time: far from now the Julian calendar drifts against the Sun, and a
// few steps more find it. Each 节 is looked up once.
struct Jie {
    JieMinute before, after;  // after.error past the last served year
};

errc jieAround(sys_seconds instant, const civil_date& near, Jie& j) {
    j.before = jieMinute({near.year, 2 * near.month - 1});
    if (j.before.error != errc::ok) return j.before.error;
    if (atOrBefore(j.before, instant)) {
        for (int steps = 0;; ++steps) {
            if (steps == 48) return errc::out_of_range;
            j.after = jieMinute(nextJie(j.before.jie));
            // Past the last served year the latest 节 is the one in hand.
            if (j.after.error != errc::ok || !atOrBefore(j.after, instant)) return errc::ok;
            j.before = j.after;
        }
    }
    for (int steps = 0;; ++steps) {
        if (steps == 48) return errc::out_of_range;
        j.after = j.before;
        j.before = jieMinute(previousJie(j.after.jie));
        if (j.before.error != errc::ok) return j.before.error;
        if (atOrBefore(j.before, instant)) return errc::ok;
    }
}

// A 节 to the second.
sys_seconds secondOf(const JieMinute& j) { return termInstant(j.jie.year, j.jie.number, j.minute); }

// The 时辰 of a clock hour: 23 and 0 are 子 (0), 1 and 2 丑 (1), …
int shichenOf(int hour) { return (hour + 1) / 2 % 12; }

}  // namespace

std::string_view key(solar_time t) {
    switch (t) {
    case solar_time::clock: return "clock";
    case solar_time::mean: return "mean";
    case solar_time::true_: return "true";
    }
    return "clock";
}

std::string_view key(luck_convention c) {
    switch (c) {
    case luck_convention::second: return "second";
    case luck_convention::minute: return "minute";
    case luck_convention::shichen: return "shichen";
    }
    return "second";
}

std::string_view name(ten_god g) {
    static constexpr std::string_view kNames[] = {"比肩", "劫财", "食神", "伤官", "偏财", "正财",
                                                  "七杀", "正官", "偏印", "正印", "日主"};
    return kNames[int(g)];
}

std::string_view terrain_name(int phase) {
    static constexpr std::string_view kNames[] = {"长生", "沐浴", "冠带", "临官", "帝旺", "衰",
                                                  "病",   "死",   "墓",   "绝",   "胎",   "养"};
    return phase >= 0 && phase < 12 ? kNames[phase] : std::string_view();
}

std::string_view nayin(stem_branch p) { return almanac_tables::kNayin[p.index() / 2]; }

double equation_of_time(sys_seconds instant) { return astro::equationOfTime(julianDay(instant)); }

stem_branch year_luck(int year) { return year_pair(year); }

std::array<stem_branch, 12> month_lucks(int year) {
    std::array<stem_branch, 12> out;
    for (int i = 0; i < 12; ++i) out[size_t(i)] = monthPair(year_pair(year), i);
    return out;
}

flow_year flow_of(const bazi_chart& c, int year) {
    const std::int64_t local = c.of.instant.time_since_epoch().count() + c.of.utc_offset;
    const int born = civilOf(local).date.year;
    const int age = year - born + 1;
    return {year, age, year_luck(year), minor_luck(c, age), month_lucks(year)};
}

stem_branch minor_luck(const bazi_chart& c, int age) {
    return stem_branch(c.pillars[3].pillar.index() + (c.luck.forward ? age : -age));
}

namespace {

// What the moment decides: the birth's civil time on its clock, the last 节
// before it, the four pillars, and the solar time the day and hour were
// read on.
struct Decided {
    Civil born;
    Jie jie;
    four_pillars pillars;
    std::int64_t solar;  // seconds, as if on a UTC clock
};

errc decide(const birth& b, Decided& d) {
    if (!(b.longitude >= -180.0 && b.longitude <= 180.0) || b.utc_offset < -18 * 3600 || b.utc_offset > 18 * 3600)
        return errc::bad_argument;
    const std::int64_t utc = b.instant.time_since_epoch().count();
    d.born = civilOf(utc + b.utc_offset);
    // The year and month: the latest 节 at or before the instant.
    if (const errc e = jieAround(b.instant, d.born.date, d.jie); e != errc::ok) return e;
    // 立春 (3) opens the year; 小寒 (1) opens its last month, 丑.
    const JieNumber before = d.jie.before.jie;
    const int pillarYear = before.number >= 3 ? before.year : before.year - 1;
    const int monthsIn = before.number >= 3 ? (before.number - 3) / 2 : 11;
    d.pillars.year = year_pair(pillarYear);
    d.pillars.month = monthPair(d.pillars.year, monthsIn);

    // The day and hour on the solar time chosen.
    d.solar = utc + b.utc_offset;
    if (b.time != solar_time::clock) {
        d.solar = utc + std::llround(b.longitude * 240.0);  // four minutes a degree
        if (b.time == solar_time::true_) d.solar += std::llround(equation_of_time(b.instant));
    }
    const std::int64_t day = dayOfSecond(d.solar);
    const int hour = int((d.solar - day * kDay) / 3600);
    const stem_branch turned = dayPair(day + (hour == 23 ? 1 : 0));
    d.pillars.day = b.zi == zi_hour::early ? turned : dayPair(day);
    d.pillars.hour = hourPair(turned, shichenOf(hour));
    return errc::ok;
}

}  // namespace

result<four_pillars> pillars_of(const birth& b) {
    Decided d;
    if (const errc e = decide(b, d); e != errc::ok) return e;
    return d.pillars;
}

namespace {

errc fillChart(const birth& b, bazi_chart& c) {
    Decided decided;
    if (const errc e = decide(b, decided); e != errc::ok) return e;
    c.of = b;
    c.solar = sys_seconds(seconds(decided.solar));
    const stem_branch yearPillar = decided.pillars.year, monthPillar = decided.pillars.month;
    const stem_branch dayPillar = decided.pillars.day, hourPillar = decided.pillars.hour;

    const int dayStem = dayPillar.stem();
    c.pillars = {pillarOf(yearPillar, dayStem, false), pillarOf(monthPillar, dayStem, false),
                 pillarOf(dayPillar, dayStem, true), pillarOf(hourPillar, dayStem, false)};

    c.fetal_origin = pairOf((monthPillar.stem() + 1) % 10, (monthPillar.branch() + 3) % 12);
    c.fetal_breath = pairOf((dayPillar.stem() + 5) % 10, (13 - dayPillar.branch()) % 12);
    // The palaces count from 寅 by the month and hour branches; the stem
    // follows from the year stem as a month's does (五虎遁).
    c.life_palace = stem_branch(yearPillar.stem() * 12 + (27 - monthPillar.branch() - hourPillar.branch()) % 12 + 2);
    c.body_palace = stem_branch(yearPillar.stem() * 12 + (11 + monthPillar.branch() + hourPillar.branch()) % 12 + 2);

    // Luck runs forward for a yang year stem and a man, or a yin one and a
    // woman, to the next 节; otherwise back to the last.
    luck_start& l = c.luck;
    l.convention = b.luck;
    l.forward = (yearPillar.stem() % 2 == 0) == (b.sex == gender::male);
    const JieMinute& term = l.forward ? decided.jie.after : decided.jie.before;
    if (term.error != errc::ok) return term.error;
    l.term = secondOf(term);
    const std::int64_t span = std::abs((l.term - b.instant).count());  // seconds
    switch (b.luck) {
    case luck_convention::second: {
        // Three days a year: 259,200 seconds a year, 21,600 a month, 720 a
        // day, 30 an hour, and what is left two minutes a second.
        std::int64_t s = span;
        l.years = int(s / 259200), s %= 259200;
        l.months = int(s / 21600), s %= 21600;
        l.days = int(s / 720), s %= 720;
        l.hours = int(s / 30), s %= 30;
        l.minutes = int(s * 2);
        break;
    }
    case luck_convention::minute: {
        std::int64_t m = span / 60;
        l.years = int(m / 4320), m %= 4320;
        l.months = int(m / 360), m %= 360;
        l.days = int(m / 12), m %= 12;
        l.hours = int(m * 2);
        l.minutes = 0;
        break;
    }
    case luck_convention::shichen: {
        // Whole days and 时辰 between the two moments on the birth's clock:
        // a day three months, a 时辰 ten days.
        const sys_seconds early = std::min(l.term, b.instant), late = std::max(l.term, b.instant);
        const Civil s = civilOf(early.time_since_epoch().count() + b.utc_offset);
        const Civil e = civilOf(late.time_since_epoch().count() + b.utc_offset);
        // As the sect counts them, 23:00–24:00 is the day's last 时辰 and
        // 00:00–01:00 its first.
        auto period = [](int h) { return h == 23 ? 11 : shichenOf(h); };
        int hourDiff = period(e.hour) - period(s.hour);
        int dayDiff = int((*to_days(e.date) - *to_days(s.date)).count());
        if (hourDiff < 0) hourDiff += 12, --dayDiff;
        const int monthDiff = hourDiff * 10 / 30;
        int months = dayDiff * 4 + monthDiff;
        l.days = hourDiff * 10 - monthDiff * 30;
        l.years = months / 12;
        l.months = months - l.years * 12;
        l.hours = l.minutes = 0;
        break;
    }
    }

    // 交运: the birth's civil time on its clock, moved on by the years and
    // months of the calendar, then by days, hours and minutes, a day past the
    // month's end running into the next month. Days are counted from the
    // month's first, so that in October 1582, 21 days long, its 7th day is
    // the 17th (the 5th to the 14th were dropped).
    const Civil& born = decided.born;
    int minute = born.minute + l.minutes, hourOfDay = born.hour + l.hours, dayOfMonth = born.date.day + l.days;
    hourOfDay += minute / 60, minute %= 60;
    dayOfMonth += hourOfDay / 24, hourOfDay %= 24;
    int y = born.date.year + l.years, m = born.date.month - 1 + l.months;
    y += m / 12, m = m % 12 + 1;
    for (int length = days_in_month(y, m); dayOfMonth > length; length = days_in_month(y, m)) {
        dayOfMonth -= length;
        if (++m > 12) m = 1, ++y;
    }
    const result<sys_days> monthStart = to_days({y, m, 1});
    if (!monthStart) return monthStart.error();
    l.moment = sys_seconds(seconds(std::int64_t(dayCount(*monthStart) + dayOfMonth - 1) * kDay + hourOfDay * 3600 +
                                   minute * 60 + born.second - b.utc_offset));

    // Ten luck pillars from the month pillar, each ten years from 交运's
    // year, with the age (虚岁) then.
    for (int i = 0, pair = monthPillar.index(); i < 10; ++i) {
        pair = l.forward ? (pair == 59 ? 0 : pair + 1) : (pair == 0 ? 59 : pair - 1);
        const int startYear = y + 10 * i;
        l.pillars[size_t(i)] = {kPairs[size_t(pair)], startYear, startYear - born.date.year + 1};
    }
    return errc::ok;
}

// The chart made straight into the result's storage. `result(std::in_place)`
// with no arguments would value-initialize its 500 bytes, zeroing them all
// before fillChart writes every field; a conversion to the chart instead
// default-initializes it, and the returned chart is that storage itself.
struct FilledChart {
    const birth& b;
    errc& error;
    operator bazi_chart() const {
        bazi_chart c;
        error = fillChart(b, c);
        return c;
    }
};

}  // namespace

result<bazi_chart> chart_of(const birth& b) {
    errc error = errc::ok;
    result<bazi_chart> chart(std::in_place, FilledChart{b, error});
    if (error != errc::ok) chart = result<bazi_chart>(error);
    return chart;
}

}  // namespace tavrel
