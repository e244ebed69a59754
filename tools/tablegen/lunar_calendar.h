// The lunar calendar of 1900–2200 built from new moons and principal terms,
// and its packing into one word per Gregorian month.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "CivilZones.h"
#include "civil.h"
#include "ephemeris.h"
#include "solar_terms.h"

namespace tablegen {

struct LunarMonth {
    int64_t firstDay;  // days since 1970-01-01 in the calendar's civil time
    int year;          // Gregorian year in which this lunar year's month 1 begins
    int number;        // [1:12]
    bool leap;
};

struct LunarDay {
    int year;
    int month;  // [1:12]
    int day;    // [1:30]
    bool leap;
};

// Dates on which the published calendar begins a month one day before the
// new moon's day in UTC+8.
std::vector<int64_t> readEarlyMonthStarts(const std::string& path);

// Gregorian months whose word keeps a SplitDay other than the rules give.
struct SplitDayOverride {
    int year;
    int month;
    int splitDay;
};
std::vector<SplitDayOverride> readSplitDayOverrides(const std::string& path);

// Every new moon (Julian day, UT) from the autumn two years before the first
// year of the tables to the spring two years after the last, or of the
// years given.
std::vector<double> newMoons(const Ephemeris& eph, int fromYear = kFirstYear, int toYear = kLastYear);

// Every lunar month from the one holding the winter solstice two years before
// the tables to one past the solstice after them, numbered by the rule: the month holding the winter solstice is
// month 11, and in a year of thirteen months (solstice to solstice) the first
// month without a principal term is the leap month.
// Days are taken in the civil time of `zone`.
std::vector<LunarMonth> computeLunarMonths(const Ephemeris& eph, std::span<const tavrel::detail::ZoneSpan> zone,
                                           const std::vector<int64_t>& earlyStarts, int fromYear = kFirstYear,
                                           int toYear = kLastYear);

// The new moons and principal terms of the years given that fall within
// `margin` of a civil midnight of `zone`, where a zone kept in whole minutes
// (Tokyo's mean time) could place them on the wrong day.
std::vector<double> eventsNearMidnight(const Ephemeris& eph, std::span<const tavrel::detail::ZoneSpan> zone,
                                       int fromYear, int toYear, double marginMinutes);

// The lunar date of one day, from the months above.
LunarDay lunarDayOf(const std::vector<LunarMonth>& months, int64_t day);

// TableExtent.h: the years, days and words the tables cover, and how many
// lunar months begin on their days, for the code that sizes itself by them.
std::string tableExtentSource(const std::vector<LunarMonth>& months);

std::vector<uint32_t> packLunarWords(const std::vector<LunarMonth>& months,
                                     const std::vector<SplitDayOverride>& overrides);

}  // namespace tablegen
