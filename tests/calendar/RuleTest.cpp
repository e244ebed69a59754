// The month rule on the library's model: against the tables it was made to
// continue, its invariants over every era it serves, and its seams with the
// tables and with the calendar as issued.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

#include "CalendarSupport.h"
#include "Reckoning.h"
#include "Astronomy.h"
#include "RuleCalendar.h"

using namespace tavrel;
using calendartest::day;

namespace {

namespace detail = tavrel::detail;

// Fed its own instants for 1900–2200, the rule gives the tables' calendar but
// for the months the generator starts a day early (new moons minutes after
// midnight UTC+8, before midnight of Beijing's mean time, which the calendar
// kept until 1929). Not one month differs by a near-midnight instant.
TEST(Rule, GivesTheTablesCalendarOnTheModelsInstants) {
    std::set<std::string> differing;
    for (std::int32_t n = kTableFirstDay; n <= kTableLastDay; ++n) {
        const lunar_date table = *to_lunar(detail::dayOf(n));
        if (detail::rulecal::lunarDateOf(n, 480) == table) continue;
        differing.insert(to_string(detail::civilOf(n - table.day + 1)));
    }
    std::set<std::string> early;
    std::ifstream data(TAVREL_TABLEGEN_DATA "/early_month_starts.txt");
    for (std::string line; std::getline(data, line);)
        if (!line.empty() && line[0] != '#') early.insert(line.substr(0, line.find(' ')));
    ASSERT_EQ(early.size(), 3u);
    EXPECT_EQ(differing, early);
}

// Korea's and Vietnam's tables are the same rule at their own civil time:
// the model at that time gives every day of each span of one offset (from
// the span's second year, whose months no earlier time can touch).
TEST(Rule, GivesKoreasAndVietnamsTablesAtTheirTime) {
    struct Span {
        calendar cal;
        int offset, from, to;
    } const spans[] = {
        {calendar::korean, 540, 1913, 1953},
        {calendar::korean, 510, 1955, 1960},
        {calendar::korean, 540, 1962, 2200},
        {calendar::vietnamese, 480, 1901, 1966},
        {calendar::vietnamese, 420, 1969, 2200},
    };
    for (const Span& s : spans) {
        int differing = 0;
        for (std::int32_t n = detail::dayCountOf({s.from, 1, 1}); n <= detail::dayCountOf({s.to, 12, 31}); ++n)
            if (detail::rulecal::lunarDateOf(n, s.offset) != *to_lunar(detail::dayOf(n), s.cal)) ++differing;
        EXPECT_EQ(differing, 0) << key(s.cal) << " " << s.from << "–" << s.to;
    }
}

// The calendar finds its instants with a coarse model and refines those near
// midnight; it must give exactly what the whole series gives when solved to
// the end, by Newton's method on its own derivative.
namespace reference {

namespace astro = tavrel::detail::astro;

double angle(double a) {
    a = std::fmod(a, 2 * std::numbers::pi);
    if (a > std::numbers::pi) a -= 2 * std::numbers::pi;
    if (a <= -std::numbers::pi) a += 2 * std::numbers::pi;
    return a;
}

template <class F>
double root(F f, double t) {
    for (int i = 0; i < 60; ++i) {
        const double step = f(t) / ((f(t + 1e-4) - f(t - 1e-4)) / 2e-4);
        t -= step;
        if (std::fabs(step) < 1e-9) break;
    }
    return t;
}

double newMoon(double near) {
    return root([](double t) { return angle(astro::moonLongitude(t) - astro::sunLongitude(t)); }, near);
}
double term(double longitude, double near) {
    return root([longitude](double t) { return angle(astro::sunLongitude(t) - longitude); }, near);
}
// Days and minutes in UTC+8 from 1970.
double beijingDays(double tt) { return tt - astro::deltaT(tt) - 2440587.5 + 8.0 / 24; }

}  // namespace reference

TEST(Rule, MonthsBeginOnTheDaysOfTheWholeSeriesNewMoons) {
    for (const auto& [from, to] : {std::pair{2524600.0, 2634200.0}, std::pair{625000.0, 650000.0},
                                   std::pair{-10'000'000.0, -9'980'000.0}, std::pair{13'600'000.0, 13'620'000.0}}) {
        for (double t = reference::newMoon(from); t < to; t = reference::newMoon(t + 29.53)) {
            const auto day = std::int32_t(std::floor(reference::beijingDays(t)));
            ASSERT_EQ(to_lunar(detail::dayOf(day))->day, 1) << "new moon at JD " << t << " (TT)";
        }
    }
}

TEST(Rule, TermsAreTheWholeSeriesMinutes) {
    for (int year : {2201, 2345, 2999, 4000, 9999, -2000, -32767, 32766}) {
        const auto terms = *terms_of_year(year);
        for (const solar_term& t : terms) {
            const double longitude = std::fmod(1.5 * std::numbers::pi + t.number * std::numbers::pi / 12, 2 * std::numbers::pi);
            const double guess = (t.utc().time_since_epoch().count() / 1440.0) + 2440587.5;
            const double minutes = reference::beijingDays(reference::term(longitude, guess + reference::astro::deltaT(guess))) * 1440;
            // A minute that half a second would tip either way may go either way.
            if (std::fabs(minutes - std::floor(minutes) - 0.5) < 0.01) continue;
            const std::int64_t ours = std::int64_t(detail::dayCount(t.day)) * 1440 + t.hour * 60 + t.minute;
            EXPECT_EQ(ours, std::llround(minutes)) << year << " " << t.name();
        }
    }
}

// Where the user first looked.
TEST(Rule, TellsTheYearsPastTheTablesAsThePeopleKeepThem) {
    EXPECT_EQ(to_string(*to_lunar(day(2300, 2, 1))), "庚辰年正月十一");
    EXPECT_EQ(to_lunar(day(2500, 2, 1))->month, 1);
    EXPECT_EQ(to_lunar(day(3000, 2, 1))->month, 1);
    const lunar_date y2201 = *to_lunar(day(2201, 1, 1));
    EXPECT_EQ((y2201 == lunar_date{2200, 11, 26}), true) << to_string(y2201);
    const sys_days newYear2201 = *to_gregorian({2201, 1, 1});
    EXPECT_EQ(to_civil(newYear2201)->month, 2);
    for (int y : {2200, 2201, -1000, -850, 32767, -32768}) {
        const auto year = lunar_year_of(y);
        ASSERT_TRUE(year.has_value()) << y << ": " << describe(year.error());
        EXPECT_EQ(festivals_of_year(y)->count, festivals_kept(calendar::chinese)) << y;
    }
    // 1 January −1000 was in the lunar year before, and its 正月初一 follows.
    const sys_days lunarNewYear = *to_gregorian({-1000, 1, 1});
    EXPECT_GT(lunarNewYear, day(-1000, 1, 1));
    EXPECT_LT(lunarNewYear, day(-1000, 4, 30));
}

// Checks one lunar year of the rule; `windowed` asks for 正月初一 within
// 15 January … 28 February (see InvariantsHoldOverEveryEra).
void checkYear(int y, bool windowed) {
    SCOPED_TRACE(y);
    const result<lunar_year> ly = lunar_year_of(y);
    ASSERT_TRUE(ly.has_value()) << describe(ly.error());
    ASSERT_TRUE(ly->month_count == 12 || ly->month_count == 13);
    EXPECT_EQ(ly->leap_month != 0, ly->month_count == 13);
    for (int i = 0; i < ly->month_count; ++i) {
        const lunar_month& m = ly->months[size_t(i)];
        EXPECT_TRUE(m.length == 29 || m.length == 30) << m.month;
        if (i + 1 < ly->month_count) {
            EXPECT_EQ(m.first_day + std::chrono::days(m.length), ly->months[size_t(i + 1)].first_day);
        }
    }
    const result<lunar_year> next = lunar_year_of(y + 1);
    if (next) {
        EXPECT_EQ(ly->end(), next->new_year());
    }

    // The principal terms of the civil years around: none in the leap month;
    // 冬至 in a month 11.
    const int civil = to_civil(ly->new_year())->year;
    for (int cy = civil - 1; cy <= civil + 1; ++cy) {
        for (int n = 2; n <= 24; n += 2) {
            const result<solar_term> t = term_of(cy, n);
            if (!t || t->day < ly->new_year() || t->day >= ly->end()) continue;
            const lunar_date l = *to_lunar(t->day);
            EXPECT_FALSE(l.leap) << t->name() << " in a leap month";
            if (n == 24) {
                EXPECT_EQ(l.month, 11) << "冬至 on " << to_string(t->date);
            }
        }
    }
    // 正月初一 two or three months after the month of 冬至 (month 11 of the
    // year before), and from 2201 on, within 15 January … 28 February.
    const result<sys_days> eleven = to_gregorian({y - 1, 11, 1});
    if (eleven) {
        const auto months = (ly->new_year() - *eleven).count() / 29.53;
        EXPECT_GE(months, 1.9);
        EXPECT_LE(months, 3.1);
    }
    if (windowed) {
        const civil_date c = *to_civil(ly->new_year());
        EXPECT_TRUE((c.month == 1 && c.day >= 15) || c.month == 2) << to_string(c);
    }
}

// Sampled densely over every year the rule reckons. 正月初一 stays within
// 15 January … 28 February only up to the 11,600s: the Gregorian year is
// 26 s longer than the tropical year, and ΔT (2.4 days by 10000, 35 by
// 32767) moves every instant earlier on the civil calendar, so later
// 正月初一 fall in early January and then in December.
TEST(Rule, InvariantsHoldOverEveryEra) {
    for (int y = kFirstYear; y < detail::kHistoryFirstYear; y += 53) checkYear(y, false);
    for (int y = detail::kHistoryFirstYear - 12; y < detail::kHistoryFirstYear; ++y) checkYear(y, false);
    for (int y = 2201; y <= 2400; ++y) checkYear(y, true);
    for (int y = 2401; y <= 11000; y += 7) checkYear(y, true);
    for (int y = 11001; y < kLastYear; y += 53) checkYear(y, false);
    for (int y : {kLastYear - 1, kLastYear}) checkYear(y, false);
}

// Every sampled day goes to its lunar date and back, the days on both sides
// of each seam too.
TEST(Rule, RoundTripsEverySampledDay) {
    auto trip = [&](int year) {
        for (sys_days d = day(year, 1, 1); d <= day(year, 12, 31); d += std::chrono::days(1)) {
            const lunar_date l = *to_lunar(d);
            const result<sys_days> back = to_gregorian(l);
            ASSERT_TRUE(back.has_value()) << to_string(*to_civil(d)) << ": " << describe(back.error());
            ASSERT_EQ(*back, d) << to_string(*to_civil(d));
        }
    };
    for (int y = kFirstYear; y <= -722; y += 997) trip(y);
    for (int y : {-32768, -32767, -723, -722, -721, -720, 2200, 2201, 2202, 18978, 18979, 18980, 32766, 32767}) trip(y);
    for (int y = 2203; y <= kLastYear; y += 991) trip(y);
}

// Each seam: the last day of one reckoning and the first of the next are
// days of consecutive months, or of the same month, with no day lost.
TEST(Rule, SeamsJoinWithoutAJump) {
    // Tables → rule: 2200-12-31 and 2201-01-01 in one month.
    const lunar_date last = *to_lunar(day(2200, 12, 31)), first = *to_lunar(day(2201, 1, 1));
    EXPECT_EQ(first.year, last.year);
    EXPECT_EQ(first.month, last.month);
    EXPECT_EQ(first.day, last.day + 1);
    // Rule → the calendar as issued: the rule's 十二月 of −722 ends the day
    // before 正月 of −721 begins, with no day 30.
    const sys_days seam = detail::dayOf(detail::kHistoryFirstDay);
    const lunar_date before = *to_lunar(seam - std::chrono::days(1)), at = *to_lunar(seam);
    EXPECT_EQ(to_string(*to_civil(seam)), "-0721-02-14");
    EXPECT_TRUE((at == lunar_date{-721, 1, 1})) << to_string(at);
    EXPECT_TRUE((before == lunar_date{-722, 12, 29})) << to_string(before);
    EXPECT_EQ(to_gregorian({-722, 12, 30}).error(), errc::short_month);
    EXPECT_EQ(*to_gregorian({-721, 1, 1}), seam);
}

}  // namespace

