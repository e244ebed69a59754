// Days and civil dates as the calendar reckons them.
//
// A day is a std::chrono::sys_days: a count of days from 1970-01-01, one
// scale for every era. A civil date names a day in the calendar in force:
// the Julian calendar up to 4 October 1582, the Gregorian from 15 October
// 1582 (5–14 October 1582 never happened). Years are astronomical: year 0 is
// 1 BC, year −1 is 2 BC. Every year from −32768 to 32767 is served.
#pragma once

#include <cassert>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tavrel {

// Days as std::chrono counts them. tavrel::sys_days is std::chrono::sys_days,
// so both `using namespace` lines may stand together.
using std::chrono::sys_days;

constexpr int kFirstYear = -32768;
constexpr int kLastYear = 32767;

// Why an answer could not be given.
enum class errc : std::uint8_t {
    ok = 0,
    bad_month,      // a month outside 1–12
    bad_day,        // a day that the month does not have (30 February, lunar day 0 or 31)
    dropped_day,    // 5–14 October 1582, dropped by the Gregorian reform
    out_of_range,   // a year outside −32768 … 32767
    no_leap_month,  // the lunar year has no leap month of that number
    short_month,    // day 30 of a lunar month of 29 days
    not_found,      // a lunar date that the reckoning of that era never gives
    bad_argument,   // an argument the function does not take: term 25, hour 24, minute 60
    no_workday_data,  // a day or year outside the working days known, 1995-05-01 to 2200-12-31
    not_served,     // a day before the calendar's records begin (the Japanese: 7 February 593, Julian)
    reversed_span,  // a span whose first day is after its last
};

// A short English reason, such as "no such leap month in that year".
std::string_view describe(errc e);

// Thrown by result<T>::value() when there is no value.
class bad_result_access : public std::exception {
public:
    explicit bad_result_access(errc e) : error_(e) {}
    errc error() const noexcept { return error_; }
    const char* what() const noexcept override;

private:
    errc error_;
};

// A value or the reason there is none, in the manner of std::expected:
// check has_value() (or the bool) before `*` and `->`, which assert; value()
// throws bad_result_access instead.
template <class T>
class [[nodiscard]] result {
public:
    constexpr result(const T& value) : value_(value), error_(errc::ok) {}
    constexpr result(T&& value) : value_(std::move(value)), error_(errc::ok) {}
    // A value made in place, for one too large to copy lightly.
    template <class... Args>
    constexpr explicit result(std::in_place_t, Args&&... args) : value_(std::in_place, std::forward<Args>(args)...), error_(errc::ok) {}
    // An error; errc::ok is not one.
    constexpr result(errc error) : error_(error == errc::ok ? errc::bad_argument : error) {}

    constexpr bool has_value() const noexcept { return error_ == errc::ok; }
    constexpr explicit operator bool() const noexcept { return has_value(); }
    // The reason there is no value; errc::ok when there is one.
    constexpr errc error() const noexcept { return error_; }

    constexpr const T& value() const& { return check(), *value_; }
    constexpr T value() && { return check(), std::move(*value_); }
    template <class U>
    constexpr T value_or(U&& fallback) const& {
        return has_value() ? *value_ : static_cast<T>(std::forward<U>(fallback));
    }

    // A temporary result hands its value over, so that `for (auto& x : *f())`
    // loops over a living value.
    constexpr const T& operator*() const& { return assert(has_value()), *value_; }
    constexpr T& operator*() & { return assert(has_value()), *value_; }
    constexpr T operator*() && { return assert(has_value()), std::move(*value_); }
    constexpr const T* operator->() const { return assert(has_value()), &*value_; }

private:
    constexpr void check() const {
        if (!has_value()) throw bad_result_access(error_);
    }
    std::optional<T> value_;
    errc error_;
};

struct civil_date {
    int year;   // astronomical
    int month;  // [1:12]
    int day;    // [1:31]
    friend constexpr bool operator==(const civil_date&, const civil_date&) = default;
};

// The day a civil date names; bad_month, bad_day, dropped_day or out_of_range
// for a date that does not exist.
result<sys_days> to_days(civil_date date);

// The civil date of a day; out_of_range outside the served years.
result<civil_date> to_civil(sys_days day);

// ISO 8601 with astronomical years of at least four digits: "2024-02-10",
// "0000-03-01", "-0849-01-21".
std::string to_string(const civil_date& date);

// Days in a month of the civil calendar (October 1582 has 21); 0 for a month
// outside 1–12.
int days_in_month(int year, int month);

// The first and last day served: 1 January −32768 (Julian) and 31 December
// 32767.
constexpr sys_days first_day() { return sys_days(std::chrono::days(-12688042)); }
constexpr sys_days last_day() { return sys_days(std::chrono::days(11248737)); }

// Minutes counted in 64 bits everywhere: std::chrono::minutes may hold only
// 32 (in WebAssembly), which reach no further than 4,082 years from 1970.
using minutes64 = std::chrono::duration<std::int64_t, std::ratio<60>>;

// The calendar's civil clock: UTC+8, on which its days, terms and pillars
// are reckoned, whatever zone the computer keeps. Like std::chrono's
// local_t, utc8_clock names a scale and cannot be read; a reading of the
// system clock (UTC) becomes a moment on it through to_utc8, once, so that
// a clock reading in another zone cannot pass for one.
struct utc8_clock {};
template <class Duration>
using utc8_time = std::chrono::time_point<utc8_clock, Duration>;
using utc8_minutes = utc8_time<minutes64>;

template <class Duration>
constexpr utc8_time<Duration> to_utc8(std::chrono::sys_time<Duration> t) {
    return utc8_time<Duration>(t.time_since_epoch() + std::chrono::hours(8));
}


}  // namespace tavrel
