// Solar terms of 1900–2050 from the packed table.
#include <gtest/gtest.h>

#include <cstdint>

#include "TestSupport.h"
#include "tables/Tables.h"

namespace {

// One expected moment: year, month and first choose the term, with first true for the earlier of
// the month's two, and the rest is what the lookup must return.
struct TermCase {
    int year, month;
    bool first;
    int day, hour, minute;
};

TEST(SolarTermTable, TellingWords) {
    const struct {
        int year, month;
        std::uint32_t word;
    } rows[] = {{1900, 1, 0x86741046}, {1900, 2, 0x0553D1A4}, {2000, 3, 0x8DF4ADC5},
                {2008, 2, 0xC9D30664}, {2050, 12, 0x9C16A8C7}};
    // The table holds one word per month, counted from January 1900. February 2008 is at 108 × 12
    // + 1 = 1297, and December 2050 at 150 × 12 + 11 = 1811.
    for (const auto& r : rows) EXPECT_EQ(SolarTermTable[(r.year - 1900) * 12 + r.month - 1], r.word) << r.year;
}

TEST(GetSolarTerm, ReadsDayHourAndMinuteOfEitherTerm) {
    const TermCase cases[] = {
        {2000, 3, false, 20, 15, 35}, {2000, 3, true, 5, 14, 43},   // 春分, 惊蛰
        {1900, 1, true, 6, 2, 4},     {1900, 1, false, 20, 19, 33}, // first moment of the table
        {2050, 12, false, 22, 0, 39}, {2050, 12, true, 7, 6, 42},   // last moment, hour 0
        {2008, 1, true, 6, 7, 25},    {2008, 1, false, 21, 0, 44},
        {2008, 2, true, 4, 19, 1},    {1900, 2, true, 4, 13, 52},   // published minutes kept
    };
    CYiDate e;
    for (const auto& c : cases) {
        // No expected value equals these fillers, so a field that the call leaves unwritten fails
        // its check.
        DateRec t{-1, -1, -1, 77, 77};
        e.GetSolarTerm(std::int16_t(c.year), std::int16_t(c.month), c.first, &t);
        EXPECT_EQ(t.Year, c.year);
        EXPECT_EQ(t.Month, c.month);
        EXPECT_EQ(t.Day, c.day) << c.year << "-" << c.month << (c.first ? " first" : " second");
        EXPECT_EQ(t.Hour, c.hour) << c.year << "-" << c.month;
        EXPECT_EQ(t.Minute, c.minute) << c.year << "-" << c.month;
    }
}

TEST(GetSolarTerm, YearsOutsideTheTableAreComputed) {
    CYiDate e;
    // These are the nearest years on either side of the table, where the lookup must give the same
    // day, hour and minute as the direct calculation.
    for (int year : {1899, 2051}) {
        for (bool first : {true, false}) {
            DateRec viaLookup{}, computed{};
            e.GetSolarTerm(std::int16_t(year), 6, first, &viaLookup);
            e.CalcSolarTerm(std::int16_t(year), 6, first, &computed);
            EXPECT_EQ(viaLookup.Day, computed.Day);
            EXPECT_EQ(viaLookup.Hour, computed.Hour);
            EXPECT_EQ(viaLookup.Minute, computed.Minute);
        }
    }
}

// Every term of the table: first terms on day 3–9, second terms on 18–24,
// 立春 on 3–5 February, valid hours and minutes, and every term later than
// the one before it.
TEST(SolarTermTable, WholeRangeIsOrderedAndInPlace) {
    CYiDate e;
    // Lower than any moment computed below, so the first term passes the order check.
    long long previous = -1;
    for (int y = 1900; y <= 2050; ++y) {
        for (int m = 1; m <= 12; ++m) {
            // The earlier term must come first, because each moment is compared with the one
            // before it.
            for (bool first : {true, false}) {
                DateRec t{};
                e.GetSolarTerm(std::int16_t(y), std::int16_t(m), first, &t);
                if (first) {
                    EXPECT_TRUE(t.Day >= 3 && t.Day <= 9) << y << "-" << m;
                } else {
                    EXPECT_TRUE(t.Day >= 18 && t.Day <= 24) << y << "-" << m;
                }
                if (m == 2 && first) {
                    EXPECT_TRUE(t.Day >= 3 && t.Day <= 5) << y;
                }
                // Fatal, since an hour or minute out of range would make the moment below
                // meaningless.
                ASSERT_TRUE(t.Hour >= 0 && t.Hour <= 23 && t.Minute >= 0 && t.Minute <= 59) << y << "-" << m;
                // A sort key, not a count of elapsed minutes. Each month is given 32 days, more
                // than any day number, so a later date always gets a larger key. Months run on
                // across the year's end: December 1900 is 1900 × 12 + 12 = 22812 and January 1901
                // is 22813. The first term, 6 January 1900 at 02:04, gives (22801 × 32 + 6) × 1440
                // + 124 = 1050678844.
                const long long moment = ((y * 12LL + m) * 32 + t.Day) * 1440 + t.Hour * 60 + t.Minute;
                EXPECT_GT(moment, previous) << y << "-" << m;
                previous = moment;
            }
        }
    }
}

}  // namespace
