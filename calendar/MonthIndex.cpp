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
        case calendar::japanese: {
            static const MonthIndex japanese(calendar::japanese);
            return japanese;
        }
        case calendar::chinese: break;
    }
    static const MonthIndex chinese(calendar::chinese);
    return chinese;
}

MonthIndex::MonthIndex(calendar cal) {
    // Walk the table days through the forward map from month to month, each
    // day asked once: a lunar month has 29 or 30 days, so the day 29 days
    // after a month's first is either the next month's first or its own 30th.
    std::int32_t n = kTableFirstDay;
    lunar_date l = *to_lunar(dayOf(n), cal);
    while (l.day != 1) l = *to_lunar(dayOf(++n), cal);
    for (;;) {
        // The tables and their extent come from one run of the generator, so
        // neither happens; a mismatch must not write past the array.
        if (l.day != 1 || count_ == kTableMonthStarts) std::abort();
        months_[count_++] = {n, std::int16_t(l.year), std::int8_t(l.month), l.leap};
        n += 29;
        if (n > kTableLastDay) break;
        l = *to_lunar(dayOf(n), cal);
        if (l.day == 30) {
            if (++n > kTableLastDay) break;
            l = *to_lunar(dayOf(n), cal);
        }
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
