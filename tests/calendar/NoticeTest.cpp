// The State Council's notices read into arrangements: the year built in from
// its notice, notices as people copy them, a notice that extends a holiday,
// and the faults a notice can hold.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "tavrel/holidays.h"
#include "tavrel/notice.h"

namespace {

using namespace std::chrono;
using tavrel::holiday;
using tavrel::notice_day;

sys_days on(year_month_day d) { return sys_days(d); }

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string kept(const std::string& name) { return fileText(std::string(TAVREL_NOTICES) + "/" + name); }
std::string fixture(const std::string& name) { return fileText(std::string(TAVREL_NOTICE_FIXTURES) + "/" + name); }

// The year as the library has it built in, day by day.
std::vector<notice_day> builtIn(int year) {
    std::vector<notice_day> out;
    const auto arrangement = tavrel::arrangement_of(year);
    for (const tavrel::day_status& s : arrangement->days) out.push_back({s.day, s.workday, s.which});
    return out;
}

std::string text(sys_days d) { return tavrel::to_string(*tavrel::to_civil(d)); }

void expectSameDays(const std::vector<notice_day>& got, const std::vector<notice_day>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].day, want[i].day) << what << " " << text(got[i].day);
        EXPECT_EQ(got[i].work, want[i].work) << what << " " << text(got[i].day);
        EXPECT_EQ(got[i].which, want[i].which) << what << " " << text(got[i].day);
    }
}

// 2027 as the notice's seven lines give it, every day of the year.
TEST(Notice, TwentyTwentySevenDayByDay) {
    const struct {
        year_month_day first, last;
        holiday which;
    } off[] = {
        {2027y / 1 / 1, 2027y / 1 / 3, holiday::new_year},   {2027y / 2 / 5, 2027y / 2 / 13, holiday::spring_festival},
        {2027y / 4 / 3, 2027y / 4 / 5, holiday::qingming},   {2027y / 5 / 1, 2027y / 5 / 5, holiday::labour_day},
        {2027y / 6 / 9, 2027y / 6 / 9, holiday::dragon_boat}, {2027y / 9 / 15, 2027y / 9 / 15, holiday::mid_autumn},
        {2027y / 10 / 1, 2027y / 10 / 7, holiday::national_day},
    };
    const struct {
        year_month_day day;
        holiday which;
    } work[] = {
        {2027y / 1 / 31, holiday::spring_festival}, {2027y / 2 / 14, holiday::spring_festival}, {2027y / 5 / 8, holiday::labour_day},
        {2027y / 9 / 26, holiday::national_day},    {2027y / 10 / 9, holiday::national_day},
    };
    int worked = 0;
    for (sys_days d = on(2027y / 1 / 1); d <= on(2027y / 12 / 31); d += days(1)) {
        bool expectWork = weekday(d).iso_encoding() <= 5;
        holiday expectWhich = holiday::none;
        for (const auto& o : off)
            if (d >= on(o.first) && d <= on(o.last)) expectWork = false, expectWhich = o.which;
        for (const auto& w : work)
            if (d == on(w.day)) expectWork = true, expectWhich = w.which;
        const auto s = *tavrel::status_of(d);
        EXPECT_EQ(s.workday, expectWork) << text(d);
        EXPECT_EQ(s.which, expectWhich) << text(d);
        EXPECT_TRUE(s.announced) << text(d);
        EXPECT_FALSE(s.provisional()) << text(d);
        worked += expectWork;
    }
    // 261 weekdays, 18 of them off, 5 weekend days worked.
    EXPECT_EQ(worked, 248);
    EXPECT_EQ(*tavrel::workdays_between(on(2027y / 1 / 1), on(2027y / 12 / 31)), 248);
    EXPECT_TRUE(*tavrel::is_announced(2027));
    EXPECT_FALSE(*tavrel::is_announced(2028));
}

