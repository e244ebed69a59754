// Every day a country's working days are known, two bytes each, with a bit
// per working day and the running count of working days, so that asking
// about a day is a load and counting over any span two. Internal to the
// library.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "tavrel/holidays.h"

namespace tavrel::detail {

struct WorkdayMap {
    country where = country::cn;
    std::int32_t first = 0, last = -1;  // days from 1970-01-01
    int firstYear = 0, lastYear = -1;

    // A day's code: the holiday in bits 0–7 (China's enum, or an index into
    // `names`), statutory in bit 8, the reason in bits 9–10, a substitute day
    // in bit 11.
    static constexpr std::uint16_t pack(day_reason r, unsigned which, bool statutory, bool substitute = false) {
        return std::uint16_t(which | (statutory ? 0x100u : 0u) | (unsigned(r) << 9) | (substitute ? 0x800u : 0u));
    }
    static constexpr unsigned whichOf(std::uint16_t code) { return code & 0xff; }
    static constexpr holiday holidayOf(std::uint16_t code) { return holiday(code & 0xff); }
    static constexpr bool statutoryOf(std::uint16_t code) { return code & 0x100; }
    static constexpr day_reason reasonOf(std::uint16_t code) { return day_reason((code >> 9) & 3); }
    static constexpr bool substituteOf(std::uint16_t code) { return code & 0x800; }
    static constexpr bool worked(day_reason r) { return r == day_reason::weekday || r == day_reason::make_up; }

    std::vector<std::uint16_t> code;
    std::vector<std::uint64_t> work;    // bit i of word w: day first + 64w + i is worked
    std::vector<std::int32_t> before;   // working days in the words before
    std::vector<std::uint8_t> announced;  // a year each
    // Japan and Korea: the holiday of each index, as (key, name); 0 is none.
    std::vector<std::pair<std::string_view, std::string_view>> names{{"", ""}};

    // The built-in answer of a country: the week, the law, the data.
    static const WorkdayMap& builtin(country c);

    WorkdayMap() = default;
    WorkdayMap(country c, std::int32_t first_, std::int32_t last_);

    int days() const { return last - first + 1; }
    bool serves(std::int32_t day) const { return day >= first && day <= last; }
    bool servesYear(int year) const { return year >= firstYear && year <= lastYear; }
    bool isAnnounced(int year) const { return announced[year - firstYear]; }
    std::uint16_t at(std::int32_t day) const { return code[day - first]; }

    void set(std::int32_t day, std::uint16_t value) {
        const int i = day - first;
        code[i] = value;
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        if (worked(reasonOf(value)))
            work[i / 64] |= bit;
        else
            work[i / 64] &= ~bit;
    }
    // The index of a holiday's (key, name), added when new.
    unsigned nameIndex(std::string_view key, std::string_view name);
    // Counts again after set().
    void recount();

    // Working days from the first day served to `day`, both included.
    int countThrough(std::int32_t day) const {
        const int i = day - first;
        const std::uint64_t upTo = i % 64 == 63 ? ~std::uint64_t(0) : (std::uint64_t(2) << (i % 64)) - 1;
        return before[i / 64] + std::popcount(work[i / 64] & upTo);
    }
    // The first day whose countThrough is `count` ([1: total]).
    std::int32_t nthWorkday(int count) const;
    int total() const { return before.back(); }
};

}  // namespace tavrel::detail
