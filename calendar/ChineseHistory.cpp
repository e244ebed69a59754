#include "ChineseHistory.h"

#include <bit>
#include <iterator>

#include "Reckoning.h"

namespace tavrel::detail::history {

namespace {

constexpr int kYears = kLastYear - kFirstYear + 1;
static_assert(std::size(kHistory) == kYears);

int monthCount(const HistoryYear& y) { return 12 + (y.leapMonth ? 1 : 0) - (y.missingMonth ? 1 : 0); }
int lengthOf(const HistoryYear& y, int k) { return y.longMonths >> k & 1 ? 30 : 29; }
// Days from the year's first day to the start of its month k.
std::int32_t daysBefore(const HistoryYear& y, int k) {
    return 29 * k + std::popcount(unsigned(y.longMonths) & ((1u << k) - 1));
}

// Month k (in order) of a year: its number and whether it is the second of
// that number.
struct Place {
    int number;
    bool leap;
};
Place placeOf(const HistoryYear& y, int k) {
    int ordinal = k;  // among the months of their own number
    if (y.leapMonth) {
        const int leapAt = y.leapMonth - (y.missingMonth && y.missingMonth < y.leapMonth ? 1 : 0);
        if (k == leapAt) return {y.leapMonth, true};
        if (k > leapAt) --ordinal;
    }
    const int number = ordinal + 1;
    return {y.missingMonth && number >= y.missingMonth ? number + 1 : number, false};
}

// The year a day lies in: a mean-year estimate, then a step or two.
int yearIndexOf(std::int32_t day) {
    int i = int((std::int64_t(day - kFirstDay) * 10000) / 3652422);
    if (i >= kYears) i = kYears - 1;
    while (i > 0 && kHistory[i].firstDay > day) --i;
    while (i + 1 < kYears && kHistory[i + 1].firstDay <= day) ++i;
    return i;
}

}  // namespace

lunar_date dateOf(std::int32_t day) {
    const int i = yearIndexOf(day);
    const HistoryYear& y = kHistory[i];
    const std::int32_t into = day - y.firstDay;
    // Months are 29 or 30 days: start from the most the days allow and step back.
    int k = into / 29;
    if (k >= monthCount(y)) k = monthCount(y) - 1;
    while (daysBefore(y, k) > into) --k;
    const Place p = placeOf(y, k);
    return {kFirstYear + i, p.number, int(into - daysBefore(y, k) + 1), p.leap};
}

result<sys_days> dayOf(const lunar_date& want) {
    const HistoryYear& y = kHistory[want.year - kFirstYear];
    if (want.leap && y.leapMonth != want.month) return errc::no_leap_month;
    if (want.month == y.missingMonth) return errc::not_found;
    int k = want.month - 1;
    if (y.missingMonth && want.month > y.missingMonth) --k;
    if (y.leapMonth && (want.month > y.leapMonth || want.leap)) ++k;
    if (want.day > lengthOf(y, k)) return errc::short_month;
    return detail::dayOf(y.firstDay + daysBefore(y, k) + want.day - 1);
}

lunar_year yearOf(int year) {
    const HistoryYear& y = kHistory[year - kFirstYear];
    lunar_year out{};
    out.year = year;
    out.leap_month = y.leapMonth;
    out.month_count = monthCount(y);
    for (int k = 0; k < out.month_count; ++k) {
        const Place p = placeOf(y, k);
        out.months[size_t(k)] = {p.number, p.leap, lengthOf(y, k), detail::dayOf(y.firstDay + daysBefore(y, k))};
    }
    return out;
}

}  // namespace tavrel::detail::history
