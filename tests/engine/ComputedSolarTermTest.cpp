// Solar terms by formula, for the years outside the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Yidate.h"

namespace {

TEST(SolarTermDayOfYear, FractionalDayOfTheYear) {
    CYiDate e;
    EXPECT_NEAR(e.SolarTermDayOfYear(2000, 6, 1), 80.6458, 5e-5);   // 春分 2000
    EXPECT_NEAR(e.SolarTermDayOfYear(2000, 0, 1), -8.3495, 5e-5);   // 冬至 1999
}

TEST(CalcSolarTerm, TermsOfTheMonthAsked) {
    const struct {
        int year, month;
        bool first;
        int day, hour, minute;
    } cases[] = {
        {1899, 12, true, 7, 15, 9},   {1899, 12, false, 22, 9, 3},  {2051, 1, true, 5, 18, 6},
        {2051, 1, false, 20, 11, 23}, {2000, 3, true, 5, 14, 35},   {2000, 3, false, 20, 15, 29},
        {1000, 1, true, 30, 3, 50},   {1000, 1, false, 15, 7, 48},  // 立春 slides into January
        {-2000, 3, true, 23, 10, 5},  {-2000, 3, false, 7, 21, 32}, // 雨水 slides into March
        {2051, 8, true, 7, -1, -1},   {2051, 8, false, 23, -1, -1}, // term 15 is a first term
    };
    CYiDate e;
    for (const auto& c : cases) {
        DateRec t{0, 0, 0, -9, -9};
        e.CalcSolarTerm(std::int16_t(c.year), std::int16_t(c.month), c.first, &t);
        const auto where = ::testing::Message() << c.year << "-" << c.month << (c.first ? " first" : " second");
        EXPECT_EQ(t.Year, c.year) << where;
        EXPECT_EQ(t.Month, c.month) << where;
        EXPECT_EQ(t.Day, c.day) << where;
        if (c.hour >= 0) {
            EXPECT_EQ(t.Hour, c.hour) << where;
            EXPECT_EQ(t.Minute, c.minute) << where;
        }
    }
}

TEST(CalcSolarTerm, FarYearsKeepTheDaysTheFormulaGives) {
    CYiDate e;
    DateRec t{};
    e.CalcSolarTerm(-32768, 12, false, &t);
    EXPECT_EQ(t.Day, 16);  // day 47, brought back by December's length
}

// Over the table's years the formula stays within an hour of the ephemeris.
TEST(CalcSolarTerm, AgreesWithTheTableToWithinAnHour) {
    CYiDate e;
    int worst = 0;
    for (int y = 1900; y <= 2050; ++y)
        for (int m = 1; m <= 12; ++m)
            for (bool first : {true, false}) {
                DateRec table{}, computed{};
                e.GetSolarTerm(std::int16_t(y), std::int16_t(m), first, &table);
                e.CalcSolarTerm(std::int16_t(y), std::int16_t(m), first, &computed);
                const int minutes = (table.Day - computed.Day) * 1440 + (table.Hour - computed.Hour) * 60 +
                                    (table.Minute - computed.Minute);
                worst = std::max(worst, std::abs(minutes));
            }
    EXPECT_LE(worst, 60);
}

// Within a few thousand years of the present each term lies in its month or
// on the day before its 1st (day 0: the previous year's 冬至 on 31 December
// stands as January's second term in early centuries).
TEST(CalcSolarTerm, TermsOfOrdinaryYearsLieInTheirMonths) {
    CYiDate e;
    for (int y = -3000; y <= 6000; y += 7) {
        if (y >= 1900 && y <= 2050) continue;
        for (int m = 1; m <= 12; ++m) {
            DateRec first{}, second{};
            e.CalcSolarTerm(std::int16_t(y), std::int16_t(m), true, &first);
            e.CalcSolarTerm(std::int16_t(y), std::int16_t(m), false, &second);
            ASSERT_TRUE(first.Day >= 0 && first.Day <= 31 && second.Day >= 0 && second.Day <= 31) << y << "-" << m;
            ASSERT_TRUE(first.Hour >= 0 && first.Hour <= 23 && first.Minute >= 0 && first.Minute <= 59);
            ASSERT_NE(first.Day, second.Day) << y << "-" << m;
        }
    }
}

}  // namespace
