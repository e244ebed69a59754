// The engine's name tables and its small helpers.
#include "Yidate.h"

#include <cmath>
#include <cstring>
#include <limits>

// GB2312 bytes, one character and its NUL per entry.
const char StemNames[10][3] = {"\xb9\xef", "\xbc\xd7", "\xd2\xd2", "\xb1\xfb", "\xb6\xa1",
                               "\xce\xec", "\xbc\xba", "\xb8\xfd", "\xd0\xc1", "\xc8\xc9"};
const char BranchNames[12][3] = {"\xba\xa5", "\xd7\xd3", "\xb3\xf3", "\xd2\xfa", "\xc3\xae", "\xb3\xbd",
                                 "\xcb\xc8", "\xce\xe7", "\xce\xb4", "\xc9\xea", "\xd3\xcf", "\xd0\xe7"};
const char ZodiacNames[12][3] = {"\xd6\xed", "\xca\xf3", "\xc5\xa3", "\xbb\xa2", "\xcd\xc3", "\xc1\xfa",
                                 "\xc9\xdf", "\xc2\xed", "\xd1\xf2", "\xba\xef", "\xbc\xa6", "\xb9\xb7"};
const char WeekdayNames[7][3] = {"\xd2\xbb", "\xb6\xfe", "\xc8\xfd", "\xcb\xc4", "\xce\xe5", "\xc1\xf9", "\xc8\xd5"};
const char NumeralNames[10][3] = {"\xa1\xf0", "\xd2\xbb", "\xb6\xfe", "\xc8\xfd", "\xcb\xc4",
                                  "\xce\xe5", "\xc1\xf9", "\xc6\xdf", "\xb0\xcb", "\xbe\xc5"};
const char SolarTermNames[121] =
    "\xd0\xa1\xba\xae \xb4\xf3\xba\xae \xc1\xa2\xb4\xba \xd3\xea\xcb\xae "   // 小寒 大寒 立春 雨水
    "\xbe\xaa\xd5\xdd \xb4\xba\xb7\xd6 \xc7\xe5\xc3\xf7 \xb9\xc8\xd3\xea "   // 惊蛰 春分 清明 谷雨
    "\xc1\xa2\xcf\xc4 \xd0\xa1\xc2\xfa \xc3\xa2\xd6\xd6 \xcf\xc4\xd6\xc1 "   // 立夏 小满 芒种 夏至
    "\xd0\xa1\xca\xee \xb4\xf3\xca\xee \xc1\xa2\xc7\xef \xb4\xa6\xca\xee "   // 小暑 大暑 立秋 处暑
    "\xb0\xd7\xc2\xb6 \xc7\xef\xb7\xd6 \xba\xae\xc2\xb6 \xcb\xaa\xbd\xb5 "   // 白露 秋分 寒露 霜降
    "\xc1\xa2\xb6\xac \xd0\xa1\xd1\xa9 \xb4\xf3\xd1\xa9 \xb6\xac\xd6\xc1 ";  // 立冬 小雪 大雪 冬至

namespace {
const char kTen[] = "\xca\xae";              // 十
const char kTwenty[] = "\xb6\xfe\xca\xae";   // 二十
const char kThirty[] = "\xc8\xfd\xca\xae";   // 三十
const char kTwentyPrefix[] = "\xd8\xa5";     // 廿

// The one result buffer of ChineseNumber: two characters and the NUL.
char numberText[5];

// Writes one or two two-byte characters and the terminating NUL.
void writeNumber(const char* first, const char* second = nullptr) {
    std::memcpy(numberText, first, 2);
    if (second) std::memcpy(numberText + 2, second, 2);
    numberText[second ? 4 : 2] = '\0';
}

std::int32_t saturatingInt32(double v) {
    if (!(v == v)) return 0;
    if (v <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (v >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(v);
}
}  // namespace

CYiDate::CYiDate() = default;
CYiDate::~CYiDate() = default;

std::int32_t CYiDate::RoundToNearest(double x) const {
    const std::int32_t c = saturatingInt32(std::ceil(x));
    const std::int32_t f = saturatingInt32(std::floor(x));
    return double(c) - x >= x - double(f) ? f : c;
}

std::int16_t CYiDate::CycleIndex(std::int16_t stem, std::int16_t branch) const {
    // Stem and branch advance together; their difference (mod 12, halved)
    // counts the tens of the cycle.
    std::int16_t d = std::int16_t(stem - branch);
    if (d < 0) d = std::int16_t(d + 12);
    return std::int16_t(stem + 10 * (d / 2));
}

const char* CYiDate::ChineseNumber(std::int16_t n) const {
    if (n >= 1 && n <= 9)
        writeNumber(NumeralNames[n]);
    else if (n == 10)
        writeNumber(kTen);
    else if (n >= 11 && n <= 19)
        writeNumber(kTen, NumeralNames[n % 10]);
    else if (n == 20)
        writeNumber(kTwenty, kTwenty + 2);
    else if (n >= 21 && n <= 29)
        writeNumber(kTwentyPrefix, NumeralNames[n % 10]);
    else if (n == 30)
        writeNumber(kThirty, kThirty + 2);
    return numberText;
}
