#include "RuleCalendar.h"

#include <cmath>
#include <numbers>

#include "Astronomy.h"
#include "MonthRule.h"
#include "Reckoning.h"

namespace tavrel::detail::rulecal {

namespace {

using astro::Precision;

constexpr double kUnixEpochJd = 2440587.5;  // 1970-01-01 00:00 UT
constexpr int kBeijing = 480;  // minutes east of UTC
constexpr double kPi = std::numbers::pi;

// The winter solstice of 2000, 21 December 13:37 UT, as a seed for finding
// the others: suì k ends with the solstice that falls in December of year k
// in our era.
constexpr double kSolstice2000Tt = 2451900.068;

// The coarse model's instants lie within 7.1 minutes of the whole series'
// at any date (the tests hold them within 10); an event this close to
// midnight in the calendar's civil time is found again with the whole series before its day is
// taken.
constexpr double kRefineMargin = 20.0 / 1440.0;

double utOf(double jdTT) { return jdTT - astro::deltaT(jdTT); }
double ttOf(double jdUT) { return jdUT + astro::deltaT(jdUT); }

// Days and minutes in a civil time (minutes east of UTC) from 1970-01-01
// 00:00 of that time.
double civilDays(double jdTT, int offset) { return utOf(jdTT) - kUnixEpochJd + offset / 1440.0; }
std::int64_t civilMinute(double jdTT, int offset) { return std::llround(civilDays(jdTT, offset) * 1440.0); }

// The day of a term's minute, as the tables place it, that the whole series
// would give as well: from the coarse instant, or when it lies near a day's
// edge, from the whole series' instant.
std::int64_t termDay(double longitude, const astro::CoarseRoot& coarse, int offset) {
    const double days = civilDays(coarse.t, offset);
    const double instant = std::fabs(days - std::round(days)) >= kRefineMargin ? coarse.t : astro::sunFineRoot(longitude, coarse);
    return dayOfMinute(civilMinute(instant, offset));
}

// The day of a new moon that the whole series would give as well: that of
// the coarse instant, or when it lies near a day's edge, of the whole
// series' instant.
std::int64_t newMoonDay(double coarse, int offset) {
    const double days = civilDays(coarse, offset);
    if (std::fabs(days - std::round(days)) >= kRefineMargin) return std::int64_t(std::floor(days));
    return std::int64_t(std::floor(civilDays(astro::moonPhase(0, coarse, Precision::fine), offset)));
}

// A suì or a year of terms, reckoned in one civil time.
struct Key {
    std::int64_t year = 0;
    int offset = 0;
    friend bool operator==(const Key&, const Key&) = default;
};

// The last few values computed on this thread, the newest replacing the
// oldest: bounded memory, and no lock on the way to a date.
template <class Value, class Key>
class PerThread {
public:
    template <class Compute>
    static Value& get(Key key, Compute compute) {
        if (Value* kept = find(key)) return *kept;
        Slot& slot = slots[next];
        next = (next + 1) % kKept;
        slot.used = false;  // until the new value stands
        slot.value = compute(key);
        slot.key = key;
        slot.used = true;
        return slot.value;
    }