namespace {

// The listing of the Moon's phases and the calendar agree on the day of every
// new moon: the listed minute is the one the instant lies in, and a month
// begins on that day (2512-07-14 23:59:4x is 朔 of 六月, not 15 July 00:00).
// Terms are listed at their rounded minute, and the calendar takes its days
// from the same minute. Every year the rule reckons, and the tables' years
// but for the months the tables begin a day early.
TEST(Rule, MoonListingAndTermsKeepTheCalendarsDays) {
    std::set<std::string> early;
    std::ifstream data(TAVREL_TABLEGEN_DATA "/early_month_starts.txt");
    for (std::string line; std::getline(data, line);)
        if (!line.empty() && line[0] != '#') early.insert(line.substr(0, line.find(' ')));
    auto check = [&](int year) {
        const auto phases = moon_phases(year);
        ASSERT_TRUE(phases.has_value()) << year;
        for (int i = 0; i < phases->count; ++i) {
            const moon_phase_time& p = phases->items[size_t(i)];
            if (p.phase != moon_phase::new_moon) continue;
            const lunar_date l = *to_lunar(p.day);
            if (l.day != 1 && early.count(to_string(*to_civil(p.day + std::chrono::days(1 - l.day))))) continue;
            EXPECT_EQ(l.day, 1) << to_string(p.date) << " " << p.hour << ":" << p.minute;
        }
        const auto terms = terms_of_year(year);
        ASSERT_TRUE(terms.has_value());
        for (const solar_term& t : *terms) {
            const auto on = term_on(t.day);
            ASSERT_TRUE(on.has_value()) << to_string(t.date);
            EXPECT_EQ(on->number, t.number) << to_string(t.date);
        }
    };
    check(2512);
    for (int y = -1600; y <= -1200; ++y) check(y);
    for (int y = kFirstYear; y < -1600; y += 7) check(y);
    for (int y = -1199; y <= -850; y += 3) check(y);
    for (int y = 1900; y <= 2200; ++y) check(y);
    for (int y = 2201; y <= kLastYear; y += 7) check(y);
}

}  // namespace