// The table is generated from the notices kept in the tree; reading them
// again gives the built-in years, and their titles, numbers and dates.
TEST(Notice, TheNoticesKeptAreTheBuiltInYears) {
    const auto n2027 = tavrel::read_notice(kept("2027.txt"));
    ASSERT_TRUE(n2027) << tavrel::describe(n2027.error);
    EXPECT_EQ(n2027->year, 2027);
    EXPECT_EQ(n2027->title, "国务院办公厅关于2027年部分节假日安排的通知");
    EXPECT_EQ(n2027->number, "国办发明电〔2026〕10号");
    EXPECT_FALSE(n2027->amends);
    expectSameDays(n2027->days, builtIn(2027), "2027");

    const auto n2026 = tavrel::read_notice(kept("2026.txt"));
    ASSERT_TRUE(n2026) << tavrel::describe(n2026.error);
    EXPECT_EQ(n2026->issued, on(2025y / 11 / 4));
    expectSameDays(n2026->days, builtIn(2026), "2026");

    const auto first = tavrel::read_notice(kept("2020-1.txt"));
    ASSERT_TRUE(first) << tavrel::describe(first.error);
    const auto extended = tavrel::read_notice(kept("2020-2.txt"), *first);
    ASSERT_TRUE(extended) << tavrel::describe(extended.error);
    expectSameDays(extended->days, builtIn(2020), "2020");
}

// Copies as people paste them: Traditional characters (2014), half-width
// punctuation (2017).
TEST(Notice, ReadAsPeopleCopyIt) {
    const auto n2014 = tavrel::read_notice(fixture("2014-traditional.txt"));
    ASSERT_TRUE(n2014) << tavrel::describe(n2014.error);
    EXPECT_EQ(n2014->year, 2014);
    EXPECT_EQ(n2014->title, "国务院办公厅关于2014年部分节假日安排的通知");
    EXPECT_EQ(n2014->number, "国办发明电〔2013〕28号");
    EXPECT_EQ(n2014->issued, on(2013y / 12 / 11));
    expectSameDays(n2014->days, builtIn(2014), "2014");

    const auto n2017 = tavrel::read_notice(fixture("2017-halfwidth.txt"));
    ASSERT_TRUE(n2017) << tavrel::describe(n2017.error);
    EXPECT_EQ(n2017->number, "国办发明电〔2016〕17号");
    expectSameDays(n2017->days, builtIn(2017), "2017");
}

// 2020's 春节 drawn out to 2 February, over the first notice: the make-up
// Saturday of 1 February is off again.
TEST(Notice, AnExtensionOverTheFirstNotice) {
    const auto first = tavrel::read_notice(kept("2020-1.txt"));
    ASSERT_TRUE(first);
    const auto extended = tavrel::read_notice(kept("2020-2.txt"), *first);
    ASSERT_TRUE(extended);
    EXPECT_TRUE(extended->amends);
    EXPECT_EQ(extended->number, "国办发明电〔2020〕1号");
    EXPECT_EQ(extended->issued, on(2020y / 1 / 27));
    auto find = [](const tavrel::notice& n, year_month_day d) {
        for (const notice_day& x : n.days)
            if (x.day == on(d)) return std::optional<notice_day>(x);
        return std::optional<notice_day>();
    };
    EXPECT_TRUE(find(*first, 2020y / 2 / 1)->work);
    EXPECT_FALSE(find(*extended, 2020y / 2 / 1)->work);
    EXPECT_FALSE(find(*extended, 2020y / 1 / 31)->work);
    EXPECT_EQ(find(*extended, 2020y / 2 / 2)->which, holiday::spring_festival);
    EXPECT_TRUE(find(*extended, 2020y / 1 / 19)->work);
    EXPECT_FALSE(find(*extended, 2020y / 2 / 3));
    EXPECT_EQ(extended->days.size(), first->days.size() + 2);  // 31 Jan and 2 Feb added, 1 Feb turned
    // Alone, it is read over the year as built in, to the same days.
    const auto overBuiltIn = tavrel::read_notice(kept("2020-2.txt"));
    ASSERT_TRUE(overBuiltIn);
    expectSameDays(overBuiltIn->days, extended->days, "2020 over the built-in year");
    // Over a year nobody has announced, there is nothing to extend.
    const auto nothing = tavrel::read_notice("国务院办公厅关于延长2028年春节假期的通知\n一、延长2028年春节假期至2月2日。\n");
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.error.reason, "the 2028 arrangement is not announced: read the notice it changes first");
    // Over a notice of another year.
    EXPECT_FALSE(tavrel::read_notice(kept("2020-2.txt"), *tavrel::read_notice(kept("2027.txt"))));
}

