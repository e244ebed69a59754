#include "KoreanHistory.h"

#include <algorithm>
#include <iterator>

#include "Reckoning.h"

namespace tavrel::detail::korean {

namespace {

constexpr int kYears = kKoreanHistoryLastYear - kKoreanHistoryFirstYear + 1;
static_assert(std::size(kKoreanHistory) == kYears);

int monthCount(int i) { return kKoreanHistory[i].leapMonth ? 13 : 12; }

// Month k (in order) of year i: its number and whether it is the leap month.
struct Place {
    int number;
    bool leap;
};
Place placeOf(const KoreanYear& y, int k) {
    if (y.leapMonth == 0 || k < y.leapMonth) return {k + 1, false};
    if (k == y.leapMonth) return {k, true};
    return {k, false};
}

int lengthOf(const KoreanYear& y, int k) { return y.longMonths >> k & 1 ? 30 : 29; }

}  // namespace

lunar_date dateOf(std::int32_t day) {
    const auto it = std::upper_bound(std::begin(kKoreanHistory), std::end(kKoreanHistory), day,
                                     [](std::int32_t d, const KoreanYear& y) { return d < y.firstDay; });
    const int i = int(it - std::begin(kKoreanHistory)) - 1;
    const KoreanYear& y = kKoreanHistory[i];
    std::int32_t start = y.firstDay;
    int k = 0;
    while (k + 1 < monthCount(i) && day >= start + lengthOf(y, k)) start += lengthOf(y, k++);
    const Place p = placeOf(y, k);
    return {kKoreanHistoryFirstYear + i, p.number, int(day - start + 1), p.leap};
}

result<sys_days> dayOf(const lunar_date& want) {
    const int i = want.year - kKoreanHistoryFirstYear;
    const KoreanYear& y = kKoreanHistory[i];
    if (want.leap && y.leapMonth != want.month) return errc::no_leap_month;
    std::int32_t start = y.firstDay;
    for (int k = 0; k < monthCount(i); ++k) {
        const Place p = placeOf(y, k);
        if (p.number == want.month && p.leap == want.leap) {
            if (want.day > lengthOf(y, k)) return errc::short_month;
            return detail::dayOf(start + want.day - 1);
        }
        start += lengthOf(y, k);
    }
    return errc::not_found;
}

}  // namespace tavrel::detail::korean
