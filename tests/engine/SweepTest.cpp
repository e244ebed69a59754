// Every engine operation over the whole range of its arguments. Built with the
// sanitizers, any out-of-bounds read, overflow or other undefined behaviour
// fails the run; the contracts that hold for in-range input are asserted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Contracts.h"

namespace {

constexpr int kMin = -32768, kMax = 32767;

// Years spread over the whole range plus every edge the engine has.
std::vector<int> sweepYears() {
    std::vector<int> years = {-32768, -32767, -1,   0,    1,    1581, 1582, 1583, 1899, 1900, 1901, 2049, 2050,
                              2051,   2052,   2101, 2102, 2103, 6591, 6592, 32766, 32767, -849, -850, -848};
    for (int y = kMin; y <= kMax; y += 23) years.push_back(y);
    return years;
}

TEST(EngineSweep, EveryArgumentOverEveryInt16) {
    CYiDate e;
    long combinations = 0;
    for (int v = kMin; v <= kMax; ++v) {
        const auto a = std::int16_t(v);
        const auto n = std::int32_t(std::uint32_t(v) * 65537u);  // across the int32 range
        ASSERT_EQ(contracts::checkScalars(e, a, n, double(v) * 1e6 + 0.5), "");
        ASSERT_EQ(contracts::checkDate(e, a, 6, 15, a, a), "");   // the year
        ASSERT_EQ(contracts::checkDate(e, 2000, a, 15), "");      // the month
        ASSERT_EQ(contracts::checkDate(e, 2000, 6, a), "");       // the day
        ASSERT_EQ(contracts::checkDate(e, 1950, 12, a), "");      // the day, where the next word is read
        ASSERT_EQ(contracts::checkTerms(e, a, 6), "");
        ASSERT_EQ(contracts::checkTerms(e, 2000, a), "");
        (void)e.CalendarKind(1582, a, 10, a);
        (void)e.DayOfYear(1582, a, a);
        combinations += 7;
    }
    for (double x : {1e300, -1e300, double(INFINITY), -double(INFINITY), double(NAN), 2147483647.5, -2147483648.5})
        ASSERT_EQ(contracts::checkScalars(e, 0, 0, x), "");
    RecordProperty("combinations", std::to_string(combinations));
}

// Months 0 … 14 and days 0 … 32 over years across the whole range.
TEST(EngineSweep, DatesOfEveryMonthAndDayOverTheRange) {
    CYiDate e;
    long combinations = 0;
    for (int y : sweepYears()) {
        for (int m = 0; m <= 14; ++m) {
            ASSERT_EQ(contracts::checkTerms(e, std::int16_t(y), std::int16_t(m)), "");
            for (int d = 0; d <= 32; ++d) {
                ++combinations;
                ASSERT_EQ(contracts::checkDate(e, std::int16_t(y), std::int16_t(m), std::int16_t(d)), "");
            }
        }
    }
    RecordProperty("combinations", std::to_string(combinations));
    EXPECT_GT(combinations, 1400000);
}

}  // namespace
