// Every day from the five-day week to the end of the tables, one byte each,
// with a bit per working day and the running count of working days, so that
// asking about a day is a load and counting over any span two. Internal to
// the library.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "tavrel/holidays.h"

namespace tavrel::detail {

struct WorkdayMap {
    static constexpr std::int32_t kFirst = first_workday_day().time_since_epoch().count();
    static constexpr std::int32_t kLast = last_workday_day().time_since_epoch().count();
    static constexpr int kDays = kLast - kFirst + 1;
    static constexpr int kWords = (kDays + 63) / 64;
    static constexpr int kFirstYear = first_workday_year;
    static constexpr int kLastYear = last_workday_year;

    // A day's byte: the holiday in bits 0–3, statutory in bit 4, the reason
    // in bits 5–6.
    static constexpr std::uint8_t pack(day_reason r, holiday h, bool statutory) {
        return std::uint8_t(unsigned(h) | (statutory ? 0x10u : 0u) | (unsigned(r) << 5));
    }
    static constexpr holiday holidayOf(std::uint8_t code) { return holiday(code & 0x0f); }
    static constexpr bool statutoryOf(std::uint8_t code) { return code & 0x10; }
    static constexpr day_reason reasonOf(std::uint8_t code) { return day_reason(code >> 5); }
    static constexpr bool worked(day_reason r) { return r == day_reason::weekday || r == day_reason::make_up; }

    std::array<std::uint8_t, kDays> code;
    std::array<std::uint64_t, kWords> work;  // bit i of word w: day kFirst + 64w + i is worked
    std::array<std::int32_t, kWords + 1> before;  // working days in the words before
    std::array<bool, kLastYear - kFirstYear + 1> announced;

    // The built-in answer: the week, the regulation and the announced years.
    static const WorkdayMap& builtin();

    static constexpr bool serves(std::int32_t day) { return day >= kFirst && day <= kLast; }

    void set(std::int32_t day, std::uint8_t value) {
        const int i = day - kFirst;
        code[i] = value;
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        if (worked(reasonOf(value)))
            work[i / 64] |= bit;
        else
            work[i / 64] &= ~bit;
    }
    // Counts again after set().
    void recount();

    // Working days from the first day served to `day`, both included.
    int countThrough(std::int32_t day) const {
        const int i = day - kFirst;
        const std::uint64_t upTo = i % 64 == 63 ? ~std::uint64_t(0) : (std::uint64_t(2) << (i % 64)) - 1;
        return before[i / 64] + std::popcount(work[i / 64] & upTo);
    }
    // The first day whose countThrough is `count` ([1: total]).
    std::int32_t nthWorkday(int count) const;
    int total() const { return before[kWords]; }
};

}  // namespace tavrel::detail
