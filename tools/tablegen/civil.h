// Civil-day helpers for the table generator: integer day counts since
// 1970-01-01 in the proleptic Gregorian calendar, and moments in UTC+8.
#pragma once
#include <chrono>
#include <cstdint>

#include "CivilCalendar.h"

namespace tablegen {

struct CivilDate {
    int year;
    int month;  // [1:12]
    int day;    // [1:31]
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back, by
// std::chrono's civil calendar (the generator's years are all Gregorian).
inline int64_t daysFromCivil(int y, int m, int d) {
    using namespace std::chrono;
    return sys_days(year(y) / month(unsigned(m)) / day(unsigned(d))).time_since_epoch().count();
}

inline CivilDate civilFromDays(int64_t z) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days(days(z))};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

// A moment in UTC+8, as whole minutes since 1970-01-01 00:00 of that zone.
struct BeijingMinute {
    int64_t minutes;
    int64_t day() const { return minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440); }
    int hour() const { return int((minutes - day() * 1440) / 60); }
    int minute() const { return int((minutes - day() * 1440) % 60); }
};

}  // namespace tablegen
