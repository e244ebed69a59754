#include "MonthIndex.h"

#include <cstdlib>

#include "Reckoning.h"
#include "tavrel/lunar.h"

namespace tavrel::detail {

const MonthIndex& MonthIndex::get(calendar cal) {
    switch (cal) {
        case calendar::korean: {
            static const MonthIndex korean(calendar::korean);
            return korean;
        }
        case calendar::vietnamese: {
            static const MonthIndex vietnamese(calendar::vietnamese);
            return vietnamese;
        }
        case calendar::chinese: break;
    }
    static const MonthIndex chinese(calendar::chinese);
    return chinese;
}

MonthIndex::MonthIndex(calendar cal) {
    // Walk the table days through the forward map from month to month: a
    // lunar month has 29 or 30 days, so its 30th day, if it has one, is the
    // only other day to ask about.
    std::int32_t n = kTableFirstDay;
    while (to_lunar(dayOf(n), cal)->day != 1) ++n;
    while (n <= kTableLastDay) {
        const lunar_date l = *to_lunar(dayOf(n), cal);
        // The tables and their extent come from one run of the generator, so
        // neither happens; a mismatch must not write past the array.
        if (l.day != 1 || count_ == kTableMonthStarts) std::abort();
        months_[count_++] = {n, std::int16_t(l.year), std::int8_t(l.month), l.leap};
        n += 29;
        if (n <= kTableLastDay && to_lunar(dayOf(n), cal)->day == 30) ++n;
    }
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        yearStart_[y - kFirstYear] = -1;
        leapMonth_[y - kFirstYear] = 0;
    }
    for (int i = 0; i < count_; ++i) {
        const MonthStart& m = months_[i];
        if (m.year < kFirstYear || m.year > kLastYear) continue;
        if (m.month == 1 && !m.leap) yearStart_[m.year - kFirstYear] = std::int16_t(i);
        if (m.leap) leapMonth_[m.year - kFirstYear] = m.month;
    }
}

}  // namespace tavrel::detail