    // The value kept for a key, or null.
    static Value* find(Key key) {
        for (Slot& s : slots)
            if (s.used && s.key == key) return &s.value;
        return nullptr;
    }

private:
    static constexpr int kKept = 8;
    struct Slot {
        Key key{};
        bool used = false;
        Value value{};
    };
    static thread_local inline Slot slots[kKept];
    static thread_local inline int next = 0;
};

double solsticeGuess(std::int64_t k) { return kSolstice2000Tt + double(k - 2000) * astro::kTropicalYear; }

// The longitude of term n, from 冬至 (0 or 24) on.
double termLongitude(int n) { return std::fmod(1.5 * kPi + n * kPi / 12, 2 * kPi); }

// The principal terms of suì k: the solstice of year k − 1, then terms 2,
// 4, … 24 of year k, each with its coarse instant and its day. The suì's
// months and the year's terms start from them; the terms alone need no moon.
struct Principals {
    struct Principal {
        astro::CoarseRoot root;
        std::int32_t day;
    } principal[13]{};
};

Principals computePrincipals(Key key) {
    Principals s;
    const double pace = astro::kTropicalYear / 12;
    Principals::Principal* p = s.principal;
    p[0].root = astro::sunCoarseRoot(termLongitude(0), solsticeGuess(key.year - 1));
    for (int i = 1; i <= 12; ++i)
        p[i].root = astro::sunCoarseRoot(termLongitude(2 * i),
                                         p[i - 1].root.t + (i > 1 ? p[i - 1].root.t - p[i - 2].root.t : pace), p[i - 1].root.slope);
    for (int i = 0; i <= 12; ++i) p[i].day = std::int32_t(termDay(termLongitude(2 * i), p[i].root, key.offset));
    return s;
}

const Principals& principalsOf(std::int64_t k, int offset) {
    return PerThread<Principals, Key>::get({k, offset}, computePrincipals);
}

// The months of one suì and the lunar year they run into.
struct Sui {
    Key key{};
    int monthCount = 0;          // 12 or 13
    std::int32_t starts[14]{};   // starts[monthCount] is the next suì's first day
    RuleMonth months[13]{};
    int firstMonthOne = 0;       // index of month 1
    int lunarYear = 0;           // the year month 1 begins; the months before it belong to the one before
};

Sui computeSui(Key key);
const Sui& suiOf(std::int64_t k, int offset) { return PerThread<Sui, Key>::get({k, offset}, computeSui); }

// Term n of year y: the n-th after the solstice that ends suì y − 1, so that
// 冬至 (24) is the solstice ending suì y. The principal terms come from the
// suì and each term between two of them from their midpoint; their days are
// taken as the suì takes its own, and a term's minute is finished on the
// whole series when it is first asked for. A year is kept like a suì.
struct TermYear {
    astro::CoarseRoot roots[24]{};
    std::int32_t days[24]{};
    std::int64_t minutes[24]{};
    std::uint32_t minutesKnown = 0;  // bit n − 1 for term n
};

TermYear computeTermYear(Key key) {
    TermYear t;
    const Principals& principals = principalsOf(key.year, key.offset);
    const astro::CoarseRoot solstice = principals.principal[0].root;
    for (int i = 1; i <= 12; ++i) {
        t.roots[2 * i - 1] = principals.principal[i].root;
        t.days[2 * i - 1] = principals.principal[i].day;
    }
    for (int n = 1; n < 24; n += 2) {
        const astro::CoarseRoot &before = n == 1 ? solstice : t.roots[n - 2], &after = t.roots[n];
        t.roots[n - 1] = astro::sunCoarseRoot(termLongitude(n), (before.t + after.t) / 2, (before.slope + after.slope) / 2);
        t.days[n - 1] = std::int32_t(termDay(termLongitude(n), t.roots[n - 1], key.offset));
    }
    return t;
}

TermYear& termYear(int year, int offset) { return PerThread<TermYear, Key>::get({year, offset}, computeTermYear); }

Sui computeSui(Key key) {
    Sui s;
    s.key = key;
    const std::int64_t k = key.year;
    const int offset = key.offset;

    // The solstice before, then the twelve principal terms up to the next.
    const Principals::Principal* p = principalsOf(k, offset).principal;
    PrincipalTerm terms[13];
    for (int i = 0; i <= 12; ++i) terms[i] = {p[i].day, i == 0 ? 24 : 2 * i};
    const double previousSolstice = p[0].root.t;

    // New moons from the one that begins the solstice's month.
    std::int64_t starts[16];
    double moon = astro::moonPhase(0, previousSolstice - astro::kSynodicMonth / 2, Precision::coarse);
    std::int64_t first = newMoonDay(moon, offset);
    while (first > terms[0].day) {
        moon = astro::moonPhase(0, moon - astro::kSynodicMonth, Precision::coarse);
        first = newMoonDay(moon, offset);
    }
    for (;;) {
        const double next = astro::moonPhase(0, moon + astro::kSynodicMonth, Precision::coarse);
        const std::int64_t nextDay = newMoonDay(next, offset);
        if (nextDay > terms[0].day) break;
        moon = next;
        first = nextDay;
    }
    int n = 0;
    starts[n++] = first;
    double moonPace = 0;
    while (starts[n - 1] <= terms[12].day && n < 16) {
        moon = astro::moonPhase(0, moon + astro::kSynodicMonth, Precision::coarse, &moonPace);
        starts[n++] = newMoonDay(moon, offset);
    }
    // starts[n - 2] begins the month of the solstice of year k.
    RuleMonth numbered[15];
    const NumberedSpan span = numberMonths(std::span<const std::int64_t>(starts, size_t(n)), terms, numbered);
    // Not reached: the model keeps the rule's premises everywhere (tested).
    if (span.count < 13 || span.first != 0 || span.count > 14) return s;

    s.monthCount = int(span.count) - 1;
    for (int i = 0; i <= s.monthCount; ++i) s.starts[i] = std::int32_t(starts[i]);
    for (int i = 0; i < s.monthCount; ++i) {
        s.months[i] = numbered[i];
        if (numbered[i].number == 1 && !numbered[i].leap) s.firstMonthOne = i;
    }
    // The lunar year takes the civil year in which its month 1 begins, which
    // is k throughout the served years until 18979; from there on month 1
    // begins in the December before as often as in January, and the years
    // simply run on, one a suì.
    s.lunarYear = int(k);
    return s;
}

// The suì that holds a day.
const Sui& suiHolding(std::int32_t day, int offset) {
    // Dates come in runs: first the suì that held the last one, if still kept.
    thread_local Key last{};
    thread_local bool haveLast = false;
    auto holds = [day](const Sui& s) { return day >= s.starts[0] && day < s.starts[s.monthCount]; };
    if (haveLast && last.offset == offset)
        if (const Sui* s = PerThread<Sui, Key>::find(last); s && holds(*s)) return *s;
    const double jd = ttOf(day + kUnixEpochJd);
    std::int64_t k = 2001 + std::int64_t(std::floor((jd - kSolstice2000Tt) / astro::kTropicalYear));
    for (int step = 0; step < 8; ++step) {
        const Sui& s = suiOf(k, offset);
        if (day < s.starts[0]) --k;
        else if (day >= s.starts[s.monthCount]) ++k;
        else break;
    }
    last = {k, offset};
    haveLast = true;
    return suiOf(k, offset);
}

}  // namespace

lunar_date lunarDateOf(std::int32_t day, int offset) {
    const Sui& s = suiHolding(day, offset);
    int i = 0;
    while (i + 1 < s.monthCount && s.starts[i + 1] <= day) ++i;
    const RuleMonth m = s.months[i];
    return {i >= s.firstMonthOne ? s.lunarYear : s.lunarYear - 1, m.number, int(day - s.starts[i] + 1), m.leap};
}

result<sys_days> dayOf(const lunar_date& want, int offset) {
    // Months 1 … 10 (and a leap month among them) lie in the suì of the
    // year's month 1; months 11 and 12 (and their leap months) in the next,
    // before its month 1.
    const Sui& own = suiOf(want.year, offset);
    const bool late = want.month >= 11;
    const Sui& s = late ? suiOf(own.key.year + 1, offset) : own;
    const int from = late ? 0 : s.firstMonthOne, to = late ? s.firstMonthOne : s.monthCount;
    int ordinary = -1;
    for (int i = from; i < to; ++i) {
        if (s.months[i].number != want.month) continue;
        if (s.months[i].leap != want.leap) {
            if (!s.months[i].leap) ordinary = i;
            continue;
        }
        if (want.day > s.starts[i + 1] - s.starts[i]) return errc::short_month;
        return detail::dayOf(s.starts[i] + want.day - 1);
    }
    return want.leap && ordinary >= 0 ? errc::no_leap_month : errc::not_found;
}

std::int64_t termMinute(int year, int number) {
    TermYear& t = termYear(year, kBeijing);
    const std::uint32_t bit = 1u << (number - 1);
    if (!(t.minutesKnown & bit)) {
        t.minutes[number - 1] = civilMinute(astro::sunFineRoot(termLongitude(number), t.roots[number - 1]), kBeijing);
        t.minutesKnown |= bit;
    }
    return t.minutes[number - 1];
}

TermPlace termPlace(int year, std::int32_t day, int offset) {
    using Where = TermPlace::Where;
    const TermYear& t = termYear(year, offset);
    if (day < t.days[0]) return {Where::before, 0};
    if (day > t.days[23]) return {Where::after, 0};
    for (int n = 0; n < 24; ++n)
        if (t.days[n] == day) return {Where::on, n + 1};
    return {Where::between, 0};
}

std::int64_t phaseSecond(int phase, std::int32_t nearDay) {
    const double guess = ttOf(nearDay + kUnixEpochJd);
    // Cut to the second, not rounded: a month begins on the day its new moon
    // falls in, and 23:59:59.6 lies in the day before 00:00.
    return std::int64_t(std::floor(civilDays(astro::moonPhase(phase * kPi / 2, guess, Precision::fine), kBeijing) * 86400.0));
}

}  // namespace tavrel::detail::rulecal
