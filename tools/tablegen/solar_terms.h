// The solar-term table: both terms of every Gregorian month of 1900–2200,
// in UTC+8 rounded to the minute, packed one word per month.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "civil.h"
#include "ephemeris.h"

namespace tablegen {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;
constexpr int kYears = kLastYear - kFirstYear + 1;

// A term whose published minute differs from plain rounding of the ephemeris.
struct TermMinuteOverride {
    int year;
    int month;
    bool first;
    int hour;
    int minute;
};

std::vector<TermMinuteOverride> readTermOverrides(const std::string& path);

// The instant (Julian day, UT) of the first (or second) term of a Gregorian
// month of UTC+8.
double solarTermInstant(const Ephemeris& eph, int year, int month, bool first);

// Moment of the first (or second) term of a Gregorian month, rounded to
// the minute in UTC+8, before any override.
BeijingMinute solarTermMoment(const Ephemeris& eph, int year, int month, bool first);

// The moment of each term after the overrides, [year][month-1][0 first, 1 second].
struct TermMoments {
    std::vector<BeijingMinute> moments;  // kYears * 12 * 2
    BeijingMinute at(int year, int month, bool first) const {
        return moments[size_t(((year - kFirstYear) * 12 + month - 1) * 2 + (first ? 0 : 1))];
    }
};

TermMoments computeTermMoments(const Ephemeris& eph, const std::vector<TermMinuteOverride>& overrides);

std::vector<uint32_t> packSolarTermWords(const TermMoments& terms);

// The second of each term, as the ephemeris has it, counted from the table's
// minute (after the overrides), in the table's order: [-90, 89].
std::vector<int> termSecondOffsets(const Ephemeris& eph, const TermMoments& terms);

// TermSeconds.h and TermSeconds.cpp of those offsets.
std::string termSecondsHeader();
std::string termSecondsSource(const std::vector<int>& offsets);

}  // namespace tablegen