// The forms a line takes, each as a small notice: its days off and workdays.
TEST(Notice, FormsOfTheLines) {
    const struct {
        const char* what;
        const char* text;
        std::vector<std::pair<year_month_day, bool>> days;  // day, worked
    } cases[] = {
        {"a span across the year's end, with its years",
         "国务院办公厅关于2019年部分节假日安排的通知\n一、元旦：2018年12月30日至2019年1月1日放假调休，共3天。2018年12月29日（星期六）上班。\n",
         {{2018y / 12 / 29, true}, {2018y / 12 / 30, false}, {2018y / 12 / 31, false}, {2019y / 1 / 1, false}}},
        {"a span across the year's end, without them",
         "关于2023年部分节假日安排的通知\n一、元旦：12月31日至1月2日放假调休，共3天。\n",
         {{2022y / 12 / 31, false}, {2023y / 1 / 1, false}, {2023y / 1 / 2, false}}},
        {"放假1天，不调休", "关于2025年部分节假日安排的通知\n一、元旦：1月1日（周三）放假1天，不调休。\n", {{2025y / 1 / 1, false}}},
        {"a span across months, and 补休 over a weekend",
         "关于2014年部分节假日安排的通知\n二、春节：1月31日至2月6日放假调休，共7天。\n三、清明节：4月5日放假，4月7日（星期一）补休。\n",
         {{2014y / 1 / 31, false}, {2014y / 2 / 1, false}, {2014y / 2 / 2, false}, {2014y / 2 / 3, false}, {2014y / 2 / 4, false},
          {2014y / 2 / 5, false}, {2014y / 2 / 6, false}, {2014y / 4 / 5, false}, {2014y / 4 / 6, false}, {2014y / 4 / 7, false}}},
        {"与周末连休", "关于2019年部分节假日安排的通知\n五、端午节：6月7日放假，与周末连休。\n", {{2019y / 6 / 7, false}}},
        {"lines wrapped anywhere, numbers full-width, no numbering",
         "关于２０２７年部分节假日安排的通知\n春节：2月5日至13日放\n假调休，共9天。1月31日\n（周日）、２月14日（周日）上班。\n",
         {{2027y / 1 / 31, true}, {2027y / 2 / 5, false}, {2027y / 2 / 6, false}, {2027y / 2 / 7, false}, {2027y / 2 / 8, false},
          {2027y / 2 / 9, false}, {2027y / 2 / 10, false}, {2027y / 2 / 11, false}, {2027y / 2 / 12, false}, {2027y / 2 / 13, false},
          {2027y / 2 / 14, true}}},
        {"the older form, whose 其中 explains",
         "国务院办公厅关于2008年部分节假日安排的通知\n一、元旦：2007年12月30日—2008年1月1日放假，共3天。其中，1月1日（星期二）为法定节假日，"
         "12月30日（星期日）为公休日，12月29日（星期六）公休日调至12月31日（星期一），12月29日（星期六）上班。\n",
         {{2007y / 12 / 29, true}, {2007y / 12 / 30, false}, {2007y / 12 / 31, false}, {2008y / 1 / 1, false}}},
    };
    for (const auto& c : cases) {
        const auto n = tavrel::read_notice(c.text);
        ASSERT_TRUE(n) << c.what << ": " << tavrel::describe(n.error);
        ASSERT_EQ(n->days.size(), c.days.size()) << c.what;
        for (size_t i = 0; i < c.days.size(); ++i) {
            EXPECT_EQ(n->days[i].day, on(c.days[i].first)) << c.what << " " << i;
            EXPECT_EQ(n->days[i].work, c.days[i].second) << c.what << " " << i;
        }
    }
    // Two holidays on one line: 中秋's own day is 中秋, the rest 国庆.
    const auto shared = tavrel::read_notice(
        "关于2023年部分节假日安排的通知\n六、中秋节、国庆节：9月29日至10月6日放假调休，共8天。10月7日（周六）、10月8日（周日）上班。\n");
    ASSERT_TRUE(shared) << tavrel::describe(shared.error);
    EXPECT_EQ(shared->days.front().which, holiday::mid_autumn);
    EXPECT_EQ(shared->days[1].which, holiday::national_day);
    EXPECT_EQ(shared->days.back().which, holiday::national_day);
    EXPECT_TRUE(shared->days.back().work);
}

