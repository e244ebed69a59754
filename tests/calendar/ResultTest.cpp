// What a caller gets from a result without a value, and the shapes of the
// value types that must not admit a silent mistake.
#include <gtest/gtest.h>

#include <type_traits>

#include "tavrel/tavrel.h"

namespace {

// Both namespaces at once: sys_days is one type, not two that collide.
namespace both {
using namespace std::chrono;
using namespace tavrel;
static_assert(std::is_same_v<sys_days, std::chrono::sys_days>);
inline sys_days epoch() { return sys_days{}; }
}  // namespace both

// The order of version 1, (year, month, leap, day), does not compile.
static_assert(!std::is_constructible_v<tavrel::lunar_date, int, int, bool, int>);
static_assert(std::is_constructible_v<tavrel::lunar_date, int, int, int>);

TEST(Result, ValueThrowsAndValueOrFallsBackWithoutAValue) {
    const tavrel::result<tavrel::lunar_year> missing = tavrel::lunar_year_of(40000);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(), tavrel::errc::out_of_range);
    try {
        (void)missing.value();
        FAIL() << "value() of an error returned";
    } catch (const tavrel::bad_result_access& e) {
        EXPECT_EQ(e.error(), tavrel::errc::out_of_range);
        EXPECT_STREQ(e.what(), "outside the years -32768 to 32767");
    }
    EXPECT_THROW((void)tavrel::to_gregorian({2024, 3, 1, true}).value(), tavrel::bad_result_access);
    EXPECT_EQ(tavrel::term_of(2024, 25).value_or(tavrel::solar_term{}).number, 0);

    const tavrel::result<tavrel::lunar_year> y = tavrel::lunar_year_of(2023);
    ASSERT_TRUE(y.has_value());
    EXPECT_EQ(y.error(), tavrel::errc::ok);
    EXPECT_EQ(y.value().leap_month, 2);
    EXPECT_EQ(y.value_or(tavrel::lunar_year{}).month_count, 13);
    EXPECT_EQ(both::epoch(), tavrel::sys_days{});
}

TEST(ResultDeathTest, DereferencingAnErrorAborts) {
    // Once this read months[-1] of a default lunar_year.
    EXPECT_DEATH((void)tavrel::lunar_year_of(40000)->end(), "has_value");
    EXPECT_DEATH((void)*tavrel::to_lunar(tavrel::last_day() + std::chrono::days(1)), "has_value");
}

TEST(Result, ArgumentsOutsideTheirRangeAreBadArguments) {
    EXPECT_EQ(tavrel::term_of(2024, 25).error(), tavrel::errc::bad_argument);
    EXPECT_EQ(tavrel::pillars_of({2024, 1, 1}, 24, 0, tavrel::pillar_start::solar_terms).error(), tavrel::errc::bad_argument);
    EXPECT_EQ(tavrel::describe(tavrel::errc::bad_argument), "argument out of range");
}

}  // namespace
