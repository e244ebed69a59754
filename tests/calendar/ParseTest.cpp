// The one grammar of dates: the forms people type, the forms the calendar
// prints read back, and the reasons for refusing the rest.
#include <gtest/gtest.h>

#include "CalendarSupport.h"
#include "tavrel/tavrel.h"

namespace {

using namespace tavrel;

TEST(Parse, GregorianDates) {
    const struct {
        std::string_view text;
        civil_date date;
    } good[] = {{"2025-03-01", {2025, 3, 1}}, {"2025-3-1", {2025, 3, 1}}, {" 2025-03-01\n", {2025, 3, 1}},
                {"-0849-01-21", {-849, 1, 21}}, {"0000-03-01", {0, 3, 1}}, {"+2025-3-1", {2025, 3, 1}},
                {"1582-10-04", {1582, 10, 4}}, {"1582-10-15", {1582, 10, 15}},
                // As people write them.
                {"2024年2月10日", {2024, 2, 10}}, {"2024年2月10号", {2024, 2, 10}}, {"2024年02月10日", {2024, 2, 10}},
                {"2024年2月10", {2024, 2, 10}}, {"２０２４年２月１０日", {2024, 2, 10}}, {"2024.2.10", {2024, 2, 10}},
                {"2024/2/10", {2024, 2, 10}}, {"2025/03/01", {2025, 3, 1}}, {"2024년 2월 10일", {2024, 2, 10}},
                {"2024년2월10일", {2024, 2, 10}}};
    for (const auto& g : good) {
        const parsed<sys_days> d = parse_date(g.text);
        ASSERT_TRUE(d) << g.text << ": " << d.error;
        EXPECT_EQ(*to_civil(*d), g.date) << g.text;
    }
    const struct {
        std::string_view text, reason;
    } bad[] = {{"2025/03-01", "not a date (expected YYYY-MM-DD)"}, {"2025-03", "not a date (expected YYYY-MM-DD)"},
               {"2024年2月30日", "no such day in that month"}, {"2024.13.1", "no such month"},
               {"2024年2月10日晚", "not a date (expected YYYY-MM-DD)"}, {"2/10/2024", "not a date (expected YYYY-MM-DD)"},
               {"", "not a date (expected YYYY-MM-DD)"},         {"2025-02-29", "no such day in that month"},
               {"1582-10-10", "dropped in the change to "},       {"40000-01-01", "outside the years"}};
    for (const auto& b : bad) {
        const parsed<sys_days> d = parse_date(b.text);
        EXPECT_FALSE(d) << b.text;
        EXPECT_EQ(d.error.substr(0, b.reason.size()), b.reason) << b.text << ": " << d.error;
    }
}

TEST(Parse, LunarDatesAsTypedAndAsPrinted) {
    const lunar_date leap2{2023, 2, 1, true};
    const std::string_view forms[] = {"2023-闰2-1",  "2023-閏2-1",        "2023-L2-1",         "2023-l2-1",
                                      "二〇二三年闰二月初一", "农历2023年闰2月1日", "农历2023年闰2月1", "農曆二〇二三年閏二月初一",
                                      "2023-윤2-1",  "2023-闰二月-初一",  "2023-閏二月-初一",  "2023 闰二月初一",
                                      "2023年閏二月初一", "2023 Leap Second Month 1", "2023 leap second month 1",
                                      "2023 윤2월 1일", "2023 mùng 1 tháng 2 Nhuận", "2023-Mo2bis-1"};
    for (std::string_view f : forms) {
        const parsed<lunar_date> l = parse_lunar_fields(f);
        ASSERT_TRUE(l) << f << ": " << l.error;
        EXPECT_EQ(*l, leap2) << f;
    }
    EXPECT_EQ(*parse_lunar_fields("2023 冬月初一"), (lunar_date{2023, 11, 1}));
    EXPECT_EQ(*parse_lunar_fields("2023-腊月-三十"), (lunar_date{2023, 12, 30}));
    EXPECT_EQ(*parse_lunar_fields("-500-1-1"), (lunar_date{-500, 1, 1}));
    const struct {
        std::string_view text, reason;
    } bad[] = {{"2023 foo", "not a lunar date"}, {"2023-13-1", "no such month"}, {"2023-2-31", "no such day in a lunar month"},
               {"2023-闰-1", "not a lunar date"}, {"2023", "not a lunar date"}, {"二〇二三 正月初一", "not a lunar date"}};
    for (const auto& b : bad) {
        const parsed<lunar_date> l = parse_lunar_fields(b.text);
        EXPECT_FALSE(l) << b.text;
        EXPECT_EQ(l.error.substr(0, b.reason.size()), b.reason) << b.text << ": " << l.error;
    }
    // A leap month the year does not have is refused with the calendar's reason.
    EXPECT_EQ(parse_lunar("2024-闰3-1").error, "no such leap month in that year");
}

// Every lunar date of a leap month the calendar prints, in each language and
// each calendar, reads back to its day: the year with the date as printed.
TEST(Parse, EveryPrintedLeapMonthReadsBack) {
    int checked = 0;
    for (calendar cal : {calendar::chinese, calendar::korean, calendar::vietnamese})
        for (int y = 1900; y <= 2200; ++y) {
            const auto year = lunar_year_of(y, cal);
            ASSERT_TRUE(year.has_value()) << y;
            for (int k = 0; k < year->month_count; ++k) {
                const lunar_month& m = year->months[size_t(k)];
                if (!m.leap) continue;
                for (int d : {1, m.length}) {
                    const sys_days day = m.first_day + std::chrono::days(d - 1);
                    const lunar_date l = *to_lunar(day, cal);
                    for (int i = 0; i < kLanguageCount; ++i) {
                        const language lang = language(i);
                        const std::string printed = std::to_string(y) + " " + lunar_day_text(l, lang);
                        const parsed<sys_days> back = parse_lunar(printed, cal);
                        ASSERT_TRUE(back) << printed << ": " << back.error;
                        EXPECT_EQ(*back, day) << printed;
                        const std::string typed = std::to_string(y) + "-" + l.month_name(lang) + "-" + std::string(l.day_name(lang));
                        EXPECT_EQ(*parse_lunar(typed, cal), day) << typed;
                        ++checked;
                    }
                }
            }
        }
    EXPECT_GT(checked, 3 * 100 * 2 * 5);
}

TEST(Parse, EchoCutsLongText) {
    EXPECT_EQ(echo("2024-02-10"), "2024-02-10");
    EXPECT_EQ(echo(std::string(100, 'x')), std::string(40, 'x') + "…");
    const std::string han = "闰二月初一闰二月初一闰二月初一闰二月初一闰二月初一闰二月初一闰二月初一闰二月初一闰二月初一";
    EXPECT_EQ(echo(han), han.substr(0, 40 * 3) + "…");  // whole characters
}

}  // namespace