// What a notice implies is checked; a fault is named with its line.
TEST(Notice, RefusesWhatItCannotStandBehind) {
    const std::string title = "国务院办公厅关于2027年部分节假日安排的通知\n";
    const struct {
        std::string text;
        int line;
        std::string reason;
    } bad[] = {
        {title + "二、春节：2月5日至13日放假调休，共8天。\n", 2, "春节: 2月5日至13日 is 9 days, but the notice says 共8天"},
        {title + "一、元旦：1月1日（周六）至3日（周日）放假，共3天。\n", 2, "元旦: 2027-01-01 is a Friday, not 周六"},
        {title + "\n二、春节：2月5日至13日放假调休，共9天。1月29日上班。\n", 3,
         "春节: 2027-01-29 is a Friday and cannot be a make-up workday (上班 falls on a Saturday or Sunday)"},
        {title + "二、春节：2月6日至14日放假调休，共9天。\n", 2,
         "春节: the days off (2月6日至14日) leave out 2027-02-05, a statutory day of 春节 under the regulation of 2024"},
        {title + "二、春节：2月5日至13日放假调休，共9天。2月13日（周六）上班。\n", 2, "春节: 2027-02-13 is both off and worked"},
        {title + "一、元旦：1月1日至3日放假，共3天。\n二、春节：1月2日（周六）上班。2月5日至13日放假调休，共9天。\n", 3,
         "2027-01-02 is both off and worked"},
        {title + "经国务院批准，现将2027年元旦、春节放假调休日期的具体安排通知如下。\n", 0,
         "no holiday line: a notice gives each holiday as 一、元旦：1月1日放假，共1天。"},
        {"二、春节：2月5日至13日放假调休，共9天。\n", 1,
         "the notice names no year: keep its title, 国务院办公厅关于YYYY年部分节假日安排的通知"},
        {"国务院办公厅关于2026年部分节假日安排的通知\n二、春节：2月15日（农历腊月二十九、周日）至23日放假调休，共9天。\n", 2,
         "春节: 2026-02-15 is 腊月廿八 in the lunar calendar, not 农历腊月二十九"},
        {title + "一、元旦：1月1日放假，不调休。1月9日（周六）上班。\n", 2, "元旦: 不调休, yet 2027-01-09 is worked"},
        {title + "五、端午节：6月9日放假，与周末连休。\n", 2, "端午: 与周末连休, but 6月9日 is not next to a weekend"},
        {title + "二、春节：2月5日至13日放假调休，共9天。1月31日（周日）加班。\n", 2, "春节: cannot read “加班”"},
        {title + "一、元旦：1月1日至3日放假，共3天。\n一、元旦：1月1日至3日放假，共3天。\n", 3, "元旦 is given twice"},
        {title + "二、春节：2月5日至2月30日放假调休。\n", 2, "春节: 2月30日: no such day"},
        {"国务院办公厅关于1990年部分节假日安排的通知\n一、元旦：1月1日放假，共1天。\n", 0,
         "1990: working days are known from 1995-05-01 to 2200-12-31"},
        // A day its file could not hold: before the days known, or after them.
        {"国务院办公厅关于1995年部分节假日安排的通知\n一、元旦：12月31日至1月2日放假，共3天。\n", 2,
         "元旦: 1994-12-31 is outside the days known: working days are known from 1995-05-01 to 2200-12-31"},
        {"国务院办公厅关于2200年部分节假日安排的通知\n七、国庆节：10月1日至7日放假调休，共7天。2201年1月3日（周六）上班。\n", 2,
         "国庆: 2201-01-03 is outside the days known: working days are known from 1995-05-01 to 2200-12-31"},
        {title + "一、元旦：1月1日放假\xe6\x98。\n", 2, "not UTF-8 text"},
        {"国务院办公厅关于延长2020年春节假期的通知\n一、延长2020年春节假期至1月28日。\n", 2,
         "春节: extended to 2020-01-28, which is before its last day off, 2020-02-02"},
        {"国务院办公厅关于延长2020年春节假期的通知\n一、延长2020年春节假期至2月2日，2月4日（星期二）起正常上班。\n", 2,
         "春节: work resumes on 2020-02-04, not the day after the holiday ends, 2020-02-03"},
    };
    for (const auto& b : bad) {
        const auto n = tavrel::read_notice(b.text);
        ASSERT_FALSE(n) << b.text;
        EXPECT_EQ(n.error.line, b.line) << b.text;
        EXPECT_EQ(n.error.reason, b.reason) << b.text;
    }
    EXPECT_FALSE(tavrel::read_notice(std::string(tavrel::max_notice_size + 1, ' ')));
}

