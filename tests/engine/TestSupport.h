// Small helpers shared by the engine tests.
#pragma once

#include <iconv.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "Yidate.h"

namespace testsupport {

// GB2312 bytes to UTF-8 through the system's iconv.
inline std::string gbToUtf8(const std::string& gb) {
    iconv_t cd = iconv_open("UTF-8", "GB2312");
    if (cd == iconv_t(-1)) throw std::runtime_error("no GB2312 converter");
    std::string in = gb, out(gb.size() * 3 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t srcLeft = in.size(), dstLeft = out.size();
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == size_t(-1)) throw std::runtime_error("not GB2312: " + gb);
    out.resize(out.size() - dstLeft);
    return out;
}

inline bool gregorianLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

inline int gregorianMonthLength(int y, int m) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && gregorianLeap(y) ? 29 : lengths[m - 1];
}

// Calls f(year, month, day) for every Gregorian day from `fromYear` to `toYear`.
inline void forEachDay(int fromYear, int toYear, const std::function<void(int, int, int)>& f) {
    for (int y = fromYear; y <= toYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= gregorianMonthLength(y, m); ++d) f(y, m, d);
}

// Calls f(year, month, day) for every day that exists in the engine's
// calendar: Julian up to 4 October 1582, Gregorian from 15 October 1582.
inline void forEachExistingDay(int fromYear, int toYear, const std::function<void(int, int, int)>& f) {
    for (int y = fromYear; y <= toYear; ++y)
        for (int m = 1; m <= 12; ++m) {
            const int length = m == 2 && y <= 1582 ? (y % 4 == 0 ? 29 : 28) : gregorianMonthLength(y, m);
            for (int d = 1; d <= length; ++d)
                if (!(y == 1582 && m == 10 && d >= 5 && d <= 14)) f(y, m, d);
        }
}

struct Lunar {
    int year, month, day;
    bool leap;
    bool operator==(const Lunar&) const = default;
};

inline Lunar toLunar(int y, int m, int d) {
    CYiDate e;
    const DateRec in{std::int16_t(y), std::int16_t(m), std::int16_t(d), 0, 0};
    DateRec out{};
    const bool leap = e.SolarToLunar(&in, &out);
    return {out.Year, out.Month, out.Day, leap};
}

}  // namespace testsupport

#include <ostream>
namespace testsupport {
inline std::ostream& operator<<(std::ostream& os, const Lunar& l) {
    return os << l.year << (l.leap ? " leap " : " ") << l.month << " day " << l.day;
}
}  // namespace testsupport
