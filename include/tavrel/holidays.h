// Days off and make-up workdays (休 and 班) in mainland China, and working-day
// arithmetic over them.
//
// Three sources decide a day, the later over the earlier:
//   1. the week: Monday to Friday are worked, Saturday and Sunday are not;
//   2. the national regulation on public holidays (全国年节及纪念日放假办法)
//      in the version in force that day, which names the statutory days off
//      (法定节假日). In a year whose arrangement is not announced, the
//      regulation alone decides: every statutory day is off, and one that
//      falls on a Saturday or Sunday is made up (补假) on the first working
//      day after its holiday's block (劳动节 2027, 1–2 May, a weekend, is
//      followed by 3 and 4 May off). A day two holidays share (中秋 on 国庆)
//      counts as two, one of them made up the same way, as the State Council
//      did in 2020. So such a year has as working days its weekdays less its
//      statutory days. No weekend is worked (调休 is for the notice alone);
//   3. the arrangement the State Council announced for the year (built in
//      for 2004–2026), and the arrangement files a person hands in, which
//      apply day by day over everything else.
//
// Working days are known from 1 May 1995, when the five-day week began
// (before it Saturday was worked, from 1994 every other one), to 31 December
// 2200, the last day of the calendar's tables. Other days are no_workday_data.
//
// The functions allocate nothing, except arrangement_of and the overlay.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "date.h"

namespace tavrel {

namespace detail {
struct WorkdayMap;
// A bit a day from first_workday_day() on, set for a working day: the
// built-in answer, made on first use.
const std::uint64_t* builtin_workday_bits();
// The text of a name, kept for the life of the program.
std::string_view keptName(std::string_view text);
}

// The first and last day whose working status is known.
constexpr sys_days first_workday_day() { return sys_days(std::chrono::days(9251)); }   // 1995-05-01
constexpr sys_days last_workday_day() { return sys_days(std::chrono::days(84370)); }  // 2200-12-31
constexpr int first_workday_year = 1995, last_workday_year = 2200;

enum class holiday : std::uint8_t {
    none,
    new_year,         // 元旦
    spring_festival,  // 春节
    qingming,         // 清明
    labour_day,       // 劳动节
    dragon_boat,      // 端午
    mid_autumn,       // 中秋
    national_day,     // 国庆
    special,          // a day of its own, such as the 2015 commemoration
};

// 元旦 … 国庆; for holiday::special the day's own name comes with its status.
std::string_view name(holiday h);
// A stable ASCII key: "new_year", "spring_festival", …, "special".
std::string_view key(holiday h);

// Why a day is worked or not.
enum class day_reason : std::uint8_t {
    weekday,   // worked: Monday to Friday
    weekend,   // off: Saturday or Sunday
    holiday,   // off: a public holiday, or a day of its block
    make_up,   // worked: a weekend day made a workday (补班)
};

// "weekday", "weekend", "holiday", "make-up".
std::string_view key(day_reason r);

struct day_status {
    sys_days day;
    bool workday;
    day_reason reason;
    holiday which;          // the holiday a day off belongs to or a make-up day makes up
    std::string_view name;  // its name (春节, or a special day's own), good for the life of the program; empty for none
    bool statutory;         // a statutory day off under the regulation in force that day
    bool announced;         // the year's arrangement is announced (built in, or in a file)

    // A day the year's arrangement lists: a day off or a make-up workday (休
    // or 班), as calendars mark them; not an ordinary weekday or weekend.
    bool arranged() const { return reason == day_reason::holiday || reason == day_reason::make_up; }
    // A weekday off in place of a statutory day that fell on a weekend (补假),
    // in a year whose arrangement is not announced.
    bool in_lieu() const { return reason == day_reason::holiday && !statutory && !announced; }
};

// The malformed line of an arrangement file.
struct overlay_error {
    int line;            // [1:]
    std::string reason;  // such as "not a date: 2027-02-30"
};

// A person's arrangements, parsed from the text of arrangement files: lines
// "YYYY-MM-DD off NAME" or "YYYY-MM-DD work NAME", with # comments and blank
// lines. A NAME of 元旦, 春节, 清明, 劳动节, 端午, 中秋 or 国庆 (with or
// without 节) is that holiday; any other is a special day of that name.
// Each day applies over the built-in answer, later text over earlier, and a
// year any line names counts as announced: the regulation's 补假 days of
// that year are worked again unless a line keeps them off.
class holiday_overlay {
public:
    holiday_overlay();
    ~holiday_overlay();
    holiday_overlay(const holiday_overlay&);
    holiday_overlay& operator=(const holiday_overlay&);
    holiday_overlay(holiday_overlay&&) noexcept;
    holiday_overlay& operator=(holiday_overlay&&) noexcept;

    // Adds the lines of one file. A malformed line adds nothing of the text
    // and names the line and the reason.
    std::optional<overlay_error> add(std::string_view text);

    bool empty() const { return days_.empty(); }

    // Internal: the map the arithmetic reads.
    const detail::WorkdayMap& map() const;
    // Internal: the name a line gave a day, if any.
    std::string_view name_of(sys_days day) const;
    // Internal: the bit of every day, as the arrangements have it.
    const std::uint64_t* workday_bits() const { return bits_ ? bits_ : detail::builtin_workday_bits(); }

private:
    struct Day {
        bool work;
        holiday which;
        std::string_view name;  // kept for the life of the program
    };
    std::map<std::int32_t, Day> days_;  // days from 1970-01-01
    std::shared_ptr<const detail::WorkdayMap> map_;  // null while empty
    const std::uint64_t* bits_ = nullptr;            // map_'s bits
};

// The working status of a day.
result<day_status> status_of(sys_days day, const holiday_overlay& overlay);
result<day_status> status_of(sys_days day);

// Inline, being a load and a shift.
inline result<bool> is_workday(sys_days day, const holiday_overlay& overlay) {
    const auto i = (day - first_workday_day()).count();  // [0: 75119] when served
    if (i < 0 || day > last_workday_day()) return errc::no_workday_data;
    return bool((overlay.workday_bits()[i >> 6] >> (i & 63)) & 1);
}
inline result<bool> is_workday(sys_days day) {
    const auto i = (day - first_workday_day()).count();
    if (i < 0 || day > last_workday_day()) return errc::no_workday_data;
    return bool((detail::builtin_workday_bits()[i >> 6] >> (i & 63)) & 1);
}

// The working days from `from` to `to`, both included; bad_argument when
// `from` is after `to`.
result<int> workdays_between(sys_days from, sys_days to, const holiday_overlay& overlay);
result<int> workdays_between(sys_days from, sys_days to);

// The n-th working day after `day` (n > 0) or before it (n < 0); `day` itself
// for n = 0.
result<sys_days> add_workdays(sys_days day, int n, const holiday_overlay& overlay);
result<sys_days> add_workdays(sys_days day, int n);

// Whether a civil year's arrangement is announced: built in (2004–2026), or
// named by a line of the overlay; no_workday_data outside 1995–2200.
result<bool> is_announced(int year, const holiday_overlay& overlay);
result<bool> is_announced(int year);

// The arranged days (days off and make-up workdays) of a civil year, by
// date, as far as the year is known.
struct year_arrangement {
    int year;
    bool announced;
    std::vector<day_status> days;
};

result<year_arrangement> arrangement_of(int year, const holiday_overlay& overlay);
result<year_arrangement> arrangement_of(int year);

}  // namespace tavrel
