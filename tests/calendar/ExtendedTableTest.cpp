// The tables through 2200: the calendar they hold follows its rules, and
// where the computed path disagrees it is by whole months a day apart.
#include <iostream>
#include <set>
#include <utility>
#include <vector>

#include "CalendarSupport.h"
#include "Yidate.h"

using namespace tavrel;
using calendartest::day;
using calendartest::forEachDay;
using calendartest::lunar;

namespace {

// Every day of 1900–2200: days count up by one and restart at 1 only after
// 29 or 30; each month follows the one before; every lunar new year falls
// 21 January – 20 February; the leap months are exactly those of the rule
// (in a year of 13 months from one 冬至 month to the next, the first month
// without a principal term is the leap month).
TEST(TablesThrough2200, CalendarFollowsItsRules) {
    std::vector<sys_days> monthStarts;
    std::set<std::pair<int, int>> leapMonths;
    lunar_date prev = lunar(day(1900, 1, 1));
    monthStarts.push_back(day(1900, 1, 1));
    forEachDay(1900, 2200, [&](sys_days d) {
        if (d == day(1900, 1, 1)) return;
        const lunar_date l = lunar(d);
        const auto where = ::testing::Message() << *to_civil(d) << ": " << l << " after " << prev;
        if (l.day != 1) {
            ASSERT_EQ(l, (lunar_date{prev.year, prev.month, prev.day + 1, prev.leap})) << where;
        } else {
            ASSERT_TRUE(prev.day == 29 || prev.day == 30) << where;
            monthStarts.push_back(d);
            if (l.leap) {
                ASSERT_EQ(l, (lunar_date{prev.year, prev.month, 1, true})) << where;
                leapMonths.insert({l.year, l.month});
            } else {
                ASSERT_EQ(l.month, prev.month % 12 + 1) << where;
                ASSERT_EQ(l.year, l.month == 1 ? prev.year + 1 : prev.year) << where;
                if (l.month == 1) {
                    const civil_date c = *to_civil(d);
                    EXPECT_TRUE((c.month == 1 && c.day >= 21) || (c.month == 2 && c.day <= 20)) << where;
                }
            }
        }
        prev = l;
    });

    // The rule, from the terms and the month starts alone.
    std::vector<sys_days> principal;  // days of the principal (even) terms
    std::vector<sys_days> solstices;
    for (int y = 1900; y <= 2200; ++y) {
        const auto terms = terms_of_year(y);
        ASSERT_TRUE(terms.has_value());
        for (const solar_term& t : *terms) {
            EXPECT_GE(t.date.day, t.begins_month() ? 3 : 18) << t.date << " " << t.name();
            EXPECT_LE(t.date.day, t.begins_month() ? 9 : 24) << t.date << " " << t.name();
            EXPECT_EQ(t.date.month, (t.number + 1) / 2);
            if (!principal.empty() && !t.begins_month()) {
                EXPECT_GT(t.day, principal.back());
            }
            if (!t.begins_month()) principal.push_back(t.day);
        }
        solstices.push_back(terms->back().day);
    }
    auto monthHolding = [&](sys_days d) { return size_t(std::upper_bound(monthStarts.begin(), monthStarts.end(), d) - monthStarts.begin() - 1); };
    auto holdsPrincipal = [&](size_t i) {
        const auto it = std::lower_bound(principal.begin(), principal.end(), monthStarts[i]);
        return it != principal.end() && *it < monthStarts[i + 1];
    };
    std::set<std::pair<int, int>> ruleLeapMonths;
    for (size_t k = 0; k + 1 < solstices.size(); ++k) {
        const size_t from = monthHolding(solstices[k]), to = monthHolding(solstices[k + 1]);
        ASSERT_TRUE(to - from == 12 || to - from == 13);
        if (to - from == 13) {
            size_t i = from + 1;
            while (holdsPrincipal(i)) ++i;
            const lunar_date l = lunar(monthStarts[i]);
            ruleLeapMonths.insert({l.year, l.month});
        }
    }
    // The first solstice counted is that of 1900, so leap months from 1901 on.
    std::set<std::pair<int, int>> tableLeapMonths;
    for (const auto& m : leapMonths)
        if (m.first >= 1901) tableLeapMonths.insert(m);
    EXPECT_EQ(tableLeapMonths, ruleLeapMonths);
    EXPECT_EQ(leapMonths.size(), 111u);  // 56 in 1900–2050, 55 in 2051–2200
}

// 2051–2200 against the engine's computed path, which was all there was
// before the tables reached past 2050. Its leap-month table ends with 2099,
// so from 2100 on only the lunar day is worth comparing.
TEST(TablesThrough2200, ComputedPathDiffersByWholeMonthsADayApart) {
    const CYiDate e;
    auto computed = [&](sys_days d) {
        const civil_date c = *to_civil(d);
        const DateRec in{std::int16_t(c.year), std::int16_t(c.month), std::int16_t(c.day), 0, 0};
        DateRec out{};
        const bool leap = e.SolarToLunar(&in, &out);
        return lunar_date{out.Year, out.Month, out.Day, leap};
    };
    long dayDiffers = 0, monthDiffersTo2099 = 0, run = 0, longestRun = 0;
    forEachDay(2051, 2200, [&](sys_days d) {
        const lunar_date t = lunar(d), c = computed(d);
        if (t.day == c.day) {
            run = 0;
            if (d < day(2100, 1, 1) && (t.month != c.month || t.leap != c.leap)) ++monthDiffersTo2099;
            return;
        }
        ++dayDiffers;
        longestRun = std::max(longestRun, ++run);
        // The computed month begins a day early or late: its day is one more
        // or one less, or it still counts day 30 (or 29) where the table has
        // begun the next month, or the other way round.
        const int delta = c.day - t.day;
        const bool shifted = delta == 1 || delta == -1 || (t.day == 1 && c.day >= 29) || (c.day == 1 && t.day >= 29);
        EXPECT_TRUE(shifted) << *to_civil(d) << ": table " << t << ", computed " << c;
    });
    std::cout << "2051-2200: the computed lunar day differs on " << dayDiffers << " days; "
              << "month or leap flag on " << monthDiffersTo2099 << " other days of 2051-2099\n";
    // Runs of at most one month: whole months, not a drift.
    EXPECT_LE(longestRun, 30);
    EXPECT_GT(dayDiffers, 0);
    EXPECT_LT(dayDiffers, 400);
    EXPECT_LE(monthDiffersTo2099, 2);
}

}  // namespace
