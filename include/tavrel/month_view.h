// A Gregorian month as a calendar page shows it: its title with the lunar
// years it holds, and for each day what its cell shows. The rule for what a
// cell shows lives here once, for the terminal grid and the month page: a
// festival's name, else the term's, else the lunar day (the month's name on
// its first day); and 休 or 班 where mainland China's arrangement marks the
// day, or a day off by Japan's or Korea's law.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendars.h"
#include "date.h"
#include "festivals.h"
#include "holidays.h"
#include "language.h"
#include "lunar.h"
#include "terms.h"

namespace tavrel {

// What gives a cell its label.
enum class cell_mark : std::uint8_t { none, term, festival };

// 休 for a day off, 班 for a make-up workday, as calendars mark them.
enum class work_mark : std::uint8_t { none, off, work };

struct month_cell {
    sys_days day;
    int day_of_month;  // [1:31]
    int column;        // [0:6], Monday first
    lunar_date lunar;
    std::optional<solar_term> term;
    festival_set festivals;   // every festival of the day, 清明 and 冬至 too
    std::string lunar_label;  // 初二; on a month's first day its name: 正月, 闰二月, 冬月, 腊月
    std::string label;        // what the cell shows: a festival's name, else the term's, else lunar_label
    cell_mark mark;
    work_mark work;
    std::string_view holiday;  // the holiday a 休 or 班 belongs to, such as 春节 or 추석
    bool announced;            // the 休 or 班 will stand: the announced arrangement's, not the regulation's
                               // alone (day_status::provisional)
};

struct month_view {
    int year, month;
    std::string title;  // "2024年2月 · 癸卯年（兔） · 甲辰年（龙）"
    std::vector<month_cell> days;
    // When a 休 or 班 of the month may change, why: "2028年放假安排尚未公布，
    // 按法定节假日标出（含补假）", "2028年の春分の日・秋分の日は未発表、計算による";
    // empty when every mark stands.
    std::string work_note;
};

// The month's page in a calendar and a language. 休 and 班 are a country's
// with a person's arrangements when given: mainland China's, marked in the
// Chinese calendar only; Japan's and Korea's days off by law (no weekend),
// in any calendar. out_of_range outside the served days.
result<month_view> month_view_of(int year, int month, calendar cal = calendar::chinese,
                                 language lang = language::zh_hans, const holiday_overlay* holidays = nullptr,
                                 country where = country::cn);

// The mark's word: 休 or 班 (in Traditional Chinese and Japanese the same; 휴
// or 근 in Korean), empty for none.
std::string_view work_text(work_mark m, language lang = language::zh_hans);

}  // namespace tavrel
