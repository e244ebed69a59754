// Days off and working days by country, and working-day arithmetic over
// them. Every function without a country answers for mainland China.
//
// Mainland China (cn): days off and make-up workdays (休 and 班). Three
// sources decide a day, the later over the earlier:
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
//      for 2004–2027), and the arrangement files a person hands in, which
//      apply day by day over everything else.
// Working days are known from 1 May 1995, when the five-day week began
// (before it Saturday was worked, from 1994 every other one), to 31 December
// 2200, the last day of the calendar's tables.
//
// Japan (jp) and South Korea (kr): the days off their laws give, in each
// version from the day it took force (the rules and their dates are stated in
// the library's JapanHolidays.h and KoreaHolidays.h),
// with substitute days (振替休日, 대체공휴일) and, for Korea, the election
// days and declared temporary holidays as data. Known from the first law
// (Japan 1948-07-20, Korea 1949-06-04) to 2200-12-31. Saturday counts as
// worked until public offices closed on every Saturday (Japan 1992-05-01,
// Korea 2005-07-01); the half days and the phases before are not told apart.
//
// Other days are no_workday_data. The functions allocate nothing, except
// arrangement_of and the overlay.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "date.h"
#include "language.h"

namespace tavrel {

// Whose working days.
enum class country : std::uint8_t {
    cn,  // mainland China
    jp,  // Japan
    kr,  // South Korea
};
constexpr int kCountryCount = 3;

// "cn", "jp", "kr".
std::string_view key(country c);
// A key as key() writes it, in either case.
std::optional<country> country_from_key(std::string_view key);

// The first and last day whose working status is known.
constexpr sys_days first_workday_day() { return sys_days(std::chrono::days(9251)); }   // 1995-05-01
constexpr sys_days last_workday_day() { return sys_days(std::chrono::days(84370)); }  // 2200-12-31
constexpr int first_workday_year = 1995, last_workday_year = 2200;

constexpr sys_days first_workday_day(country c) {
    return sys_days(std::chrono::days(c == country::jp   ? -7835    // 1948-07-20
                                      : c == country::kr ? -7516    // 1949-06-04
                                                         : 9251));  // 1995-05-01
}
constexpr sys_days last_workday_day(country) { return last_workday_day(); }
constexpr int first_workday_year_of(country c) { return c == country::jp ? 1948 : c == country::kr ? 1949 : 1995; }

// "working days in Japan are known from 1948-07-20 to 2200-12-31": the
// reason for no_workday_data.
std::string_view workday_span(country c);
// The reason for an error of the working-day functions of a country: its
// span for no_workday_data, else describe(e).
std::string_view describe(errc e, country c);

namespace detail {
struct WorkdayMap;
// A bit a day from `first` on, set for a working day.
struct WorkdayBits {
    std::int32_t first;  // days from 1970-01-01
    std::int32_t last;
    const std::uint64_t* bits;
};
// The built-in answer of a country, made on first use.
const WorkdayBits& builtin_workday_bits(country c);
// Mainland China's, as one load after the first call: the common question.
const std::uint64_t* builtin_workday_bits();
// The text of a name, kept for the life of the program.
std::string_view keptName(std::string_view text);
}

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

// Mainland China's holidays. A day off in Japan or Korea is `special` here,
// and its status names it.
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
    holiday which;          // China: the holiday a day off belongs to or a make-up day makes up
    std::string_view name;  // its name (春节, 春分の日, 추석, or a special day's own) in the country's
                            // language, good for the life of the program; empty for none
    bool statutory;         // a day off the law or regulation in force that day names
    bool announced;         // China: the year's arrangement is announced (built in, or in a file).
                            // Japan: the Observatory has announced the year's equinoxes, so 春分の日
                            // and 秋分の日 are not provisional. Korea: the year's election days and
                            // temporary holidays are known. Or a file names the year.
    country where = country::cn;
    std::string_view key;   // an ASCII key of the holiday ("spring_festival", "vernal_equinox_day",
                            // "chuseok", "substitute_holiday", "special"); empty for none
    bool substitute = false;  // a weekday off in place of a holiday on a weekend: China's 补假 in a year
                              // not announced, Japan's 振替休日, Korea's 대체공휴일