// The arrangement file written from a notice makes its year announced, and
// the year then follows the notice, not the regulation's 补假. (The 2028
// notice is made up, whole and sound, for the test.)
TEST(Notice, AsAnArrangementFile) {
    const auto n = tavrel::read_notice(fixture("2028-made-up.txt"));
    ASSERT_TRUE(n) << tavrel::describe(n.error);
    EXPECT_TRUE(n->missing.empty());
    const std::string file = tavrel::arrangement_text(*n);
    EXPECT_TRUE(file.starts_with("# 国务院办公厅关于2028年部分节假日安排的通知\nannounced: 2028\n2028-01-01 off 元旦\n")) << file;
    EXPECT_NE(file.find("2028-01-22 work 春节\n"), std::string::npos);
    tavrel::holiday_overlay overlay;
    ASSERT_FALSE(overlay.add(file));
    EXPECT_TRUE(*tavrel::is_announced(2028, overlay));
    for (const notice_day& d : n->days) {
        const auto s = *tavrel::status_of(d.day, overlay);
        EXPECT_EQ(s.workday, d.work) << text(d.day);
        EXPECT_EQ(s.which, d.which) << text(d.day);
        EXPECT_FALSE(s.provisional());
    }
    // A part of a notice, pasted alone, corrects its days but announces nothing.
    const auto part = tavrel::read_notice("国务院办公厅关于2028年部分节假日安排的通知\n一、元旦：1月1日至3日放假，共3天。\n");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->missing.size(), 6u);
    const std::string partFile = tavrel::arrangement_text(*part);
    EXPECT_EQ(partFile.find("announced:"), std::string::npos) << partFile;
    tavrel::holiday_overlay corrected;
    ASSERT_FALSE(corrected.add(partFile));
    EXPECT_FALSE(*tavrel::is_announced(2028, corrected));
    EXPECT_FALSE(*tavrel::is_workday(on(2028y / 5 / 29), corrected));  // 端午's 补假 stays
    // The built-in year written out reads back to itself.
    tavrel::holiday_overlay again;
    ASSERT_FALSE(again.add(tavrel::arrangement_text(*tavrel::read_notice(kept("2027.txt")))));
    for (sys_days d = on(2027y / 1 / 1); d <= on(2027y / 12 / 31); d += days(1))
        EXPECT_EQ(*tavrel::is_workday(d, again), *tavrel::is_workday(d)) << text(d);
}

}  // namespace
