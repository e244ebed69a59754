// The engine's constant tables, written by tools/tablegen.
#pragma once

#include <cstdint>

// Both solar terms of each Gregorian month 1900–2200, word (y − 1900) × 12 + m − 1.
// Low half the first term, high half the second: day (bits 0–4), hour (5–9),
// minute (10–15), UTC+8. CYiDate reads the words of 1900–2050 (the first
// kClassicTableWords); the library reads them all.
extern const std::uint32_t SolarTermTable[3612];

// How the days of each Gregorian month 1900–2200 fall into lunar months, same
// indexing. Bits: SplitDay 0–4, TailMonthBack 5–6, TailLeap 7, HeadDayAdd 8–12,
// HeadMonthBack 13–14, HeadLeap 15.
extern const std::uint32_t LunarTable[3612];

constexpr int kTableFirstYear = 1900;
constexpr int kTableLastYear = 2200;
constexpr int kClassicTableWords = (2050 - 1900 + 1) * 12;

// The leap month of each lunar year −849 … 2102 (entry y + 849): 0, 1–9, or
// '1' '2' '3' for 10, 11, 12.
extern const std::uint8_t LeapMonthTable[2952];

// Number of years from −849 up to and including entry i's year that have a
// leap month.
extern const std::uint16_t LeapMonthsThrough[2952];
