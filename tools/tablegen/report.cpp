/*
 * Lists the new moons and solar terms whose UTC+8 instant lies close to midnight, as plain text.
 * Instants travel as fractional days in UTC+8: the floor is the civil day, the rest the time of
 * day. nearMidnightReport filters the new moons first, then computes both terms of every month
 * asked for, and names the lunar month around each hit. That lookup is a binary search, so the
 * months must come sorted by first day.
 */
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "solar_terms.h"

namespace tablegen {

namespace {

const char* const kTermNames[24] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                    "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                    "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

std::string clock(double beijingDays) {
    const double day = std::floor(beijingDays);
    const CivilDate d = civilFromDays(int64_t(day));
    const long seconds = std::lround((beijingDays - day) * 86400.0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02ld:%02ld:%02ld", d.year, d.month, d.day, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return buf;
}

// Signed minutes from the nearest midnight.
double offMidnight(double beijingDays) { return (beijingDays - std::round(beijingDays)) * 1440.0; }

std::string monthName(const LunarMonth& m) {
    return std::to_string(m.year) + (m.leap ? " leap " : " ") + std::to_string(m.number);
}

// Finds the first month that starts after the day and steps back one. The result is null before
// the first month and also from the last month's start on, since no later entry shows where that
// one ends. The pointer goes into the caller's vector.
const LunarMonth* monthHolding(const std::vector<LunarMonth>& months, int64_t day) {
    auto it = std::upper_bound(months.begin(), months.end(), day,
                               [](int64_t d, const LunarMonth& m) { return d < m.firstDay; });
    return it == months.begin() || it == months.end() ? nullptr : &*(it - 1);
}

}  // namespace

std::string nearMidnightReport(const Ephemeris& eph, const std::vector<LunarMonth>& months, int fromYear,
                               int toYear, double windowMinutes) {
    std::string out = "# Within " + std::to_string(int(windowMinutes)) + " minutes of midnight UTC+8, " +
                      std::to_string(fromYear) + "-" + std::to_string(toYear) + "\n";
    for (double jd : newMoons(eph)) {
        const double t = Ephemeris::beijingDays(jd);
        const int year = civilFromDays(int64_t(std::floor(t))).year;
        if (year < fromYear || year > toYear || std::fabs(offMidnight(t)) >= windowMinutes) continue;
        const LunarMonth* m = monthHolding(months, int64_t(std::floor(t)));
        out += "new moon  " + clock(t) + "  lunar month " + (m ? monthName(*m) : "?") + " begins that day\n";
    }
    for (int y = fromYear; y <= toYear; ++y)
        for (int mo = 1; mo <= 12; ++mo)
            for (bool first : {true, false}) {
                // January's terms give 285° and 300°; March's second reaches 360°, which fmod
                // turns into 0°.
                const double degrees = std::fmod(285.0 + 30.0 * (mo - 1) + (first ? 0.0 : 15.0), 360.0);
                const double t = Ephemeris::beijingDays(eph.sunReaches(degrees, Ephemeris::julianDay(y, mo, 1) - 8.0 / 24.0));
                if (std::fabs(offMidnight(t)) >= windowMinutes) continue;
                const int64_t day = int64_t(std::floor(t));
                const LunarMonth* m = monthHolding(months, day);
                std::string where = m ? "in lunar month " + monthName(*m) : "";
                if (m && !first) {
                    // A principal term on a month's first or last day decides
                    // which month holds it, and so where a leap month may go.
                    const LunarMonth* next = monthHolding(months, day + 1);
                    // Both lookups point into the same vector, so comparing addresses tells
                    // whether tomorrow is still in this month. A null for tomorrow also counts as
                    // a month's end.
                    if (day == m->firstDay) where += ", its first day";
                    else if (next != m) where += ", its last day";
                }
                out += std::string(first ? "term      " : "principal ") + clock(t) + "  " +
                       kTermNames[(mo - 1) * 2 + (first ? 0 : 1)] + "  " + where + "\n";
            }
    return out;
}

}  // namespace tablegen
