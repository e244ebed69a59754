// Japan's and Korea's days off by their laws: the cases that break simple
// rules, the invariants over every year to 2200, the working-day arithmetic
// of each country and a person's files for each.
#include <gtest/gtest.h>

#include <string>

#include "KoreaHolidays.h"
#include "tavrel/holidays.h"
#include "tavrel/lunar.h"

namespace {

using namespace std::chrono;
using tavrel::country;

std::string text(sys_days d) {
    const year_month_day ymd(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    return buf;
}

struct Case {
    year_month_day date;
    const char* name;  // the day off's name; "" for an ordinary day
    bool workday;
};

void expectCases(country c, std::initializer_list<Case> cases) {
    for (const Case& k : cases) {
        const auto s = tavrel::status_of(sys_days(k.date), c);
        ASSERT_TRUE(s) << text(sys_days(k.date));
        EXPECT_EQ(s->name, k.name) << text(sys_days(k.date));
        EXPECT_EQ(s->workday, k.workday) << text(sys_days(k.date));
        EXPECT_EQ(tavrel::is_workday(sys_days(k.date), c).value(), k.workday) << text(sys_days(k.date));
    }
}

TEST(JapanHolidays, CasesThatBreakSimpleRules) {
    expectCases(country::jp, {
        {1948y / 9 / 23, "秋分の日", false},      // its first holiday
        {1973y / 2 / 11, "建国記念の日", false},  // a Sunday, before 振替休日 existed
        {1973y / 2 / 12, "", true},
        {1973y / 4 / 30, "振替休日", false},      // the first
        {1988y / 5 / 4, "国民の休日", false},     // the first day between two holidays
        {1997y / 5 / 4, "", false},               // a Sunday between two holidays: no holiday
        {1997y / 5 / 6, "", true},
        {2009y / 5 / 6, "振替休日", false},       // 5/3 on a Sunday, past 5/4 and 5/5 (2007 rule)
        {2009y / 9 / 22, "国民の休日", false},
        {2026y / 9 / 22, "国民の休日", false},
        {2019y / 4 / 30, "国民の休日", false},
        {2019y / 5 / 1, "天皇の即位の日", false},
        {2019y / 5 / 2, "国民の休日", false},
        {2019y / 10 / 22, "即位礼正殿の儀", false},
        {2019y / 12 / 23, "", true},              // no 天皇誕生日 in 2019
        {2020y / 2 / 23, "天皇誕生日", false},
        {2020y / 7 / 24, "スポーツの日", false},  // the Olympic moves
        {2020y / 10 / 12, "", true},
        {2021y / 8 / 9, "振替休日", false},
        {1979y / 9 / 24, "秋分の日", false},      // the equinox at 00:16 in Japan, 23:16 on the 23rd in China
        {2012y / 9 / 22, "秋分の日", false},      // at 23:49
        {1990y / 6 / 2, "", true},                // a Saturday before the five-day week
        {1992y / 5 / 2, "", false},               // and after it
    });
}

TEST(KoreaHolidays, CasesThatBreakSimpleRules) {
    expectCases(country::kr, {
        {1985y / 2 / 20, "민속의 날", false},     // lunar new year, one day
        {1985y / 2 / 21, "", true},
        {1989y / 1 / 3, "신정", false},
        {1990y / 1 / 3, "", true},               // 신정 cut to two days by the amendment of 1989
        {1989y / 10 / 2, "대체공휴일", false},    // 국군의 날 on a Sunday, under the rule of 1989–1990
        {1960y / 3 / 15, "사방의 날", false},      // in 식목일's place in 1960
        {1960y / 4 / 5, "", true},
        {1961y / 4 / 5, "식목일", false},
        {1975y / 10 / 1, "", true},               // 국군의 날 a day off from 1976 to 1990
        {1976y / 10 / 1, "국군의 날", false},
        {1990y / 10 / 1, "국군의 날", false},
        {1991y / 10 / 1, "", true},
        {1990y / 10 / 9, "한글날", false},
        {1991y / 10 / 9, "", true},
        {2013y / 10 / 9, "한글날", false},
        {2005y / 4 / 5, "식목일", false},
        {2006y / 4 / 5, "", true},
        {2014y / 9 / 10, "대체공휴일", false},    // the first: 추석 began on a Sunday
        {2019y / 5 / 6, "대체공휴일", false},     // 어린이날 on a Sunday
        {2020y / 1 / 27, "대체공휴일", false},    // 설날's first day a Friday, its last a Sunday
        {2020y / 8 / 17, "임시공휴일", false},
        {2021y / 3 / 1, "삼일절", false},
        {2021y / 10 / 4, "대체공휴일", false},    // 개천절 on a Sunday, under the 2021 rule
        {2023y / 5 / 29, "대체공휴일", false},    // the first for 부처님오신날
        {2025y / 5 / 5, "어린이날·부처님오신날", false},
        {2025y / 5 / 6, "대체공휴일", false},     // one day for the two
        {2025y / 5 / 7, "", true},
        {2025y / 10 / 8, "대체공휴일", false},
        {2026y / 9 / 26, "추석", false},          // a Saturday of 추석 gives nothing
        {2026y / 9 / 28, "", true},
        {2027y / 12 / 27, "대체공휴일", false},   // 성탄절 on a Saturday
        {2004y / 6 / 5, "", true},                // a Saturday before the five-day week
    });
}

// The elections that end a term, by the election law: its rule gives every
// such election the gazette lists, and for 2006–2017 and after the data it
// gives the days.
TEST(KoreaHolidays, ElectionsByTheElectionLaw) {
    const struct {
        year_month_day termEnds;
        int daysBefore;
        year_month_day election;
    } gazette[] = {
        {2018y / 6 / 30, 30, 2018y / 6 / 13},  // 6 June is 현충일: a week later
        {2020y / 5 / 29, 50, 2020y / 4 / 15},
        {2022y / 5 / 9, 70, 2022y / 3 / 9},    // 2 March follows 삼일절: a week later
        {2022y / 6 / 30, 30, 2022y / 6 / 1},
        {2024y / 5 / 29, 50, 2024y / 4 / 10},
        {2026y / 6 / 30, 30, 2026y / 6 / 3},
    };
    for (const auto& g : gazette) {
        const int y = int(g.election.year());
        tavrel::detail::LawDays others;  // the year's days off but its elections
        for (const auto& d : tavrel::detail::koreaDaysOff(y))
            if (d.key != "election_day") others.add(d);
        const std::int32_t ends = std::int32_t(sys_days(g.termEnds).time_since_epoch().count());
        EXPECT_EQ(tavrel::detail::electionDay(others, ends, g.daysBefore), sys_days(g.election).time_since_epoch().count())
            << text(sys_days(g.election));
        EXPECT_EQ(tavrel::status_of(sys_days(g.election), country::kr)->key, "election_day");
    }
    expectCases(country::kr, {
        {2006y / 5 / 31, "전국동시지방선거", false},
        {2007y / 12 / 19, "대통령선거", false},   // for the term that ended 2008-02-24
        {2008y / 4 / 9, "국회의원선거", false},
        {2010y / 6 / 2, "전국동시지방선거", false},
        {2012y / 4 / 11, "국회의원선거", false},
        {2012y / 12 / 19, "대통령선거", false},
        {2014y / 6 / 4, "전국동시지방선거", false},
        {2016y / 4 / 13, "국회의원선거", false},
        {2002y / 6 / 13, "", true},              // declared a day off then, not by the regulation: not in the data
        {2028y / 4 / 12, "국회의원선거", false},
        {2030y / 3 / 27, "대통령선거", false},
        {2030y / 6 / 5, "", true},               // the day before 현충일
        {2030y / 6 / 12, "전국동시지방선거", false},
        {2032y / 4 / 14, "국회의원선거", false},
        {2035y / 3 / 28, "대통령선거", false},
    });
    const auto s = *tavrel::status_of(sys_days(2028y / 4 / 12), country::kr);
    EXPECT_TRUE(s.statutory);
    EXPECT_TRUE(s.provisional());  // a term cut short would move it
    // Every fourth year an Assembly election, on a Wednesday in April.
    for (int y = 2028; y <= 2200; y += 4) {
        int found = 0;
        const auto arrangement = tavrel::arrangement_of(y, country::kr);
        for (const auto& d : arrangement->days)
            if (d.name == "국회의원선거") {
                ++found;
                EXPECT_EQ(weekday(d.day), Wednesday) << text(d.day);
                EXPECT_EQ(year_month_day(d.day).month(), April) << text(d.day);
            }
        EXPECT_EQ(found, 1) << y;
    }
}

TEST(CountryHolidays, InvariantsOverEveryYear) {
    for (country c : {country::jp, country::kr}) {
        for (int y = tavrel::first_workday_year_of(c) + 1; y <= 2200; ++y) {
            const auto year = tavrel::arrangement_of(y, c);
            ASSERT_TRUE(year) << y;
            int equinoxes = 0;
            for (const tavrel::day_status& s : year->days) {
                const year_month_day ymd(s.day);
                const unsigned wd = weekday(s.day).c_encoding();
                if (s.substitute) {
                    // A substitute falls on a weekday that no holiday holds.
                    EXPECT_TRUE(wd >= 1 && wd <= 5) << text(s.day);
                    EXPECT_EQ(s.key, "substitute_holiday") << text(s.day);
                }
                if (s.key == "vernal_equinox_day") {
                    ++equinoxes;
                    EXPECT_EQ(ymd.month(), March) << y;
                    EXPECT_TRUE(ymd.day() >= 19d && ymd.day() <= 22d) << text(s.day);
                }
                if (s.key == "autumnal_equinox_day") {
                    ++equinoxes;
                    EXPECT_EQ(ymd.month(), September) << y;
                    EXPECT_TRUE(ymd.day() >= 21d && ymd.day() <= 24d) << text(s.day);
                }
                if (c == country::jp && s.key.ends_with("equinox_day")) {
                    EXPECT_EQ(s.announced, y <= 2027) << y;
                }
            }
            if (c == country::jp) {
                EXPECT_EQ(equinoxes, 2) << y;
            }
            if (c == country::kr && y >= 1989) {
                // 설날 and 추석: the day before, the day and the day after
                // the Korean calendar's date.
                for (int month : {1, 8}) {
                    const sys_days day = *tavrel::to_gregorian({y, month, month == 1 ? 1 : 15}, tavrel::calendar::korean);
                    for (int k = -2; k <= 2; ++k) {
                        const auto s = *tavrel::status_of(day + days(k), c);
                        const bool inBlock = k >= -1 && k <= 1;
                        EXPECT_EQ(s.name.find(month == 1 ? "설날" : "추석") != std::string_view::npos, inBlock)
                            << text(day + days(k));
                    }
                }
            }
        }
    }
}

TEST(CountryHolidays, WorkingDayArithmeticPerCountry) {
    for (country c : {country::cn, country::jp, country::kr}) {
        for (int y : {2000, 2019, 2025, 2100}) {
            const sys_days first = sys_days(year(y) / 1 / 1), last = sys_days(year(y) / 12 / 31);
            int counted = 0;
            for (sys_days d = first; d <= last; d += days(1)) counted += *tavrel::is_workday(d, c);
            EXPECT_EQ(*tavrel::workdays_between(first, last, c), counted) << tavrel::key(c) << " " << y;
            // Adding the count of working days after the day before the year
            // lands on the year's last working day.
            sys_days lastWorked = last;
            while (!*tavrel::is_workday(lastWorked, c)) lastWorked -= days(1);
            EXPECT_EQ(*tavrel::add_workdays(first - days(1), counted, c), lastWorked) << tavrel::key(c) << " " << y;
        }
    }
    // 2025 in Korea: 261 weekdays, 17 of them off (three of 설날 and 추석,
    // their substitute, the 3/3 and 5/6 substitutes, two temporary holidays).
    EXPECT_EQ(*tavrel::workdays_between(sys_days(2025y / 1 / 1), sys_days(2025y / 12 / 31), country::kr), 244);
    // Each country's span, and the error outside it.
    EXPECT_EQ(tavrel::is_workday(sys_days(1948y / 7 / 19), country::jp).error(), tavrel::errc::no_workday_data);
    EXPECT_EQ(tavrel::is_workday(sys_days(1995y / 4 / 30), country::cn).error(), tavrel::errc::no_workday_data);
    EXPECT_TRUE(tavrel::is_workday(sys_days(1995y / 4 / 30), country::kr));
    EXPECT_EQ(tavrel::status_of(sys_days(2201y / 1 / 1), country::kr).error(), tavrel::errc::no_workday_data);
}

TEST(CountryHolidays, AFilePerCountry) {
    tavrel::holiday_overlay overlay;
    ASSERT_FALSE(overlay.add("# our office\ncountry: jp\n2027-05-06 off 会社の休日\n2027-05-08 work 出勤日\n"));
    const auto off = *tavrel::status_of(sys_days(2027y / 5 / 6), country::jp, overlay);
    EXPECT_FALSE(off.workday);
    EXPECT_EQ(off.name, "会社の休日");
    EXPECT_EQ(off.key, "special");
    EXPECT_TRUE(*tavrel::is_workday(sys_days(2027y / 5 / 8), country::jp, overlay));
    // Korea and China are as before.
    EXPECT_TRUE(*tavrel::is_workday(sys_days(2027y / 5 / 6), country::kr, overlay));
    EXPECT_TRUE(*tavrel::is_workday(sys_days(2027y / 5 / 6), overlay));
    EXPECT_EQ(*tavrel::workdays_between(sys_days(2027y / 5 / 1), sys_days(2027y / 5 / 31), country::jp, overlay),
              *tavrel::workdays_between(sys_days(2027y / 5 / 1), sys_days(2027y / 5 / 31), country::jp));
    // A Korean day named by a file is a correction; "announced:" makes the year known.
    ASSERT_FALSE(overlay.add("country: KR\n2030-06-05 off 지방선거\n"));
    EXPECT_FALSE(*tavrel::is_workday(sys_days(2030y / 6 / 5), country::kr, overlay));
    EXPECT_FALSE(*tavrel::is_announced(2030, country::kr, overlay));
    ASSERT_FALSE(overlay.add("country: kr\nannounced: 2030\n"));
    EXPECT_TRUE(*tavrel::is_announced(2030, country::kr, overlay));
    EXPECT_FALSE(*tavrel::is_announced(2030, country::kr));

    const struct {
        const char* text;
        int line;
        const char* reason;
    } bad[] = {
        {"2027-05-06 off x\ncountry: jp\n", 2, "the country must come before the first date"},
        {"country: tw\n", 1, "not a country: tw (cn, jp or kr)"},
        {"country: jp\n1948-07-19 off x\n", 2, "1948-07-19 is outside 1948-07-20 to 2200-12-31"},
    };
    for (const auto& b : bad) {
        tavrel::holiday_overlay o;
        const auto e = o.add(b.text);
        ASSERT_TRUE(e) << b.text;
        EXPECT_EQ(e->line, b.line) << b.text;
        EXPECT_EQ(e->reason, b.reason) << b.text;
    }
}

}  // namespace
