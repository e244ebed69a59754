// Japan's old calendar (旧暦): the months it issued before 1873, the rule at
// Tokyo's time after, and the months where it parts from China's and Korea's.
#include <gtest/gtest.h>

#include "CalendarSupport.h"

using namespace tavrel;
using calendartest::day;

namespace {

constexpr calendar kJp = calendar::japanese;

// The hard months, each with the reason it is hard.
TEST(JapaneseCalendar, HardMonths) {
    struct Case {
        civil_date date;
        lunar_date lunar;
    } const cases[] = {
        // 2033-2034: the rule gives 閏十一月, month by month.
        {{2033, 8, 25}, {2033, 8, 1}},
        {{2033, 9, 23}, {2033, 9, 1}},
        {{2033, 10, 23}, {2033, 10, 1}},
        {{2033, 11, 22}, {2033, 11, 1}},
        {{2033, 12, 22}, {2033, 11, 1, true}},
        {{2034, 1, 20}, {2034 - 1, 12, 1}},
        {{2034, 2, 19}, {2034, 1, 1}},
        // 2025: 処暑 and the new moon on 23 August, so 七月 begins that day
        // and the month before it is 閏六月.
        {{2025, 7, 25}, {2025, 6, 1, true}},
        {{2025, 8, 23}, {2025, 7, 1}},
        // New moons near Japan's midnight: 2017-02-26 23:58, 2015-08-14
        // 23:54, 2019-11-27 00:06, 2035-01-10 00:03.
        {{2017, 2, 26}, {2017, 2, 1}},
        {{2015, 8, 14}, {2015, 7, 1}},
        {{2019, 11, 26}, {2019, 10, 30}},
        {{2019, 11, 27}, {2019, 11, 1}},
        {{2035, 1, 9}, {2034, 11, 30}},
        {{2035, 1, 10}, {2034, 12, 1}},
        // 旧正月 a day after China's.
        {{1997, 2, 8}, {1997, 1, 1}},
        {{2027, 2, 7}, {2027, 1, 1}},
        {{2028, 1, 27}, {2028, 1, 1}},
        // Leap months other than China's (閏四月 of 2012, 閏六月 of 2017).
        {{2012, 4, 21}, {2012, 3, 1, true}},
        {{2017, 6, 24}, {2017, 5, 1, true}},
        // 1947: 穀雨 and the new moon on the same day.
        {{1947, 3, 23}, {1947, 2, 1, true}},
        {{1947, 4, 21}, {1947, 3, 1}},
        // The seam: 明治5年12月2日 was the last day of the old calendar and
        // 1 January 1873 the first of the new; the 旧暦 goes on by the rule.
        {{1872, 12, 30}, {1872, 12, 1}},
        {{1872, 12, 31}, {1872, 12, 2}},
        {{1873, 1, 1}, {1872, 12, 3}},
        {{1873, 1, 29}, {1873, 1, 1}},
        // The first day on record: 推古元年正月一日, the Julian 7 February 593.
        {{593, 2, 7}, {593, 1, 1}},
        // 慶応4年1月3日 (鳥羽・伏見の戦い).
        {{1868, 1, 27}, {1868, 1, 3}},
    };
    for (const Case& c : cases) {
        const sys_days d = day(c.date.year, c.date.month, c.date.day);
        EXPECT_EQ(*to_lunar(d, kJp), c.lunar) << to_string(c.date);
        EXPECT_EQ(*to_gregorian(c.lunar, kJp), d) << c.lunar;
    }
    EXPECT_EQ(lunar_year_of(2033, kJp)->leap_month, 11);
    EXPECT_EQ(lunar_year_of(2012, kJp)->leap_month, 3);
    EXPECT_EQ(lunar_year_of(2012, calendar::chinese)->leap_month, 4);
    EXPECT_EQ(lunar_year_of(2017, calendar::chinese)->leap_month, 6);
    EXPECT_EQ(*to_gregorian({1997, 1, 1}, calendar::chinese), day(1997, 2, 7));
}

// Before its first month the calendar is not served, either way.
TEST(JapaneseCalendar, NotServedBefore593) {
    EXPECT_EQ(to_lunar(day(593, 2, 6), kJp).error(), errc::not_served);
    EXPECT_EQ(to_lunar(day(-2000, 1, 1), kJp).error(), errc::not_served);
    EXPECT_EQ(to_gregorian({592, 12, 1}, kJp).error(), errc::not_served);
    EXPECT_EQ(lunar_year_of(592, kJp).error(), errc::not_served);
    EXPECT_EQ(describe_day(day(500, 1, 1), kJp).error(), errc::not_served);
    EXPECT_EQ(month_view_of(593, 1, kJp).error(), errc::not_served);
    EXPECT_EQ(month_view_of(593, 2, kJp).error(), errc::not_served);  // its first six days
    EXPECT_TRUE(month_view_of(593, 3, kJp).has_value());
    EXPECT_TRUE(lunar_year_of(593, kJp).has_value());
}

// From 1962 Japan and Korea both reckon the rule at UTC+9, and their
// calendars agree on every day.
TEST(JapaneseCalendar, EqualsTheKoreanFrom1962To2050) {
    for (sys_days d = day(1962, 1, 1); d <= day(2050, 12, 31); d += std::chrono::days(1))
        ASSERT_EQ(*to_lunar(d, kJp), *to_lunar(d, calendar::korean)) << to_string(*to_civil(d));
}

// Tokyo's mean time until 1888: the terms and new moons of 1873–1887 are
// told 19 minutes after UTC+9 and keep their instant.
TEST(JapaneseCalendar, TokyoMeanTimeUntil1888) {
    const solar_term t1887 = *term_of(1887, 24, kJp), t1888 = *term_of(1888, 24, kJp);
    EXPECT_EQ(t1887.utc_offset, 559);
    EXPECT_EQ(t1888.utc_offset, 540);
    EXPECT_EQ(t1887.utc(), term_of(1887, 24)->utc());
    EXPECT_EQ(utc_offset(kJp, std::chrono::sys_time<minutes64>(day(2026, 1, 1))), 540);
    EXPECT_EQ(calendar_from_key("Japanese"), kJp);
    EXPECT_EQ(key(kJp), "japanese");
}

// 六曜: each month begins on its own (正月 and 七月 先勝, 二月 and 八月 友引 …,
// a leap month as its month), and 八月十五日 is always 仏滅, over every year
// of the calendar.
TEST(JapaneseCalendar, RokuyoOfEveryDay) {
    constexpr rokuyo kMonthStarts[] = {rokuyo::sensho, rokuyo::tomobiki, rokuyo::senbu,
                                       rokuyo::butsumetsu, rokuyo::taian, rokuyo::shakko};
    int fullMoons = 0;
    rokuyo previous = *rokuyo_on(day(593, 2, 7));
    for (sys_days d = day(593, 2, 8); d <= day(2200, 12, 31); d += std::chrono::days(1)) {
        const lunar_date l = *to_lunar(d, kJp);
        const rokuyo r = *rokuyo_on(d);
        if (l.day == 1) {
            ASSERT_EQ(r, kMonthStarts[(l.month - 1) % 6]) << to_string(*to_civil(d));
        } else {
            ASSERT_EQ(int(r), (int(previous) + 1) % 6) << to_string(*to_civil(d));
        }
        if (l.month == 8 && l.day == 15 && !l.leap) {
            ASSERT_EQ(r, rokuyo::butsumetsu) << to_string(*to_civil(d));
            ++fullMoons;
        }
        previous = r;
    }
    EXPECT_EQ(fullMoons, 2200 - 593 + 1);
    EXPECT_EQ(*rokuyo_on(day(2017, 6, 24)), rokuyo::taian);  // 閏五月一日
    EXPECT_EQ(rokuyo_on(day(593, 2, 6)).error(), errc::not_served);
    EXPECT_EQ(name(rokuyo::butsumetsu, language::zh_hant), "佛滅");
    EXPECT_EQ(name(rokuyo::sensho, language::en), "Senshō");
    EXPECT_EQ(key(rokuyo::tomobiki), "tomobiki");
}

}  // namespace
