// The engine's constant tables, written by tools/tablegen. TableLayout.h
// tells how a word is packed.
#pragma once

#include <cstdint>

#include "TableExtent.h"

// Both solar terms of each Gregorian month kTableFirstYear–kTableLastYear,
// word (y − kTableFirstYear) × 12 + m − 1, UTC+8. CYiDate reads the words of
// 1900–2050 (the first kClassicTableWords); the library reads them all.
extern const std::uint32_t SolarTermTable[kTableWords];

// How the days of each Gregorian month of the same years fall into lunar
// months, same indexing.
extern const std::uint32_t LunarTable[kTableWords];

constexpr int kClassicTableWords = (2050 - kTableFirstYear + 1) * 12;
static_assert(kTableFirstYear == 1900 && kTableLastYear >= 2050, "CYiDate reads the words of 1900-2050");

// The leap month of each lunar year −849 … 2102 (entry y + 849): 0, 1–9, or
// '1' '2' '3' for 10, 11, 12.
extern const std::uint8_t LeapMonthTable[2952];

// Number of years from −849 up to and including entry i's year that have a
// leap month.
extern const std::uint16_t LeapMonthsThrough[2952];
