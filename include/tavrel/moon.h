// The phases of the Moon: new moon (朔), first quarter (上弦), full moon (望)
// and last quarter (下弦), to the minute in the calendar's civil time (UTC+8
// for the Chinese calendar), from the library's astronomical model for every
// year: on the day the instant falls in, at the minute rounded within that
// day, as published tables print them (11:21:40 is 11:22; 23:59:40 is 23:59).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "calendars.h"
#include "language.h"
#include "date.h"

namespace tavrel {

enum class moon_phase : std::uint8_t { new_moon, first_quarter, full_moon, last_quarter };

// 朔, 上弦, 望, 下弦; in a language: "Full Moon", "망", "Trăng tròn".
std::string_view name(moon_phase phase, language lang = language::zh_hans);
// "new_moon", "first_quarter", "full_moon", "last_quarter".
std::string_view key(moon_phase phase);

struct moon_phase_time {
    moon_phase phase;
    civil_date date;
    int hour;    // [0:23], in the civil time of utc_offset
    int minute;  // [0:59]
    sys_days day;
    // Lunations since the new moon of 6 January 2000 (its new moon is 0), so
    // that each phase has a number of its own.
    std::int64_t lunation;
    int utc_offset = 480;  // minutes east of UTC

    std::chrono::sys_time<minutes64> utc() const {
        return std::chrono::sys_time<minutes64>(day) + minutes64(hour * 60 + minute - utc_offset);
    }
};

// Every phase whose minute falls in a civil year, in order: 49 to 51.
struct moon_phase_list {
    std::array<moon_phase_time, 52> items{};
    int count = 0;
    const moon_phase_time* begin() const { return items.data(); }
    const moon_phase_time* end() const { return items.data() + count; }
};

// out_of_range outside −32768 … 32767.
result<moon_phase_list> moon_phases(int year, calendar cal = calendar::chinese);

}  // namespace tavrel
