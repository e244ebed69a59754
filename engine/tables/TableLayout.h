// How the generated tables pack a Gregorian month into one 32-bit word. The
// generator packs with these functions and the lookups unpack with them, so
// the layout is written once.
#pragma once

#include <cstdint>

namespace yidate {

// LunarTable: how the days of a Gregorian month fall into lunar months. Days
// 1…splitDay belong to the "head" month (lunar day = day + headDayAdd), the
// days after it to the "tail" month (lunar day = day − splitDay). A month
// number is kept as how far it lies back from the Gregorian month, modulo 12.
struct MonthWordFields {
    std::int32_t splitDay;       // [1:31]; 31 when no lunar month begins after the 1st
    std::int32_t tailMonthBack;  // [0:3]
    bool tailLeap;
    std::int32_t headDayAdd;     // [0:29]: the lunar day of the 1st, less one
    std::int32_t headMonthBack;  // [0:3]
    bool headLeap;
};

constexpr std::uint32_t packMonthWord(const MonthWordFields& f) {
    return std::uint32_t(f.splitDay) | std::uint32_t(f.tailMonthBack) << 5 | std::uint32_t(f.tailLeap) << 7 |
           std::uint32_t(f.headDayAdd) << 8 | std::uint32_t(f.headMonthBack) << 13 | std::uint32_t(f.headLeap) << 15;
}

// A packed word read field by field, each where it is needed: the lookups
// take only the head's or the tail's fields, and reading all six at once
// costs them a nanosecond.
struct MonthWord {
    std::uint32_t word;
    constexpr std::int32_t splitDay() const { return std::int32_t(word & 0x1F); }
    constexpr std::int32_t tailMonthBack() const { return std::int32_t(word >> 5 & 0x3); }
    constexpr bool tailLeap() const { return word >> 7 & 1; }
    constexpr std::int32_t headDayAdd() const { return std::int32_t(word >> 8 & 0x1F); }
    constexpr std::int32_t headMonthBack() const { return std::int32_t(word >> 13 & 0x3); }
    constexpr bool headLeap() const { return word >> 15 & 1; }
};

constexpr MonthWordFields unpackMonthWord(std::uint32_t w) {
    const MonthWord m{w};
    return {m.splitDay(), m.tailMonthBack(), m.tailLeap(), m.headDayAdd(), m.headMonthBack(), m.headLeap()};
}

// SolarTermTable: the month's two terms, the first in the low half-word.
// Each half holds the day, hour and minute in UTC+8.
struct TermFields {
    std::int32_t day;     // [1:31]
    std::int32_t hour;    // [0:23]
    std::int32_t minute;  // [0:59]
};

constexpr std::uint32_t packTermHalf(const TermFields& t) {
    return std::uint32_t(t.day) | std::uint32_t(t.hour) << 5 | std::uint32_t(t.minute) << 10;
}

constexpr std::uint32_t packTermWord(const TermFields& first, const TermFields& second) {
    return packTermHalf(first) | packTermHalf(second) << 16;
}

constexpr TermFields unpackTermWord(std::uint32_t word, bool first) {
    const std::uint32_t half = first ? word & 0xFFFF : word >> 16;
    return {std::int32_t(half & 0x1F), std::int32_t(half >> 5 & 0x1F), std::int32_t(half >> 10 & 0x3F)};
}

namespace layout_check {
constexpr MonthWordFields kMonth{17, 3, true, 29, 2, true};
constexpr MonthWordFields kMonthBack = unpackMonthWord(packMonthWord(kMonth));
static_assert(kMonthBack.splitDay == 17 && kMonthBack.tailMonthBack == 3 && kMonthBack.tailLeap && kMonthBack.headDayAdd == 29 &&
              kMonthBack.headMonthBack == 2 && kMonthBack.headLeap && packMonthWord(kMonth) < 0x10000);
constexpr std::uint32_t kTerms = packTermWord({31, 23, 59}, {6, 0, 1});
static_assert(unpackTermWord(kTerms, true).day == 31 && unpackTermWord(kTerms, true).hour == 23 &&
              unpackTermWord(kTerms, true).minute == 59 && unpackTermWord(kTerms, false).day == 6 &&
              unpackTermWord(kTerms, false).hour == 0 && unpackTermWord(kTerms, false).minute == 1);
}  // namespace layout_check

}  // namespace yidate
