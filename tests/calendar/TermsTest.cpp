// Solar terms of any year, to the minute in UTC+8.
#include "CalendarSupport.h"
#include "Reckoning.h"
#include "tables/TermSeconds.h"
#include "Yidate.h"

using namespace tavrel;
using calendartest::day;

namespace {

TEST(Terms, TellingMoments) {
    const struct {
        int year, number;
        civil_date date;
        int hour, minute;
        const char* name;
    } cases[] = {
        {1900, 1, {1900, 1, 6}, 2, 4, "小寒"},    {2008, 3, {2008, 2, 4}, 19, 1, "立春"},
        {2000, 6, {2000, 3, 20}, 15, 35, "春分"},  {2050, 24, {2050, 12, 22}, 0, 39, "冬至"},
        {2024, 3, {2024, 2, 4}, 16, 27, "立春"},   {2025, 6, {2025, 3, 20}, 17, 1, "春分"},
    };
    for (const auto& c : cases) {
        const result<solar_term> t = term_of(c.year, c.number);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->date, c.date) << c.year << " " << c.name;
        EXPECT_EQ(t->hour * 60 + t->minute, c.hour * 60 + c.minute) << c.year << " " << c.name;
        EXPECT_EQ(t->name(), c.name);
        EXPECT_EQ(t->day, day(c.date.year, c.date.month, c.date.day));
    }
    // UTC is eight hours behind: 立春 2008 at 19:01 UTC+8 is 11:01 UTC.
    const solar_term lichun = *term_of(2008, 3);
    EXPECT_EQ(lichun.utc(), std::chrono::sys_days(std::chrono::year{2008} / 2 / 4) + std::chrono::hours(11) + std::chrono::minutes(1));
    EXPECT_EQ(term_of(2008, 0).error(), errc::bad_argument);
    EXPECT_EQ(term_of(2024, 25).error(), errc::bad_argument);
    EXPECT_EQ(term_of(40000, 1).error(), errc::out_of_range);
}

// The library's terms are the engine's wherever the engine has them: the
// table through 2050, and the formula for the other years wherever the term
// falls in its own month. (Not in 1582, whose October the engine numbers by
// count of days, nor where it wraps a term past the month's end, as in −849.)
// Where both read the tables. Elsewhere the library's terms come from its
// own model, which the model's tests hold against Swiss Ephemeris.
TEST(Terms, AgreeWithTheEngineOnTheTables) {
    const CYiDate e;
    for (int y : {1900, 1901, 1999, 2000, 2049, 2050}) {
        for (int n = 1; n <= 24; ++n) {
            const solar_term t = *term_of(y, n);
            DateRec r{};
            e.GetSolarTerm(std::int16_t(y), std::int16_t((n + 1) / 2), n % 2 == 1, &r);
            if (t.date.year != y || t.date.month != (n + 1) / 2) continue;  // drifted out of its month
            EXPECT_EQ(t.date.day, r.Day) << y << " term " << n;
            EXPECT_EQ(t.hour, r.Hour) << y << " term " << n;
            EXPECT_EQ(t.minute, r.Minute) << y << " term " << n;
        }
    }
}

// A term's day is the day of its instant, the minute shown within it: the
// three of 1900–2200 whose instant lies in the last half minute of a day are
// 23:59 of that day, not 00:00 of the next, as published tables print them.
// Over every term of the tables, the day shown is the instant's (the table's
// minute and Swiss Ephemeris's second), on every calendar's clock, and
// term_on finds it there; the window's engine keeps the table's minutes.
TEST(Terms, OnTheDayOfTheirInstant) {
    const struct {
        int year, number;
        civil_date date;
    } edge[] = {{1923, 4, {1923, 2, 19}}, {1979, 2, {1979, 1, 20}}, {2183, 6, {2183, 3, 20}}};
    for (const auto& e : edge) {
        const solar_term t = *term_of(e.year, e.number);
        EXPECT_EQ(t.date, e.date) << e.year;
        EXPECT_EQ(t.hour * 60 + t.minute, 23 * 60 + 59) << e.year;
        EXPECT_EQ(term_on(t.day)->number, e.number) << e.year;
        EXPECT_FALSE(term_on(t.day + std::chrono::days(1)).has_value()) << e.year;
    }
    namespace tables = detail::tables;
    int moved = 0;
    for (calendar cal : {calendar::chinese, calendar::korean, calendar::vietnamese, calendar::japanese})
        for (int y = 1900; y <= 2200; ++y)
            for (int n = 1; n <= 24; ++n) {
                const solar_term t = *term_of(y, n, cal);
                const std::int64_t tableMinute = detail::termMinute(y, n);
                const std::int64_t instant = (tableMinute + t.utc_offset - 480) * 60 +
                                             tables::kTermSeconds[(y - tables::kTermSecondsFirstYear) * 24 + n - 1];
                ASSERT_EQ(t.day.time_since_epoch().count(), detail::floorDiv(instant, 86400)) << y << " " << n << " " << int(cal);
                const std::int64_t shown = std::int64_t(t.day.time_since_epoch().count()) * 1440 + t.hour * 60 + t.minute;
                EXPECT_LE(std::abs(shown - (tableMinute + t.utc_offset - 480)), 1) << y << " " << n;
                moved += shown != tableMinute + t.utc_offset - 480;
                ASSERT_EQ(term_on(t.day, cal)->number, n) << y << " " << n << " " << int(cal);
            }
    EXPECT_GE(moved, 3);
    const CYiDate e;
    DateRec r{};
    e.GetSolarTerm(1979, 1, false, &r);
    EXPECT_EQ(r.Day * 10000 + r.Hour * 100 + r.Minute, 210000);  // the window's table: 01-21 00:00
}

TEST(Terms, EveryYearHasItsTermsInOrderAndTermOnFindsThem) {
    for (int y : {-32768, -5000, -849, 0, 1582, 1899, 1900, 2051, 2200, 2201, 9999, 32767}) {
        const auto terms = terms_of_year(y);
        ASSERT_TRUE(terms.has_value()) << y;
        for (int n = 0; n < 24; ++n) {
            const solar_term& t = (*terms)[size_t(n)];
            EXPECT_EQ(t.number, n + 1);
            if (n > 0) {
                const solar_term& p = (*terms)[size_t(n - 1)];
                EXPECT_GT(t.utc(), p.utc()) << y << " " << t.name();
                EXPECT_GE((t.day - p.day).count(), 14) << y << " " << t.name();
                EXPECT_LE((t.day - p.day).count(), 17) << y << " " << t.name();
            }
            if (t.day < first_day()) continue;
            const std::optional<solar_term> on = term_on(t.day);
            ASSERT_TRUE(on.has_value()) << y << " " << t.name();
            EXPECT_EQ(on->number, t.number);
            EXPECT_FALSE(term_on(t.day + std::chrono::days(3)).has_value()) << y << " " << t.name();
        }
    }
}

}  // namespace
