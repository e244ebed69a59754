// The almanac: its rules over every era the library serves, walked day by
// day through sampled years (the peer's answers over 1900-2100 are checked
// through the command, field by field).
#include <algorithm>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CalendarSupport.h"

using namespace tavrel;

namespace {

struct Walk {
    int from, to, stride;
};

// Every year of the tables' neighbourhood, and every era far out.
constexpr Walk kWalks[] = {{1899, 1903, 1}, {2023, 2026, 1}, {-32768, 32767, 101}, {-1000, 3000, 211}, {32767, 32767, 1}};

TEST(Almanac, RulesHoldDayByDayInEveryEra) {
    for (const Walk& w : kWalks) {
        for (int y = w.from; y <= w.to; y += w.stride) {
            std::optional<day_almanac> before;
            const sys_days first = *to_days({y, 1, 1});
            const sys_days last = *to_days({y, 12, 31});
            for (sys_days d = first; d <= last; d += std::chrono::days(1)) {
                const result<day_almanac> r = almanac_of(d);
                ASSERT_TRUE(r.has_value()) << *to_civil(d) << ": " << describe(r.error());
                const day_almanac& a = *r;
                const std::string when = to_string(*to_civil(d));
                // 建 on the day whose branch is the month's.
                EXPECT_EQ(a.officer == duty::jian, a.day_pillar.branch() == a.month_pillar.branch()) << when;
                // The mansions keep their weekdays: 房 虚 昴 星 on Sundays, 箕 on Wednesdays.
                const unsigned weekday = std::chrono::weekday(d).c_encoding();
                if (a.mansion == 3 || a.mansion == 10 || a.mansion == 17 || a.mansion == 24) {
                    EXPECT_EQ(weekday, 0u) << when;
                }
                if (a.mansion == 6) {
                    EXPECT_EQ(weekday, 3u) << when;
                }
                // 宜 and 忌: no word twice, none in both.
                std::set<std::string_view> yi, ji;
                for (std::string_view w : a.yi) EXPECT_TRUE(yi.insert(w).second) << when << " " << w;
                for (std::string_view w : a.ji) EXPECT_TRUE(ji.insert(w).second) << when << " " << w;
                for (std::string_view w : yi) EXPECT_FALSE(ji.count(w)) << when << " " << w;
                // 一九 begins on the day of 冬至.
                const std::optional<solar_term> term = term_on(d);
                if (term && term->number == 24) {
                    ASSERT_TRUE(a.nine_days.has_value()) << when;
                    EXPECT_EQ(a.nine_days->name, "一九");
                    EXPECT_EQ(a.nine_days->day, 1);
                }
                if (before) {
                    // The solar month turns on the day of a 节 (term_on knows the
                    // terms of the years served, not those of −32769 that the first
                    // months of −32768 lie in); 建除 moves on by one a day and stays
                    // on that day.
                    const bool jie = a.month_pillar != before->month_pillar;
                    if (y > kFirstYear && y < kLastYear) {
                        EXPECT_EQ(jie, term && term->number % 2 == 1) << when;
                    }
                    EXPECT_EQ(int(a.officer), (int(before->officer) + (jie ? 0 : 1)) % 12) << when;
                    EXPECT_EQ(a.mansion, (before->mansion + 1) % 28) << when;
                    // The day's god moves on by one as well, but where the month turns.
                    if (!jie) {
                        EXPECT_EQ(int(a.god), (int(before->god) + 1) % 12) << when;
                    }
                    // The 伏 and the 九 count on, a day at a time.
                    if (before->dog_days && a.dog_days && before->dog_days->name == a.dog_days->name) {
                        EXPECT_EQ(a.dog_days->day, before->dog_days->day + 1) << when;
                    }
                }
                before = a;
            }
        }
    }
}

// 初伏 on the third 庚 day from 夏至 (夏至 itself counting), 末伏 on the first
// 庚 day from 立秋, counted here day by day.
// The season's marks follow a term's day as it is shown: 大寒 1979 fell at
// 23:59:55 on 20 January, so that day is 大寒初候, the day before 小寒三候.
TEST(Almanac, PentadsBeginOnTheTermsOwnDay) {
    EXPECT_EQ(tavrel::phenology_text(*tavrel::almanac_of(sys_days(std::chrono::year{1979} / 1 / 20))).substr(0, 12), "大寒初候");
    EXPECT_EQ(tavrel::phenology_text(*tavrel::almanac_of(sys_days(std::chrono::year{1979} / 1 / 19))).substr(0, 12), "小寒三候");
}

TEST(Almanac, DogDaysBeginOnTheirGengDays) {
    for (int y : {-20000, -500, 1000, 1900, 2024, 2025, 2200, 3000, 30000}) {
        const sys_days summer = term_of(y, 12)->day, autumn = term_of(y, 15)->day;
        int geng = 0;
        sys_days chufu{}, mofu{};
        for (sys_days d = summer; geng < 3; d += std::chrono::days(1))
            if (almanac_of(d)->day_pillar.stem() == 6 && ++geng == 3) chufu = d;
        for (sys_days d = autumn;; d += std::chrono::days(1))
            if (almanac_of(d)->day_pillar.stem() == 6) {
                mofu = d;
                break;
            }
        const day_almanac a = *almanac_of(chufu), m = *almanac_of(mofu);
        ASSERT_TRUE(a.dog_days.has_value()) << y;
        EXPECT_EQ(a.dog_days->name, "初伏") << y;
        EXPECT_EQ(a.dog_days->day, 1) << y;
        ASSERT_TRUE(m.dog_days.has_value()) << y;
        EXPECT_EQ(m.dog_days->name, "末伏") << y;
        EXPECT_EQ(m.dog_days->day, 1) << y;
        EXPECT_FALSE(almanac_of(chufu - std::chrono::days(1))->dog_days.has_value()) << y;
        // 入梅 and 出梅 each fall once a year, on the first 丙 day from 芒种
        // and the first 未 day from 小暑, the terms' own days counted.
        int plum = 0;
        for (sys_days d = term_of(y, 11)->day; d < autumn; d += std::chrono::days(1)) plum += !almanac_of(d)->plum_rain.empty();
        EXPECT_EQ(plum, 2) << y;
        sys_days in = term_of(y, 11)->day, out = term_of(y, 13)->day;
        while (almanac_of(in)->day_pillar.stem() != 2) in += std::chrono::days(1);
        while (almanac_of(out)->day_pillar.branch() != 7) out += std::chrono::days(1);
        EXPECT_EQ(almanac_of(in)->plum_rain, "入梅") << y;
        EXPECT_EQ(almanac_of(out)->plum_rain, "出梅") << y;
    }
    // 芒种 1903 fell on a 丙寅 day, itself 入梅.
    EXPECT_EQ(term_of(1903, 11)->day, calendartest::day(1903, 6, 7));
    EXPECT_EQ(almanac_of(calendartest::day(1903, 6, 7))->plum_rain, "入梅");
}

// The words people write for an activity: the almanac's own, Traditional
// forms, everyday synonyms; and for others the closest, real neighbours
// first.
TEST(Almanac, ActivitiesAsPeopleWriteThem) {
    const struct {
        std::string_view word;
        std::vector<std::string_view> names;    // what it names
        std::string_view closest;               // or the first suggestion
    } cases[] = {
        {"嫁娶", {"嫁娶"}, {}},         {"开市", {"开市"}, {}},           {"開市", {"开市"}, {}},
        {"搬家", {"移徙", "入宅"}, {}}, {"結婚", {"嫁娶"}, {}},           {"结婚", {"嫁娶"}, {}},
        {"开业", {"开市"}, {}},         {"装修", {"修造"}, {}},           {"理髮", {"理发"}, {}},
        {"餘事勿取", {"余事勿取"}, {}}, {"安碓磑", {"安碓硙"}, {}},
        {"结昏", {}, "嫁娶"},            // a typo of a synonym before 结网, which shares only 结
        {"搬", {}, "入宅"},              // part of a synonym (入宅 and 移徙), in the almanac's order
        {"开", {}, "开市"},              // part of an activity
        {"婚", {}, "嫁娶"},
        {"xyz", {}, "交易"},             // nothing in common: the fewest edits, in the almanac's order
        {"", {}, "交易"},
    };
    for (const auto& c : cases) {
        const activity_words w = find_activity(c.word);
        EXPECT_EQ(w.activities, c.names) << c.word;
        if (c.names.empty()) {
            ASSERT_EQ(w.closest.size(), 3u) << c.word;
            EXPECT_EQ(w.closest[0], c.closest) << c.word;
        } else {
            EXPECT_TRUE(w.closest.empty()) << c.word;
        }
    }
    // Every synonym names activities, and no synonym is an activity itself.
    const auto known = almanac_activities();
    for (std::string_view s : activity_synonyms()) {
        EXPECT_TRUE(find_activity(s).known()) << s;
        EXPECT_EQ(std::find(known.begin(), known.end(), s), known.end()) << s;
    }
    for (std::string_view a : known) EXPECT_EQ(find_activity(a).activities, std::vector<std::string_view>{a}) << a;
}

TEST(Almanac, ADayAsTheAlmanacsPrintIt) {
    const day_almanac a = *almanac_of(calendartest::day(2024, 12, 8));
    EXPECT_EQ(a.day_pillar.name(), "丙午");
    EXPECT_EQ(name(a.officer), "破");
    EXPECT_EQ(name(a.god), "司命");
    EXPECT_EQ(key(a.god), "si_ming");
    EXPECT_EQ(key(a.officer), "po");
    EXPECT_EQ(key(a.joy), "southwest");
    EXPECT_TRUE(huangdao(a.god));
    EXPECT_EQ(a.mansion_name(), "星日马");
    EXPECT_FALSE(a.mansion_lucky());
    EXPECT_EQ(a.clash.name(), "庚子");
    EXPECT_EQ(a.clash_animal(), "鼠");
    EXPECT_EQ(bare_name(a.sha), "北");
    EXPECT_EQ(a.fetus, "厨灶碓房内东");
    EXPECT_EQ(a.nine_star, "九紫火隐元");
    EXPECT_EQ(a.phenology_name, "鹖鴠不鸣");
    EXPECT_EQ(a.yi.size(), 4);
    EXPECT_EQ(a.yi[3], "余事勿取");
    EXPECT_EQ(a.hours[0].start_hour, 23);
    EXPECT_EQ(a.hours[0].pillar.name(), "戊子");
    EXPECT_EQ(a.hours[11].pillar.name(), "己亥");
    // The first and last days served, whose terms lie a year beyond them.
    EXPECT_TRUE(almanac_of(first_day()).has_value());
    EXPECT_TRUE(almanac_of(last_day()).has_value());
    EXPECT_EQ(almanac_of(first_day() - std::chrono::days(1)).error(), errc::out_of_range);
}

}  // namespace
