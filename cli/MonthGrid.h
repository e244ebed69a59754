// A Gregorian month as `cal` prints it, Monday first, with each day's lunar
// date beneath it, the terms and festivals marked on their days, and the
// month's two terms and its festivals listed below.
#pragma once

#include <optional>
#include <string>

#include "tavrel/tavrel.h"

namespace cli {

struct GridStyle {
    bool color = false;                // terms green, festivals and days off red, today reversed
    std::optional<tavrel::sys_days> today;  // highlighted when colour is on
    const tavrel::holiday_overlay* holidays = nullptr;  // a person's arrangements, if any
    // Lunar dates, terms and festivals in this calendar. Days off and
    // make-up workdays are mainland China's, marked with the Chinese only;
    // or Japan's or Korea's days off by law, marked in any calendar and
    // listed by name below the month.
    tavrel::calendar calendar = tavrel::calendar::chinese;
    tavrel::country country = tavrel::country::cn;
    tavrel::language lang = tavrel::language::zh_hans;
    // Each day's 六曜 (by its date in the Japanese calendar) in place of
    // its lunar date.
    bool rokuyo = false;
};

// Columns of one month: seven cells of six columns and the spaces between.
constexpr int kMonthWidth = 7 * 6 + 6;

// Days off carry 休 and make-up workdays 班 in the two columns after the day's
// number, which keeps its place above the lunar label.
// Appends the month (lines end in '\n', none longer than kMonthWidth columns
// but the lists below the grid, which wrap before 80), or appends nothing
// and tells why the calendar has no such month (the Japanese before 593).
tavrel::errc appendMonth(std::string& out, int year, int month, const GridStyle& style);

}  // namespace cli
