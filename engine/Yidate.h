// The calendar engine: Gregorian dates, solar terms and Chinese lunar dates.
//
// CYiDate keeps no state. For the Gregorian years 1900–2050 it answers from
// two packed tables; for every other signed 16-bit year it computes, from a
// closed solar-term formula, a new-moon series and a leap-month table. All
// moments are civil time of UTC+8.
//
// Every operation is total over the whole range of each argument: input
// outside an operation's contract gives some defined value, never undefined
// behaviour.
//
// Texts are GB2312 byte strings, two bytes per character.
#pragma once

#include <cstdint>

struct DateRec {
    std::int16_t Year;
    std::int16_t Month;
    std::int16_t Day;
    std::int16_t Hour;    // [0:23]
    std::int16_t Minute;  // [0:59]
};

// Name tables. A cycle index i (0..59, 1 = 甲子, 0 = 癸亥) names stem
// StemNames[i % 10] and branch BranchNames[i % 12].
extern const char StemNames[10][3];     // 癸 甲 乙 丙 丁 戊 己 庚 辛 壬
extern const char BranchNames[12][3];   // 亥 子 丑 寅 卯 辰 巳 午 未 申 酉 戌
extern const char ZodiacNames[12][3];   // 猪 鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗, aligned with BranchNames
extern const char WeekdayNames[7][3];   // 一 … 六 日, Monday first
extern const char NumeralNames[10][3];  // ○ 一 … 九
// The 24 term names from 小寒, five bytes each (two characters and a space):
// term t (1..24) starts at byte 5t − 5. Month m's terms are 2m − 1 and 2m.
extern const char SolarTermNames[121];

class CYiDate {
public:
    // The nearest integer, an exact half going to the lower one (2.5 → 2,
    // −2.5 → −3). Saturates at the int32 range; NaN gives 0.
    std::int32_t RoundToNearest(double x) const;

    CYiDate();
    virtual ~CYiDate();

    // The cycle index of a stem–branch pair of equal parity.
    std::int16_t CycleIndex(std::int16_t stem, std::int16_t branch) const;

    // The numeral of a lunar month or day 1..30 (一 … 十, 十一 … 十九, 二十,
    // 廿一 … 廿九, 三十), written into one static buffer shared by all callers;
    // any other n leaves the buffer's previous text. Copy it before the next call.
    const char* ChineseNumber(std::int16_t n) const;

    // The first (or second) solar term of a Gregorian month by formula.
    void CalcSolarTerm(std::int16_t year, std::int16_t month, bool first, DateRec* term) const;

    // The first (or second) solar term of a Gregorian month: Year and Month
    // as asked, Day, Hour and Minute of the term. 1900–2050 from the table.
    void GetSolarTerm(std::int16_t year, std::int16_t month, bool first, DateRec* term) const;

    // The lunar date of a Gregorian date; true when its month is a leap month.
    // Hour and Minute are copied. 1900–2050 from the table, other years by
    // computation. Early in the years from 6592 on the new-moon scan starts
    // after the date; those dates get lunar day 99, their month counted from
    // 99 days before.
    bool SolarToLunar(const DateRec* solar, DateRec* lunar) const;

    // The leap month (1..12) of a lunar year of −849 … 2102, or 0.
    std::int16_t LeapMonthOf(std::int16_t year) const;

    // The lunar day (1..30) of a date by the new-moon series, or −1 when no
    // new moon of the scan lies 0 to 29 days before it (early in years from
    // 6592 on).
    double CalcLunarDay(std::int16_t year, std::int16_t month, std::int16_t day) const;

    // Running day number, continuous across 1582 (15 Oct 1582 = 577736,
    // 1 Jan 2000 = 730120): Julian calendar before the switch, Gregorian after.
    std::int32_t DayNumber(std::int16_t year, std::int16_t month, std::int16_t day) const;

    // Day of the year, counting only days that exist (1582 has 355).
    std::int32_t DayOfYear(std::int16_t year, std::int16_t month, std::int16_t day) const;

    // 1 Gregorian, 0 Julian, −1 one of the dropped days 5–14 October 1582.
    std::int32_t CalendarKind(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t mode) const;

    // Month × 100 + day of the n-th day of the year.
    std::int32_t DayOfYearToDate(std::int16_t year, std::int32_t n) const;

    // Fractional day of the year of solar term n, counted from the previous
    // winter solstice (n = 0).
    double SolarTermDayOfYear(std::int16_t year, std::int16_t n, std::int16_t correction) const;

    // The lunar month of a date by computation, negative for a leap month.
    std::int32_t CalcLunarMonth(std::int16_t year, std::int16_t month, std::int16_t day) const;
};
