#include "lunar_calendar.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "MonthRule.h"
#include "solar_terms.h"
#include "tables/TableLayout.h"

namespace tablegen {

namespace {

constexpr double kMeanLunation = 29.530588853;

// Days in a calendar's civil time from 1970-01-01 00:00 of that time.
double civilDays(double jdUt, std::span<const tavrel::detail::ZoneSpan> zone) {
    const double utcDays = jdUt - Ephemeris::julianDay(1970, 1, 1);
    const int offset = tavrel::detail::offsetAt(zone, int64_t(std::floor(utcDays * 1440.0)));
    return utcDays + offset / 1440.0;
}

int64_t civilDay(double jdUt, std::span<const tavrel::detail::ZoneSpan> zone) {
    return int64_t(std::floor(civilDays(jdUt, zone)));
}

std::vector<std::string> dataLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

int64_t parseIsoDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char a = 0, b = 0;
    std::istringstream in(text);
    if (!(in >> y >> a >> m >> b >> d) || a != '-' || b != '-') throw std::runtime_error("bad date: " + text);
    return daysFromCivil(y, m, d);
}

// Days (in a calendar's civil time) of the principal terms, the second term
// of each Gregorian month (大寒, 雨水, 春分, … 冬至), for the given years: the
// day of the term's minute, rounded to the nearest as the term tables have it.
std::vector<int64_t> principalTermDays(const Ephemeris& eph, std::span<const tavrel::detail::ZoneSpan> zone,
                                       int fromYear, int toYear) {
    std::vector<int64_t> days;
    for (int y = fromYear; y <= toYear; ++y)
        for (int m = 1; m <= 12; ++m) {
            const double jd = solarTermInstant(eph, y, m, false);
            days.push_back(BeijingMinute{std::llround(civilDays(jd, zone) * 1440.0)}.day());
        }
    return days;
}

}  // namespace

std::vector<double> newMoons(const Ephemeris& eph, int fromYear, int toYear) {
    std::vector<double> out;
    const double end = Ephemeris::julianDay(toYear + 2, 4, 1);
    for (double jd = eph.newMoonNear(Ephemeris::julianDay(fromYear - 2, 10, 1)); jd < end;
         jd = eph.newMoonNear(jd + kMeanLunation))
        out.push_back(jd);
    return out;
}

std::vector<int64_t> readEarlyMonthStarts(const std::string& path) {
    std::vector<int64_t> out;
    for (const auto& line : dataLines(path)) {
        std::istringstream fields(line);
        std::string date;
        fields >> date;
        out.push_back(parseIsoDate(date));
    }
    return out;
}

std::vector<SplitDayOverride> readSplitDayOverrides(const std::string& path) {
    std::vector<SplitDayOverride> out;
    for (const auto& line : dataLines(path)) {
        std::istringstream fields(line);
        SplitDayOverride o{};
        if (!(fields >> o.year >> o.month >> o.splitDay)) throw std::runtime_error("bad line: " + line);
        out.push_back(o);
    }
    return out;
}

std::vector<LunarMonth> computeLunarMonths(const Ephemeris& eph, std::span<const tavrel::detail::ZoneSpan> zone,
                                           const std::vector<int64_t>& earlyStarts, int fromYear, int toYear) {
    // New moons from the autumn before the first year to the spring after
    // the last.
    std::vector<int64_t> starts;
    for (double jd : newMoons(eph, fromYear, toYear)) starts.push_back(civilDay(jd, zone));
    for (int64_t early : earlyStarts) {
        auto it = std::find(starts.begin(), starts.end(), early + 1);
        if (it == starts.end()) throw std::runtime_error("early month start matches no new moon");
        *it = early;
    }

    // The rule, as the library applies it to its own model.
    const std::vector<int64_t> principal = principalTermDays(eph, zone, fromYear - 2, toYear + 2);
    std::vector<tavrel::detail::PrincipalTerm> terms;
    for (size_t i = 0; i < principal.size(); ++i) terms.push_back({principal[i], int(i % 12 + 1) * 2});
    std::vector<tavrel::detail::RuleMonth> numbered(starts.size());
    const auto span = tavrel::detail::numberMonths(starts, terms, numbered);
    if (span.count == 0) throw std::runtime_error("the new moons and terms break the month rule");
    std::vector<LunarMonth> months;
    for (size_t i = span.first; i < span.first + span.count; ++i)
        months.push_back({starts[i], 0, numbered[i].number, numbered[i].leap});
    // Years: a lunar year is named by the Gregorian year in which month 1
    // begins; the months before the first new year belong to the year before.
    int year = 0;
    for (auto& m : months) {
        if (m.number == 1 && !m.leap) year = civilFromDays(m.firstDay).year;
        m.year = year;
    }
    const auto firstNewYear = std::find_if(months.begin(), months.end(),
                                           [](const LunarMonth& m) { return m.number == 1 && !m.leap; });
    for (auto it = months.begin(); it != firstNewYear; ++it) it->year = firstNewYear->year - 1;
    return months;
}

