// The rule of the Chinese calendar since 1645, for days the new moons and
// principal terms have already been found for:
//  - a month begins on the civil day (UTC+8) of its new moon;
//  - the month that holds the winter solstice (冬至) is month 11;
//  - when thirteen months run from one month 11 to the next, the first of
//    them after the first month 11 that holds no principal term (中气) is
//    the leap month, and bears the number of the month before it.
// The table generator applies it to the ephemeris's days, the library to its
// own model's. Header-only and allocation-free, so both can use it as is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tavrel::detail {

// A principal term: the even terms, 2 大寒 … 24 冬至, on their civil day.
struct PrincipalTerm {
    std::int64_t day;
    int number;  // 2, 4, … 24
};

struct RuleMonth {
    int number;  // [1:12]
    bool leap;
};

namespace rule {

// The month of `starts` (first days in order; month i is [starts[i],
// starts[i + 1])) that holds `day`, or -1.
inline std::ptrdiff_t monthHolding(std::span<const std::int64_t> starts, std::int64_t day) {
    if (starts.empty() || day < starts.front() || day >= starts.back()) return -1;
    std::size_t lo = 0, hi = starts.size() - 1;  // starts[lo] <= day < starts[hi]
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        (starts[mid] <= day ? lo : hi) = mid;
    }
    return std::ptrdiff_t(lo);
}

}  // namespace rule

// Numbers the months [first solstice month, last solstice month] of
// `starts` (one more entry than months: the last is where the last month
// ends) from `terms` (sorted by day, every principal term over those months;
// solstices outside them are passed over). The months before the first
// month 11 and after the last are left as they are. Returns the index of the
// first month 11 and the number of months numbered, or {0, 0} when the days
// break the rule's premises (fewer than two solstices, a span of neither 12
// nor 13 months, or 13 months of which none lacks a principal term).
struct NumberedSpan {
    std::size_t first, count;
};
inline NumberedSpan numberMonths(std::span<const std::int64_t> starts, std::span<const PrincipalTerm> terms,
                                 std::span<RuleMonth> out) {
    if (starts.size() < 2 || out.size() < starts.size() - 1) return {0, 0};
    auto holdsPrincipalTerm = [&](std::size_t i) {
        for (const PrincipalTerm& t : terms)
            if (t.day >= starts[i] && t.day < starts[i + 1]) return true;
        return false;
    };
    std::ptrdiff_t previous = -1, first = -1;
    for (const PrincipalTerm& t : terms) {
        if (t.number != 24) continue;
        const std::ptrdiff_t m = rule::monthHolding(starts, t.day);
        if (m < 0) continue;
        if (previous < 0) {
            first = m;
            out[std::size_t(m)] = {11, false};
        } else {
            const std::ptrdiff_t span = m - previous;
            if (span != 12 && span != 13) return {0, 0};
            std::ptrdiff_t leap = -1;
            if (span == 13) {
                for (std::ptrdiff_t i = previous + 1; i < m && leap < 0; ++i)
                    if (!holdsPrincipalTerm(std::size_t(i))) leap = i;
                if (leap < 0) return {0, 0};
            }
            int number = 11;
            for (std::ptrdiff_t i = previous + 1; i <= m; ++i) {
                const bool isLeap = i == leap;
                if (!isLeap) number = number % 12 + 1;
                out[std::size_t(i)] = {number, isLeap};
            }
            if (out[std::size_t(m)].number != 11) return {0, 0};
        }
        previous = m;
    }
    if (first < 0 || previous == first) return {0, 0};
    return {std::size_t(first), std::size_t(previous - first + 1)};
}

}  // namespace tavrel::detail
