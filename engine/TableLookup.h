// Reading the packed month words of tables/Tables.h. CYiDate reads the words
// of 1900–2050; the library reads the same words through 2200.
#pragma once

#include <cstdint>

#include "tables/Tables.h"

namespace yidate {

// Fields of a LunarTable word.
struct MonthWord {
    explicit MonthWord(std::uint32_t w) : word(w) {}
    std::int32_t splitDay() const { return std::int32_t(word & 0x1F); }
    std::int32_t tailMonthBack() const { return std::int32_t(word >> 5 & 0x3); }
    bool tailLeap() const { return word >> 7 & 1; }
    std::int32_t headDayAdd() const { return std::int32_t(word >> 8 & 0x1F); }
    std::int32_t headMonthBack() const { return std::int32_t(word >> 13 & 0x3); }
    bool headLeap() const { return word >> 15 & 1; }
    std::uint32_t word;
};

struct TableLunarDate {
    std::int32_t year;
    std::int32_t month;  // [1:12]
    std::int32_t day;    // [1:30]
    bool leap;
};

// Days in a Gregorian month of the tables' years.
constexpr std::int32_t tableMonthLength(std::int32_t year, std::int32_t month) {
    if (month == 2) return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The lunar date of (year, month, day), a date of the tables' years whose
// word is LunarTable[index], reading at most the first wordCount words.
inline TableLunarDate lunarFromWord(std::int32_t wordCount, std::int32_t index, std::int32_t year,
                                    std::int32_t month, std::int32_t day) {
    const MonthWord w(LunarTable[index]);
    TableLunarDate r{year, 0, 0, false};
    if (day <= w.splitDay()) {
        r.day = day + w.headDayAdd();
        r.month = month - w.headMonthBack();
        r.leap = w.headLeap();
    } else {
        r.day = day - w.splitDay();
        r.month = month - w.tailMonthBack();
        r.leap = w.tailLeap();
        // A word records one change of month. Where a second lunar month
        // begins before the Gregorian month ends (a 29-day month from the 2nd
        // leaves the 31st to the next), the next word's head tells: it starts
        // at lunar day headDayAdd + 1, so that month began headDayAdd days
        // before the next 1st. Lunar months last at least 29 days, so only a
        // tail day of 30 or more can lie in such a second month.
        if (r.day >= 30 && index + 1 < wordCount) {
            const MonthWord next(LunarTable[index + 1]);
            const std::int32_t secondStart = tableMonthLength(year, month) + 1 - next.headDayAdd();
            if (secondStart > w.splitDay() + 1 && day >= secondStart) {
                r.day = day - secondStart + 1;
                r.month = month % 12 + 1 - next.headMonthBack();
                if (month == 12) r.year = year + 1;
                r.leap = next.headLeap();
            }
        }
    }
    if (r.month < 1) {
        r.month += 12;
        r.year -= 1;
    }
    return r;
}

inline TableLunarDate lunarFromTable(std::int32_t wordCount, std::int32_t year, std::int32_t month,
                                     std::int32_t day) {
    return lunarFromWord(wordCount, (year - kTableFirstYear) * 12 + (month - 1), year, month, day);
}

struct TableTerm {
    std::int32_t day;     // [1:31]
    std::int32_t hour;    // [0:23]
    std::int32_t minute;  // [0:59]
};

// The first (or second) solar term of a Gregorian month of the tables' years.
inline TableTerm termFromTable(std::int32_t year, std::int32_t month, bool first) {
    const std::uint32_t word = SolarTermTable[(year - kTableFirstYear) * 12 + (month - 1)];
    const std::uint32_t half = first ? word & 0xFFFFu : word >> 16;
    return {std::int32_t(half & 0x1Fu), std::int32_t(half >> 5 & 0x1Fu), std::int32_t(half >> 10 & 0x3Fu)};
}

}  // namespace yidate