    // A day the year's arrangement lists: a day off or a make-up workday (休
    // or 班), as calendars mark them; not an ordinary weekday or weekend.
    bool arranged() const { return reason == day_reason::holiday || reason == day_reason::make_up; }
    // The answer may change once the year is announced: any day of a
    // Chinese or Korean year not announced, and Japan's equinox days of a
    // year the Observatory has not announced (its other holidays are fixed
    // by the law).
    bool provisional() const {
        return !announced && (where != country::jp || key == "vernal_equinox_day" || key == "autumnal_equinox_day");
    }
    // A weekday off in place of a holiday that fell on a weekend: China's
    // 补假 in a year whose arrangement is not announced, Japan's 振替休日,
    // Korea's 대체공휴일.
    bool in_lieu() const { return reason == day_reason::holiday && substitute; }
};

// The malformed line of an arrangement file.
struct overlay_error {
    int line;            // [1:]
    std::string reason;  // such as "not a date: 2027-02-30"
};

// No more bad lines of one text than this are told.
constexpr int max_overlay_errors = 20;

// The malformed lines of an arrangement file, by line.
struct overlay_errors {
    std::vector<overlay_error> lines;  // at most max_overlay_errors
    int more = 0;                      // bad lines after those, not told
    explicit operator bool() const { return !lines.empty(); }
    // The first.
    const overlay_error& operator*() const { return lines.front(); }
    const overlay_error* operator->() const { return &lines.front(); }
};

// "line 2: not a date …; line 5: …; and 3 more bad lines": every bad line
// at once, as Python and JavaScript raise it.
std::string describe(const overlay_errors& e);

// A person's arrangements, parsed from the text of arrangement files: lines
// "YYYY-MM-DD off NAME" or "YYYY-MM-DD work NAME", with # comments and blank
// lines. A file is mainland China's unless a line "country: jp" (or kr, or
// cn) before its first date names another. A NAME of 元旦, 春节, 清明, 劳动节,
// 端午, 中秋 or 国庆 (with or without 节) is that holiday in China; any other
// is a special day of that name. Each day applies over the built-in answer,
// later text over earlier. A line "announced: YYYY" (as tavrel holidays
// --from-notice writes one) says the file holds that year's arrangement: the
// year counts as announced, and in China the regulation's 补假 days of that
// year are worked again unless a line keeps them off. Without it a year
// keeps the built-in answer's standing, and its 补假.
class holiday_overlay {
public:
    holiday_overlay();
    ~holiday_overlay();
    holiday_overlay(const holiday_overlay&);
    holiday_overlay& operator=(const holiday_overlay&);
    holiday_overlay(holiday_overlay&&) noexcept;
    holiday_overlay& operator=(holiday_overlay&&) noexcept;

    // Adds the lines of one file. A malformed line adds nothing of the text;
    // every one is named with its line and reason, up to max_overlay_errors.
    overlay_errors add(std::string_view text);

    bool empty() const;
    bool empty(country c) const { return days_[int(c)].empty() && announced_[int(c)].empty(); }

    // Internal: the map the arithmetic reads.
    const detail::WorkdayMap& map(country c = country::cn) const;
    // Internal: the name a line gave a day, if any.
    std::string_view name_of(sys_days day, country c = country::cn) const;
    // Internal: the bit of every day, as the arrangements have it.
    const std::uint64_t* workday_bits() const { return bits_[0] ? bits_[0] : detail::builtin_workday_bits(); }
    const std::uint64_t* workday_bits(country c) const {
        return bits_[int(c)] ? bits_[int(c)] : detail::builtin_workday_bits(c).bits;
    }

private:
    struct Day {
        bool work;
        holiday which;
        std::string_view name;  // kept for the life of the program
    };
    void rebuild(country c);

