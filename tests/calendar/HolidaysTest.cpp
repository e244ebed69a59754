// Days off and make-up workdays: the regulation in each version, the
// announced years, the years not announced, a person's files, and the
// working-day arithmetic over all of them.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "tavrel/holidays.h"
#include "tavrel/lunar.h"
#include "tavrel/terms.h"

namespace {

using namespace std::chrono;
using tavrel::day_reason;
using tavrel::holiday;

sys_days on(year_month_day d) { return sys_days(d); }

std::string text(year_month_day d) {
    return std::to_string(int(d.year())) + "-" + std::to_string(unsigned(d.month())) + "-" + std::to_string(unsigned(d.day()));
}

TEST(Holidays, EachVersionOfTheRegulation) {
    const struct {
        year_month_day date;
        bool statutory;
        bool workday;
        holiday which;
    } cases[] = {
        // 1949: 国庆 was two days; 1996 has no announced arrangement, so
        // the statutory weekdays are off and nothing else.
        {1996y / 10 / 2, true, false, holiday::national_day},
        {1996y / 10 / 3, false, true, holiday::none},
        {1997y / 5 / 1, true, false, holiday::labour_day},
        {1997y / 5 / 2, false, true, holiday::none},
        // 1999, in force from 18 September: three days each, but 2 May 1999
        // still fell under 1949.
        {1999y / 10 / 3, true, false, holiday::national_day},
        {1999y / 5 / 2, false, false, holiday::none},
        {2001y / 5 / 3, true, false, holiday::labour_day},
        // 2007 (from 2008): 除夕 to 初二, 清明, one day of May.
        {2008y / 2 / 6, true, false, holiday::spring_festival},
        {2008y / 2 / 8, true, false, holiday::spring_festival},
        {2008y / 2 / 9, false, false, holiday::spring_festival},
        {2008y / 4 / 4, true, false, holiday::qingming},
        {2008y / 5 / 2, false, false, holiday::labour_day},
        // 2013 (from 2014): 初一 to 初三 again; 除夕 2014 and 2024 were worked,
        // 除夕 2015 was off by arrangement only.
        {2014y / 1 / 30, false, true, holiday::none},
        {2014y / 2 / 2, true, false, holiday::spring_festival},
        {2024y / 2 / 9, false, true, holiday::none},
        {2015y / 2 / 18, false, false, holiday::spring_festival},
        // 2024 (from 2025): 除夕 and two days of May.
        {2025y / 1 / 28, true, false, holiday::spring_festival},
        {2025y / 5 / 2, true, false, holiday::labour_day},
        {2026y / 2 / 16, true, false, holiday::spring_festival},
    };
    for (const auto& c : cases) {
        const auto s = tavrel::status_of(on(c.date));
        ASSERT_TRUE(s.has_value()) << text(c.date);
        EXPECT_EQ(s->statutory, c.statutory) << text(c.date);
        EXPECT_EQ(s->workday, c.workday) << text(c.date);
        EXPECT_EQ(s->which, c.which) << text(c.date);
    }
}

TEST(Holidays, AnnouncedDays) {
    // 班（春节）: a Saturday worked to make up the 春节 block.
    const auto s = *tavrel::status_of(on(2026y / 2 / 14));
    EXPECT_TRUE(s.workday);
    EXPECT_EQ(s.reason, day_reason::make_up);
    EXPECT_EQ(s.name, "春节");
    EXPECT_FALSE(s.statutory);
    EXPECT_TRUE(s.announced);
    EXPECT_EQ(tavrel::key(s.reason), "make-up");

    const auto commemoration = *tavrel::status_of(on(2015y / 9 / 3));
    EXPECT_EQ(commemoration.which, holiday::special);
    EXPECT_EQ(commemoration.name, "抗战胜利纪念日");
    EXPECT_FALSE(commemoration.workday);

    const auto plain = *tavrel::status_of(on(2026y / 3 / 10));
    EXPECT_EQ(plain.reason, day_reason::weekday);
    EXPECT_EQ(plain.which, holiday::none);
    EXPECT_EQ(plain.name, "");
    // Counted by hand from the State Council's notice for 2025: 261
    // weekdays, 18 of them off, 5 weekend days worked.
    EXPECT_EQ(*tavrel::workdays_between(on(2025y / 1 / 1), on(2025y / 12 / 31)), 248);
}

TEST(Holidays, AYearNotAnnounced) {
    // 2028: every statutory day is off, and one on a weekend is made up
    // (补假) after its block; nothing is swapped, no weekend is worked.
    const auto year = *tavrel::arrangement_of(2028);
    EXPECT_FALSE(year.announced);
    int statutory = 0, inLieu = 0;
    for (const auto& d : year.days) {
        EXPECT_EQ(d.reason, day_reason::holiday);
        EXPECT_FALSE(d.announced);
        EXPECT_EQ(d.in_lieu(), !d.statutory);
        statutory += d.statutory;
        inLieu += d.in_lieu();
    }
    // 元旦; 除夕 to 初三; 清明; 5-1, 5-2; 端午; 国庆, whose third day is 中秋 too.
    EXPECT_EQ(statutory, 12);
    EXPECT_EQ(inLieu, 4);
    const struct {
        year_month_day date;
        bool workday;
        holiday which;
        bool inLieu;
    } cases[] = {
        {2028y / 1 / 1, false, holiday::new_year, false},  // a Saturday
        {2028y / 1 / 3, false, holiday::new_year, true},   // made up on Monday
        {2028y / 1 / 4, true, holiday::none, false},
        {2028y / 1 / 25, false, holiday::spring_festival, false},  // 除夕, a Tuesday
        {2028y / 1 / 28, false, holiday::spring_festival, false},  // 初三, a Friday
        {2028y / 1 / 29, false, holiday::none, false},  // a Saturday stays a Saturday
        {2028y / 1 / 31, true, holiday::none, false},
        {2028y / 5 / 28, false, holiday::dragon_boat, false},  // a Sunday
        {2028y / 5 / 29, false, holiday::dragon_boat, true},
        {2028y / 5 / 30, true, holiday::none, false},
        {2028y / 10 / 4, false, holiday::national_day, true},  // for Sunday the 1st
        {2028y / 10 / 5, false, holiday::national_day, true},  // for 中秋 on the 3rd
        {2028y / 10 / 6, true, holiday::none, false},
    };
    for (const auto& c : cases) {
        const auto s = *tavrel::status_of(on(c.date));
        EXPECT_EQ(s.workday, c.workday) << text(c.date);
        EXPECT_EQ(s.which, c.which) << text(c.date);
        EXPECT_EQ(s.in_lieu(), c.inLieu) << text(c.date);
        EXPECT_FALSE(s.in_lieu() && s.statutory) << text(c.date);
    }
    // 260 weekdays less 13 statutory days, 中秋 counted apart from 国庆.
    EXPECT_EQ(*tavrel::workdays_between(on(2028y / 1 / 1), on(2028y / 12 / 31)), 247);
    EXPECT_EQ(*tavrel::add_workdays(on(2028y / 5 / 26), 1), on(2028y / 5 / 30));
}

// Every year served: the statutory days are the regulation's, announced
// years keep every statutory day off, and every whole year not announced
// (and every announced year since 2023) works its weekdays less its
// statutory days, a day two holidays share counting twice.
TEST(Holidays, EveryYearServed) {
    for (int y = 1996; y <= 2200; ++y) {
        const int expected = y < 1999 ? 7 : y == 1999 ? 8 : y < 2008 ? 10 : y < 2025 ? 11 : 13;
        const auto mid = tavrel::to_gregorian({y, 8, 15});
        ASSERT_TRUE(mid.has_value());
        // 中秋 on a day of 国庆 shares it (2020-10-01).
        const bool shared = y >= 2008 && *mid >= on(year(y) / 10 / 1) && *mid <= on(year(y) / 10 / 3);
        int statutory = 0, off = 0, weekdays = 0;
        const auto arrangement = *tavrel::arrangement_of(y);
        for (sys_days d = on(year(y) / 1 / 1); d <= on(year(y) / 12 / 31); d += days(1)) {
            const auto s = *tavrel::status_of(d);
            ASSERT_EQ(s.announced, y >= 2004 && y <= 2027) << y;
            statutory += s.statutory;
            weekdays += weekday(d).iso_encoding() <= 5;
            if (s.statutory) {
                EXPECT_FALSE(s.workday) << text(year_month_day(d));
            }
            if (!s.announced) {
                EXPECT_NE(s.reason, day_reason::make_up);
                EXPECT_EQ(s.reason == day_reason::holiday, s.statutory || s.in_lieu()) << text(year_month_day(d));
            }
            off += s.reason == day_reason::holiday || s.reason == day_reason::make_up;
        }
        EXPECT_EQ(statutory, expected - shared) << y;
        EXPECT_EQ(int(arrangement.days.size()), off) << y;
        if (!arrangement.announced || y >= 2023) {
            EXPECT_EQ(*tavrel::workdays_between(on(year(y) / 1 / 1), on(year(y) / 12 / 31)), weekdays - expected) << y;
        }
    }
}

TEST(Holidays, Range) {
    using tavrel::errc;
    EXPECT_EQ(tavrel::status_of(on(1995y / 4 / 30)).error(), errc::no_workday_data);
    EXPECT_TRUE(tavrel::status_of(on(1995y / 5 / 1)).has_value());
    EXPECT_TRUE(tavrel::status_of(on(2200y / 12 / 31)).has_value());
    EXPECT_EQ(tavrel::is_workday(on(2201y / 1 / 1)).error(), errc::no_workday_data);
    EXPECT_EQ(tavrel::workdays_between(on(2026y / 2 / 1), on(2026y / 1 / 1)).error(), errc::reversed_span);
    EXPECT_EQ(tavrel::describe(errc::reversed_span), "the span begins after it ends");
    EXPECT_EQ(tavrel::add_workdays(on(2200y / 12 / 20), 30).error(), errc::no_workday_data);
    EXPECT_EQ(tavrel::add_workdays(on(1995y / 5 / 10), -30).error(), errc::no_workday_data);
    EXPECT_EQ(tavrel::arrangement_of(1994).error(), errc::no_workday_data);
    // The reason is told as the command and Python tell it.
    try {
        (void)tavrel::is_workday(on(1990y / 1 / 1)).value();
        ADD_FAILURE() << "no exception";
    } catch (const tavrel::bad_result_access& e) {
        EXPECT_STREQ(e.what(), "working days are known from 1995-05-01 to 2200-12-31");
    }
    // 1995 is served from 1 May: 劳动节 and two days of 国庆 under 1949,
    // the first a Sunday made up on 3 October.
    EXPECT_EQ(tavrel::arrangement_of(1995)->days.size(), 4u);
    EXPECT_TRUE(tavrel::status_of(on(1995y / 10 / 3))->in_lieu());
}

// The counts agree with asking day by day, at random spans and at the ends.
TEST(Holidays, ArithmeticAgreesWithTheDays) {
    const int first = tavrel::first_workday_day().time_since_epoch().count();
    const int last = tavrel::last_workday_day().time_since_epoch().count();
    std::vector<int> before{0};  // working days before each day
    for (int d = first; d <= last; ++d) before.push_back(before.back() + *tavrel::is_workday(sys_days(days(d))));
    auto count = [&](int a, int b) { return before[b - first + 1] - before[a - first]; };

    std::mt19937 random(18);
    std::uniform_int_distribution<int> day(first, last), step(-400, 400);
    for (int i = 0; i < 20000; ++i) {
        int a = day(random), b = day(random);
        if (a > b) std::swap(a, b);
        if (i == 0) a = first, b = last;
        ASSERT_EQ(*tavrel::workdays_between(sys_days(days(a)), sys_days(days(b))), count(a, b)) << a << " " << b;

        const int n = step(random);
        const auto to = tavrel::add_workdays(sys_days(days(a)), n);
        if (!to) continue;
        const int t = to->time_since_epoch().count();
        if (n == 0) {
            EXPECT_EQ(t, a);
            continue;
        }
        ASSERT_TRUE(*tavrel::is_workday(*to));
        // Exactly |n| working days lie strictly between, counting the target.
        EXPECT_EQ(n > 0 ? count(a + 1, t) : count(t, a - 1), std::abs(n)) << a << " " << n;
    }
    // Before and after a 春节 block: the Friday before 2026's, five working
    // days on, is the Tuesday after it.
    EXPECT_EQ(*tavrel::add_workdays(on(2026y / 2 / 13), 1), on(2026y / 2 / 14));
    EXPECT_EQ(*tavrel::add_workdays(on(2026y / 2 / 14), 1), on(2026y / 2 / 24));
    EXPECT_EQ(*tavrel::add_workdays(on(2026y / 2 / 24), -1), on(2026y / 2 / 14));
    EXPECT_EQ(*tavrel::add_workdays(on(2026y / 2 / 22), -1), on(2026y / 2 / 14));
}

TEST(Holidays, OverlayFiles) {
    tavrel::holiday_overlay overlay;
    EXPECT_FALSE(overlay.add(R"(# 2028, as a notice might have it
announced: 2028
2028-01-25 off 春节
2028-01-31 off 春节节
2028-02-05 work 春节   # a Saturday

2026-03-10 off 公司年会
)"));
    const auto s = *tavrel::status_of(on(2028y / 2 / 5), overlay);
    EXPECT_TRUE(s.workday);
    EXPECT_EQ(s.reason, day_reason::make_up);
    EXPECT_EQ(s.which, holiday::spring_festival);
    EXPECT_TRUE(s.announced);
    EXPECT_FALSE(*tavrel::is_workday(on(2028y / 1 / 31), overlay));
    // What the file does not name stays as the regulation has it, but the
    // regulation's 补假 give way to the announced year's own days off.
    EXPECT_FALSE(*tavrel::is_workday(on(2028y / 1 / 1), overlay));
    EXPECT_TRUE(*tavrel::is_workday(on(2028y / 1 / 3), overlay));
    EXPECT_FALSE(tavrel::status_of(on(2028y / 1 / 31), overlay)->in_lieu());
    EXPECT_TRUE(*tavrel::is_workday(on(2028y / 5 / 29), overlay));
    EXPECT_FALSE(*tavrel::is_workday(on(2029y / 6 / 18), overlay));  // 2029 keeps its 补假 for 端午 on a Saturday
    const auto own = *tavrel::status_of(on(2026y / 3 / 10), overlay);
    EXPECT_EQ(own.which, holiday::special);
    EXPECT_EQ(own.name, "公司年会");
    EXPECT_EQ(*tavrel::workdays_between(on(2026y / 3 / 9), on(2026y / 3 / 11), overlay), 2);
    EXPECT_EQ(*tavrel::workdays_between(on(2026y / 3 / 9), on(2026y / 3 / 11)), 3);
    EXPECT_TRUE(tavrel::arrangement_of(2028, overlay)->announced);
    EXPECT_FALSE(tavrel::arrangement_of(2029, overlay)->announced);
    EXPECT_TRUE(*tavrel::is_announced(2028, overlay));
    EXPECT_FALSE(*tavrel::is_announced(2028));
    EXPECT_TRUE(*tavrel::is_announced(2027));
    EXPECT_TRUE(*tavrel::is_announced(2004));
    EXPECT_FALSE(*tavrel::is_announced(2003));
    EXPECT_EQ(tavrel::is_announced(1994).error(), tavrel::errc::no_workday_data);
    // A later file wins.
    EXPECT_FALSE(overlay.add("2026-03-10 work 公司年会\n"));
    EXPECT_TRUE(*tavrel::is_workday(on(2026y / 3 / 10), overlay));
    // A file saved with a byte-order mark reads as one without.
    EXPECT_FALSE(overlay.add("\xEF\xBB\xBF" "2026-03-11 off 春游\n"));
    EXPECT_EQ(tavrel::status_of(on(2026y / 3 / 11), overlay)->name, "春游");

    const struct {
        const char* text;
        int line;
        const char* reason;
    } bad[] = {
        {"2027-02-30 off 春节", 1, "2027-02-30: no such day in that month"},
        {"# ok\n\n2027_2_5 off 春节", 3, "2027_2_5: not a date (expected YYYY-MM-DD)"},
        {"2027-02-05 of 春节", 1, "expected off or work, not of"},
        {"2027-02-05", 1, "off or work is missing"},
        {"2027-02-05 off", 1, "the name of the holiday is missing"},
        {"2027-02-05 off 春节\n2027-02-05 work 春节", 2, "2027-02-05 is given twice, differently"},
        {"1990-01-01 off 元旦", 1, "1990-01-01 is outside 1995-05-01 to 2200-12-31"},
        {"2027-02-05 off \xe6\x98", 1, "not UTF-8 text"},
        {"2027-02-05 off a\x1b[31m", 1, "the name holds a control character"},
    };
    for (const auto& b : bad) {
        tavrel::holiday_overlay o;
        const auto error = o.add(b.text);
        ASSERT_TRUE(error) << b.text;
        EXPECT_EQ(error->line, b.line) << b.text;
        EXPECT_EQ(error->reason, b.reason) << b.text;
        // Nothing of a bad file is taken.
        EXPECT_TRUE(o.empty());
    }
}

}  // namespace

namespace {

// Copies share the arrangements; a moved-from overlay is empty and answers
// as the built-in data does.
// A line for one day is a correction, not an arrangement: the year stays
// not announced, and its other days keep the regulation's 补假.
TEST(Holidays, AFileWithOneLine) {
    tavrel::holiday_overlay overlay;
    EXPECT_FALSE(overlay.add("2028-02-05 work 春节\n"));
    EXPECT_TRUE(*tavrel::is_workday(on(2028y / 2 / 5), overlay));
    EXPECT_FALSE(*tavrel::is_announced(2028, overlay));
    const auto inLieu = *tavrel::status_of(on(2028y / 1 / 3), overlay);
    EXPECT_FALSE(inLieu.workday);
    EXPECT_TRUE(inLieu.in_lieu());
    EXPECT_TRUE(inLieu.provisional());
    EXPECT_TRUE(tavrel::status_of(on(2028y / 2 / 5), overlay)->provisional());
    // A day off the file adds is its own, not a 补假.
    ASSERT_FALSE(overlay.add("2028-02-10 off 春节\n"));
    EXPECT_FALSE(tavrel::status_of(on(2028y / 2 / 10), overlay)->in_lieu());
    EXPECT_FALSE(tavrel::status_of(on(2028y / 2 / 10), overlay)->substitute);
    // An "announced:" line alone makes the year the file's, 补假 and all.
    EXPECT_FALSE(overlay.add("announced: 2028\n"));
    EXPECT_TRUE(*tavrel::is_announced(2028, overlay));
    EXPECT_TRUE(*tavrel::is_workday(on(2028y / 1 / 3), overlay));
    EXPECT_FALSE(overlay.empty());
}

// Every bad line is named, not only the first, up to a bound.
TEST(Holidays, AFileWithSeveralBadLines) {
    tavrel::holiday_overlay overlay;
    const auto errors = overlay.add("2028-01-25 off 春节\n2028-02-30 off 春节\nannounced: 1900\n2028-02-05 wrok 春节\n2028-02-06 off\n");
    ASSERT_EQ(errors.lines.size(), 4u);
    EXPECT_EQ(errors.lines[0].line, 2);
    EXPECT_EQ(errors.lines[0].reason, "2028-02-30: no such day in that month");
    EXPECT_EQ(errors.lines[1].line, 3);
    EXPECT_EQ(errors.lines[1].reason, "1900 is outside the years known, 1995 to 2200");
    EXPECT_EQ(errors.lines[2].line, 4);
    EXPECT_EQ(errors.lines[3].line, 5);
    EXPECT_EQ(errors.more, 0);
    EXPECT_TRUE(overlay.empty());  // nothing of it is taken
    EXPECT_EQ(tavrel::describe(errors), "line 2: 2028-02-30: no such day in that month; line 3: 1900 is outside the years known, "
                                        "1995 to 2200; line 4: expected off or work, not wrok; line 5: the name of the holiday is missing");
    std::string many;
    for (int i = 0; i < 30; ++i) many += "2028-13-01 off 春节\n";
    const auto bounded = overlay.add(many);
    EXPECT_EQ(int(bounded.lines.size()), tavrel::max_overlay_errors);
    EXPECT_EQ(bounded.more, 30 - tavrel::max_overlay_errors);
    EXPECT_TRUE(tavrel::describe(bounded).ends_with("; and 10 more bad lines"));
}

TEST(Holidays, OverlaysCopyAndMove) {
    using namespace std::chrono;
    tavrel::holiday_overlay a;
    ASSERT_FALSE(a.add("2026-03-10 off 公司年会\n"));
    const tavrel::holiday_overlay copy = a;
    tavrel::holiday_overlay moved = std::move(a);
    EXPECT_FALSE(*tavrel::is_workday(sys_days(2026y / 3 / 10), copy));
    EXPECT_FALSE(*tavrel::is_workday(sys_days(2026y / 3 / 10), moved));
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(*tavrel::is_workday(sys_days(2026y / 3 / 10), a));
    moved = tavrel::holiday_overlay();
    EXPECT_TRUE(*tavrel::is_workday(sys_days(2026y / 3 / 10), moved));
    EXPECT_EQ(tavrel::status_of(sys_days(2026y / 3 / 10), copy)->name, "公司年会");
}

// A day's name outlives the overlay it came from and the lines added after.
TEST(Holidays, NamesOutliveTheirOverlay) {
    using namespace std::chrono;
    std::optional<tavrel::day_status> kept;
    {
        tavrel::holiday_overlay temporary;
        ASSERT_FALSE(temporary.add("2026-03-12 off 植树节\n"));
        kept = *tavrel::status_of(sys_days(2026y / 3 / 12), temporary);
        for (int i = 0; i < 50; ++i)
            ASSERT_FALSE(temporary.add("2026-03-12 off 植树节\n2026-03-13 off 其他" + std::to_string(i) + "\n"));
    }
    std::string scribble(4096, 'x');  // reuse what the overlay freed
    EXPECT_EQ(kept->name, "植树节");
}

}  // namespace