std::vector<double> eventsNearMidnight(const Ephemeris& eph, std::span<const tavrel::detail::ZoneSpan> zone,
                                       int fromYear, int toYear, double marginMinutes) {
    std::vector<double> events;
    for (double jd : newMoons(eph, fromYear, toYear)) events.push_back(jd);
    for (int y = fromYear; y <= toYear; ++y)
        for (int m = 1; m <= 12; ++m) events.push_back(solarTermInstant(eph, y, m, false));
    std::vector<double> near;
    const double first = Ephemeris::julianDay(fromYear, 1, 1), end = Ephemeris::julianDay(toYear + 1, 1, 1);
    for (double jd : events) {
        if (jd < first || jd >= end) continue;
        const double minutes = civilDays(jd, zone) * 1440.0;
        const double fromMidnight = minutes - 1440.0 * std::round(minutes / 1440.0);
        if (std::abs(fromMidnight) < marginMinutes) near.push_back(jd);
    }
    return near;
}

LunarDay lunarDayOf(const std::vector<LunarMonth>& months, int64_t day) {
    auto it = std::upper_bound(months.begin(), months.end(), day,
                               [](int64_t d, const LunarMonth& m) { return d < m.firstDay; });
    if (it == months.begin() || it == months.end()) throw std::runtime_error("day outside the months");
    const LunarMonth& m = *(it - 1);
    const int lunarDay = int(day - m.firstDay + 1);
    if (lunarDay > 30) throw std::runtime_error("lunar month longer than 30 days");
    return {m.year, m.number, lunarDay, m.leap};
}

std::vector<uint32_t> packLunarWords(const std::vector<LunarMonth>& months,
                                     const std::vector<SplitDayOverride>& overrides) {
    auto monthsBack = [](int gregorianMonth, int lunarMonth) { return ((gregorianMonth - lunarMonth) % 12 + 12) % 12; };
    std::vector<uint32_t> words;
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int64_t day1 = daysFromCivil(y, m, 1);
            const int n = yidate::lastDayOfMonth(y, m);  // the tables' years are Gregorian
            const LunarDay head = lunarDayOf(months, day1);
            yidate::MonthWordFields word{31, 0, false, head.day - 1, monthsBack(m, head.month), head.leap};
            // One change of lunar month per word: the first month that begins
            // on day 2 or later of this Gregorian month.
            for (int k = 2; k <= n; ++k) {
                const LunarDay tail = lunarDayOf(months, day1 + k - 1);
                if (tail.day != 1) continue;
                word.splitDay = k - 1;
                word.tailMonthBack = monthsBack(m, tail.month);
                word.tailLeap = tail.leap;
                break;
            }
            for (const auto& o : overrides)
                if (o.year == y && o.month == m) {
                    if (word.splitDay != 31 || o.splitDay < n) throw std::runtime_error("split-day override would change a date");
                    word.splitDay = o.splitDay;
                }
            words.push_back(yidate::packMonthWord(word));
        }
    }
    return words;
}

std::string tableExtentSource(const std::vector<LunarMonth>& months) {
    const int64_t firstDay = daysFromCivil(kFirstYear, 1, 1), lastDay = daysFromCivil(kLastYear, 12, 31);
    const auto starts = std::count_if(months.begin(), months.end(),
                                      [&](const LunarMonth& m) { return m.firstDay >= firstDay && m.firstDay <= lastDay; });
    std::string s;
    s += "// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen\n";
    s += "// The years, days and words the generated tables cover.\n";
    s += "#pragma once\n\n#include <cstdint>\n\n";
    s += "constexpr int kTableFirstYear = " + std::to_string(kFirstYear) + ";\n";
    s += "constexpr int kTableLastYear = " + std::to_string(kLastYear) + ";\n";
    s += "// One word a Gregorian month.\n";
    s += "constexpr int kTableWords = " + std::to_string(kYears * 12) + ";\n";
    s += "// Days from 1970-01-01 of the first and last day.\n";
    s += "constexpr std::int32_t kTableFirstDay = " + std::to_string(firstDay) + ";\n";
    s += "constexpr std::int32_t kTableLastDay = " + std::to_string(lastDay) + ";\n";
    s += "// Lunar months whose first day lies in those days.\n";
    s += "constexpr int kTableMonthStarts = " + std::to_string(starts) + ";\n";
    return s;
}

}  // namespace tablegen
