/*
 * Turns ephemeris instants into the table of solar terms, one packed word per month.
 * computeTermMoments rounds every term to a UTC+8 minute, then lays the overrides read from a text
 * file over the result, and packSolarTermWords packs what is left. Input that breaks a check
 * throws std::runtime_error and so yields no table.
 */
#include "solar_terms.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tables/TableLayout.h"

namespace tablegen {

std::vector<TermMinuteOverride> readTermOverrides(const std::string& path) {
    // Lines: YEAR MONTH first|second HH:MM  reason…   ('#' starts a comment)
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<TermMinuteOverride> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        TermMinuteOverride o{};
        std::string which, hhmm;
        // Starts at zero so that a time without a separator is refused: "1230" is read whole as
        // the hour and leaves this unset.
        char colon = 0;
        // Only four fields are taken, so the reason after them is free text. Year and month are
        // range-checked later, in computeTermMoments.
        if (!(fields >> o.year >> o.month >> which >> hhmm)) throw std::runtime_error("bad line: " + line);
        std::istringstream t(hhmm);
        t >> o.hour >> colon >> o.minute;
        if (colon != ':' || (which != "first" && which != "second")) throw std::runtime_error("bad line: " + line);
        o.first = which == "first";
        out.push_back(o);
    }
    return out;
}

double solarTermInstant(const Ephemeris& eph, int year, int month, bool first) {
    // The first term of January (小寒) is at 285°, each later term 15° on.
    const double degrees = std::fmod(285.0 + 30.0 * (month - 1) + (first ? 0.0 : 15.0), 360.0);
    // Midnight in UTC+8 is 16:00 UT of the day before, hence the eight hours taken off.
    const double monthStartUt = Ephemeris::julianDay(year, month, 1) - 8.0 / 24.0;
    return eph.sunReaches(degrees, monthStartUt);
}

BeijingMinute solarTermMoment(const Ephemeris& eph, int year, int month, bool first) {
    const double jd = solarTermInstant(eph, year, month, first);
    // Day, hour and minute all come from this one rounded count, so 23:59:40 becomes 00:00 of the
    // next day, date included.
    const BeijingMinute m{std::llround(Ephemeris::beijingDays(jd) * 1440.0)};
    const CivilDate d = civilFromDays(m.day());
    if (d.year != year || d.month != month) throw std::runtime_error("term outside its month");
    return m;
}

TermMoments computeTermMoments(const Ephemeris& eph, const std::vector<TermMinuteOverride>& overrides) {
    TermMoments t;
    for (int y = kFirstYear; y <= kLastYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (bool first : {true, false}) t.moments.push_back(solarTermMoment(eph, y, m, first));
    for (const auto& o : overrides) {
        if (o.year < kFirstYear || o.year > kLastYear || o.month < 1 || o.month > 12)
            throw std::runtime_error("override outside the table");
        BeijingMinute& m = t.moments[size_t(((o.year - kFirstYear) * 12 + o.month - 1) * 2 + (o.first ? 0 : 1))];
        // An override replaces the time but keeps the computed day. For a computed 14:07, 14:08
        // passes and 14:09 throws.
        const BeijingMinute published{m.day() * 1440 + o.hour * 60 + o.minute};
        if (std::llabs(published.minutes - m.minutes) > 1)
            throw std::runtime_error("override moves a term by more than a minute");
        // Writes through the reference into the table, so a second override of the same term is
        // measured from this minute.
        m = published;
    }
    return t;
}

std::vector<uint32_t> packSolarTermWords(const TermMoments& terms) {
    std::vector<uint32_t> words;
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        for (int m = 1; m <= 12; ++m) {
            auto fields = [&](bool first) {
                // Year and month are left out of the word because its position gives them:
                // February 1901 is word 13.
                const BeijingMinute t = terms.at(y, m, first);
                return yidate::TermFields{civilFromDays(t.day()).day, t.hour(), t.minute()};
            };
            words.push_back(yidate::packTermWord(fields(true), fields(false)));
        }
    }
    return words;
}

}  // namespace tablegen
