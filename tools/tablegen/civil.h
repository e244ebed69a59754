// Civil-day helpers for the table generator: integer day counts since
// 1970-01-01 in the proleptic Gregorian calendar, and moments in UTC+8.
#pragma once
#include <cstdint>

#include "CivilCalendar.h"

namespace tablegen {

struct CivilDate {
    int year;
    int month;  // [1:12]
    int day;    // [1:31]
};

// Days since 1970-01-01 of a proleptic Gregorian date.
constexpr int64_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;                                // [0, 399]
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // [0, 365]
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;       // [0, 146096]
    return era * 146097 + doe - 719468;
}

constexpr CivilDate civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;                                    // [0, 146096]
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);             // [0, 365]
    const int64_t mp = (5 * doy + 2) / 153;                                  // [0, 11]
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (m <= 2)), m, d};
}

// A moment in UTC+8, as whole minutes since 1970-01-01 00:00 of that zone.
struct BeijingMinute {
    int64_t minutes;
    int64_t day() const { return minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440); }
    int hour() const { return int((minutes - day() * 1440) / 60); }
    int minute() const { return int((minutes - day() * 1440) % 60); }
};

}  // namespace tablegen
