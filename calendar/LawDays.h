// The days off a country's law gives in a civil year, as the rules of Japan
// and Korea reckon them. Internal to the library.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "tavrel/date.h"

namespace tavrel::detail {

struct LawDay {
    std::int32_t day;       // days from 1970-01-01
    std::string_view key;   // "vernal_equinox_day", "substitute_holiday", …
    std::string_view name;  // as the country writes it: 春分の日, 대체공휴일
    bool statutory;         // named by the law itself; false for a declared day (임시공휴일)
    bool substitute;        // 振替休日, 대체공휴일
};

// No year has more than 40 days off by law in either country.
struct LawDays {
    std::array<LawDay, 40> items{};
    int count = 0;

    void add(const LawDay& d) { items[count++] = d; }
    const LawDay* begin() const { return items.data(); }
    const LawDay* end() const { return items.data() + count; }
    LawDay* begin() { return items.data(); }
    LawDay* end() { return items.data() + count; }
    const LawDay* on(std::int32_t day) const {
        for (const LawDay& d : *this)
            if (d.day == day) return &d;
        return nullptr;
    }
    // By date; a day two holidays share stays listed twice, in its order.
    void sort() {
        std::stable_sort(begin(), end(), [](const LawDay& a, const LawDay& b) { return a.day < b.day; });
    }
};

// Day counts of the calendar's helpers.
inline std::int32_t dayOfYmd(int y, unsigned m, unsigned d) {
    return std::int32_t(sys_days(std::chrono::year(y) / m / d).time_since_epoch().count());
}
// The n-th Monday of a month (n in [1:5]).
inline std::int32_t nthMonday(int y, unsigned m, unsigned n) {
    using namespace std::chrono;
    return std::int32_t(sys_days(year(y) / month(m) / weekday_indexed(Monday, n)).time_since_epoch().count());
}
inline unsigned weekdayOf(std::int32_t day) {  // 0 Sunday … 6 Saturday
    return std::chrono::weekday(sys_days(std::chrono::days(day))).c_encoding();
}

}  // namespace tavrel::detail
