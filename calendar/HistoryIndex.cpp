#include "HistoryIndex.h"

#include <algorithm>
#include <utility>

#include "Reckoning.h"

namespace tavrel::detail {

namespace {

struct EngineDay {
    int month;  // [1:12]
    int day;    // [1:30]
    bool leap;
};

EngineDay engineDay(std::int32_t n) {
    const civil_date c = civilOf(n);
    const DateRec solar{std::int16_t(c.year), std::int16_t(c.month), std::int16_t(c.day), 0, 0};
    DateRec lunar{};
    const bool leap = CYiDate().SolarToLunar(&solar, &lunar);
    return {lunar.Month, lunar.Day, leap};
}

// The engine's day on a day of the historical reckoning, or the tables' on
// a day after it.
EngineDay dayAt(std::int32_t n) {
    if (n < kTableFirstDay) return engineDay(n);
    const lunar_date l = *to_lunar(detail::dayOf(n));
    return {l.month, l.day, l.leap};
}

// The month after the one beginning on `start`: its first day, the first day
// numbered 1 from 29 days on, and what the engine says of that day. (The
// series may number a day twice, so that day 30 of a month is its 29th.)
std::pair<std::int32_t, EngineDay> nextMonth(std::int32_t start) {
    for (std::int32_t n : {start + 29, start + 30, start + 31, start + 28})
        if (const EngineDay e = dayAt(n); e.day == 1) return {n, e};
    return {start + 30, dayAt(start + 30)};  // never: every month of the series is 29 or 30 days
}

// The months where the calendars were renumbered, and the engine's numbers
// stand: in January −255 the months move from the 子 month's count to the
// 寅 month's (二月 is followed by 十二月), Wang Mang's calendar made the 丑
// month 正月 from the twelfth month of 8 (so 十二月 of 8 was never counted)
// until 正月 of 24 fell back to the 寅 month, and Wei did the same from
// 十二月 of 237 to 240.
bool renumbered(std::int32_t firstDay) {
    const civil_date c = civilOf(firstDay);
    const int at = c.year * 100 + c.month;  // year and month, for years after 0
    return (c.year == -255 && c.month == 1) || (at >= 812 && at <= 2402) || (at >= 23712 && at <= 24102);
}

struct Label {
    int month;
    bool leap;
    friend bool operator==(const Label&, const Label&) = default;
};

Label after(Label l) { return {l.month % 12 + 1, false}; }

// The number of a month the engine numbers `engine`, after one numbered
// `previous` and before one it numbers `next`.
Label ordered(Label previous, Label engine, Label next, bool renumbering) {
    // Two 正月 in a row where the old numbering gave way: the first closes
    // the year before as a second 十二月.
    if (renumbering && engine == Label{1, false} && next == Label{1, false} && previous == Label{12, false})
        return {12, true};
    if (engine == after(previous)) return engine;
    // A leap month, whether the engine marks it or not.
    if (!previous.leap && engine.month == previous.month && next == after(previous)) return {previous.month, true};
    return renumbering ? engine : after(previous);
}

}  // namespace

const HistoryIndex& HistoryIndex::get() {
    static const HistoryIndex index;
    return index;
}

HistoryIndex::HistoryIndex() {
    // The series' months with the engine's number on each first day.
    std::vector<std::int32_t> starts;
    std::vector<Label> engine;
    std::pair<std::int32_t, EngineDay> month{kHistoryFirstDay, engineDay(kHistoryFirstDay)};
    for (; month.first < kTableFirstDay; month = nextMonth(month.first)) {
        starts.push_back(month.first);
        engine.push_back({month.second.month, month.second.leap});
    }
    const std::int32_t sentinel = month.first;

    months_.reserve(starts.size() + 1);
    Label previous{};
    int year = kHistoryFirstYear - 1;
    for (size_t i = 0; i < starts.size(); ++i) {
        const Label c = engine[i];
        const Label next = i + 1 < engine.size() ? engine[i + 1] : after(c);
        const Label l = i == 0 ? c : ordered(previous, c, next, renumbered(starts[i]));
        if (l == Label{1, false} || i == 0) ++year;
        months_.push_back({starts[i], std::int16_t(year), std::int8_t(l.month), l.leap});
        previous = l;
    }
    const lunar_date first = *to_lunar(detail::dayOf(sentinel));
    months_.push_back({sentinel, std::int16_t(first.year), std::int8_t(first.month), first.leap});
}

lunar_date HistoryIndex::dateOf(std::int32_t day) const {
    const auto it = std::upper_bound(months_.begin(), months_.end(), day,
                                     [](std::int32_t d, const HistoryMonth& m) { return d < m.firstDay; });
    const HistoryMonth& m = *(it - 1);
    return lunar_date{m.year, m.month, int(day - m.firstDay) + 1, m.leap};
}

result<sys_days> HistoryIndex::dayOf(const lunar_date& date) const {
    const auto last = months_.end() - 1;  // the sentinel, from the tables
    auto it = std::lower_bound(months_.begin(), months_.end(), date.year,
                               [](const HistoryMonth& m, int year) { return m.year < year; });
    bool plain = false;
    for (; it != months_.end() && it->year == date.year; ++it) {
        if (it->month != date.month) continue;
        if (it->leap != date.leap) {
            plain = plain || !it->leap;
            continue;
        }
        // The last month of 1899 runs on into the tables, which know its length.
        const bool shortMonth = it == last ? to_lunar(detail::dayOf(it->firstDay + date.day - 1))->day != date.day
                                           : date.day > (it + 1)->firstDay - it->firstDay;
        if (shortMonth) return errc::short_month;
        return detail::dayOf(it->firstDay + date.day - 1);
    }
    return date.leap && plain ? errc::no_leap_month : errc::not_found;
}

}  // namespace tavrel::detail
