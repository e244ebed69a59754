#include "MonthIndex.h"

#include "Reckoning.h"
#include "TableLookup.h"

namespace tavrel::detail {

const MonthIndex& MonthIndex::get() {
    static const MonthIndex index;
    return index;
}

MonthIndex::MonthIndex() {
    // Walk the table days; each lunar day 1 begins a month.
    for (std::int32_t n = kTableFirstDay; n <= kTableLastDay; ++n) {
        const civil_date c = civilOf(n);
        const yidate::TableLunarDate l = yidate::lunarFromTable(int(sizeof LunarTable / sizeof *LunarTable), c.year, c.month, c.day);
        if (l.day != 1) continue;
        months_[count_++] = {n, std::int16_t(l.year), std::int8_t(l.month), l.leap};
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
