// Reading the packed month words of tables/Tables.h. CYiDate reads the words
// of 1900–2050; the library reads the same words through 2200.
#pragma once

#include <cstdint>

#include "CivilCalendar.h"
#include "tables/TableLayout.h"
#include "tables/Tables.h"

namespace yidate {

struct TableLunarDate {
    std::int32_t year;
    std::int32_t month;  // [1:12]
    std::int32_t day;    // [1:30]
    bool leap;
};

// The lunar date of (year, month, day), a date of the tables' years whose
// word is table[index], reading at most the first wordCount words. The
// table is LunarTable or another calendar's table packed the same way.
// Always inlined: it is the whole of a table conversion, and once it had a
// second caller GCC began to call it, which made CYiDate::SolarToLunar a
// third slower.
[[gnu::always_inline]] inline TableLunarDate lunarFromWord(const std::uint32_t* table, std::int32_t wordCount, std::int32_t index,
                                    std::int32_t year, std::int32_t month, std::int32_t day) {
    const MonthWord w{table[index]};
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
            const MonthWord next{table[index + 1]};
            const std::int32_t secondStart = lastDayOfGregorianMonth(year, month) + 1 - next.headDayAdd();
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

[[gnu::always_inline]] inline TableLunarDate lunarFromTable(std::int32_t wordCount, std::int32_t year, std::int32_t month,
                                     std::int32_t day) {
    return lunarFromWord(LunarTable, wordCount, (year - kTableFirstYear) * 12 + (month - 1), year, month, day);
}

// The first (or second) solar term of a Gregorian month of the tables' years.
inline TermFields termFromTable(std::int32_t year, std::int32_t month, bool first) {
    return unpackTermWord(SolarTermTable[(year - kTableFirstYear) * 12 + (month - 1)], first);
}

}  // namespace yidate