    std::map<std::int32_t, Day> days_[kCountryCount];  // days from 1970-01-01
    std::set<int> announced_[kCountryCount];           // the years "announced:" names
    std::shared_ptr<const detail::WorkdayMap> map_[kCountryCount];  // null while a country has no line
    const std::uint64_t* bits_[kCountryCount] = {};                 // map_'s bits
};

// The working status of a day.
result<day_status> status_of(sys_days day, country c, const holiday_overlay& overlay);
result<day_status> status_of(sys_days day, country c);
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
inline result<bool> is_workday(sys_days day, country c, const holiday_overlay& overlay) {
    const auto i = (day - first_workday_day(c)).count();
    if (i < 0 || day > last_workday_day(c)) return errc::no_workday_data;
    return bool((overlay.workday_bits(c)[i >> 6] >> (i & 63)) & 1);
}
inline result<bool> is_workday(sys_days day, country c) {
    const detail::WorkdayBits& b = detail::builtin_workday_bits(c);
    const std::int64_t i = std::int64_t(day.time_since_epoch().count()) - b.first;
    if (i < 0 || day.time_since_epoch().count() > b.last) return errc::no_workday_data;
    return bool((b.bits[i >> 6] >> (i & 63)) & 1);
}

// The working days from `from` to `to`, both included; bad_argument when
// `from` is after `to`.
result<int> workdays_between(sys_days from, sys_days to, country c, const holiday_overlay& overlay);
result<int> workdays_between(sys_days from, sys_days to, country c);
result<int> workdays_between(sys_days from, sys_days to, const holiday_overlay& overlay);
result<int> workdays_between(sys_days from, sys_days to);

// The n-th working day after `day` (n > 0) or before it (n < 0); `day` itself
// for n = 0.
result<sys_days> add_workdays(sys_days day, int n, country c, const holiday_overlay& overlay);
result<sys_days> add_workdays(sys_days day, int n, country c);
result<sys_days> add_workdays(sys_days day, int n, const holiday_overlay& overlay);
result<sys_days> add_workdays(sys_days day, int n);

// Whether a civil year is announced (see day_status::announced): China's
// arrangement built in (2004–2027); Japan's equinoxes through 2027; Korea's
// declared days 2018–2027; or a year an "announced:" line of the overlay names.
// no_workday_data outside the years known.
result<bool> is_announced(int year, country c, const holiday_overlay& overlay);
result<bool> is_announced(int year, country c);
result<bool> is_announced(int year, const holiday_overlay& overlay);
result<bool> is_announced(int year);

// A year whose answers may change, as the faces say it in the country's own
// words: "2028年放假安排尚未公布" for a year after the notices built in,
// "2000年放假安排未收录" for one before them (China, in Traditional
// characters with zh_hant), "2028年の春分の日・秋分の日は未発表、計算による"
// (Japan), "2030년 임시공휴일 미정, 선거일은 공직선거법에 따른 계산" or, before
// the data, "1990년 선거일·임시공휴일 자료 없음" (Korea).
std::string unannounced_note(int year, country c = country::cn, language lang = language::zh_hans);
// A provisional day's note: its year's, and for China "，按法定节假日" (the
// day is the regulation's); empty for a day whose answer stands.
std::string provisional_note(const day_status& s, language lang = language::zh_hans);
// No year from the first known to `year` is announced: its arrangement is not
// in the data, rather than not announced yet.
bool before_the_data(int year, country c = country::cn);

// The arranged days of a civil year, by date, as far as the year is known:
// China's days off and make-up workdays; Japan's and Korea's days off.
struct year_arrangement {
    int year;
    bool announced;
    std::vector<day_status> days;
    country where = country::cn;
};

result<year_arrangement> arrangement_of(int year, country c, const holiday_overlay& overlay);
result<year_arrangement> arrangement_of(int year, country c);
result<year_arrangement> arrangement_of(int year, const holiday_overlay& overlay);
result<year_arrangement> arrangement_of(int year);

}  // namespace tavrel
