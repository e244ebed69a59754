// The engine's constant tables, written by tools/tablegen.
#pragma once

#include <cstdint>

// Both solar terms of each Gregorian month 1900–2050, word (y − 1900) × 12 + m − 1.
// Low half the first term, high half the second: day (bits 0–4), hour (5–9),
// minute (10–15), UTC+8.
extern const std::uint32_t SolarTermTable[1812];

// How the days of each Gregorian month 1900–2050 fall into lunar months, same
// indexing. Bits: SplitDay 0–4, TailMonthBack 5–6, TailLeap 7, HeadDayAdd 8–12,
// HeadMonthBack 13–14, HeadLeap 15.
extern const std::uint32_t LunarTable[1812];

// The leap month of each lunar year −849 … 2102 (entry y + 849): 0, 1–9, or
// '1' '2' '3' for 10, 11, 12.
extern const std::uint8_t LeapMonthTable[2952];

// Number of years from −849 up to and including entry i's year that have a
// leap month.
extern const std::uint16_t LeapMonthsThrough[2952];
