// Names and texts in five languages: Simplified Chinese as the library has
// always written them, and one table of cases for each of the others.
#include <gtest/gtest.h>

#include <set>

#include "CalendarSupport.h"
#include "tables/NameTables.h"

using namespace tavrel;
using calendartest::day;

namespace {

// The loop in EveryNameIsThereAndDistinct runs over this list alone, so a new language gets its
// completeness and tag checks only once it is added here.
constexpr language kAll[] = {language::zh_hans, language::zh_hant, language::en, language::ko, language::vi, language::ja};

// In Simplified Chinese, the default language, every name is the engine's
// own (its GB2312 names, generated into UTF-8), and the texts read as they
// always have.
TEST(Languages, SimplifiedChineseIsTheEnginesOwn) {
    using namespace tavrel::detail;
    for (int i = 0; i < 60; ++i) EXPECT_EQ(stem_branch(i).name(), kCycleNames[i]);
    // The animal follows the branch, which repeats every twelve pairs, so the first twelve of the
    // sixty reach each animal once.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(stem_branch(i).animal(), kZodiacNames[i]);
    // Terms are numbered from 1 while the engine's table starts at 0, hence n - 1; the months and
    // days below shift the same way.
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(term_name(n), kTermNames[n - 1]) << n;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ((lunar_date{2024, m, 1}).month_name(), kLunarMonthNames[m - 1]);
        // No lunar year has twelve leap months, so most of these dates don't exist: month_name
        // must answer from the month and leap fields without checking the date.
        EXPECT_EQ((lunar_date{2024, m, 1, true}).month_name(), kLeapMonthNames[m - 1]);
    }
    for (int d = 1; d <= 30; ++d) EXPECT_EQ((lunar_date{2024, 1, d}).day_name(), kLunarDayNames[d - 1]);
    // The engine's week starts on Monday, chrono's on Sunday as 0. So w = 0 gives weekday 1,
    // Monday, and w = 6 gives 7 % 7 = 0, Sunday.
    for (int w = 0; w < 7; ++w) EXPECT_EQ(weekday_short(std::chrono::weekday(unsigned(w + 1) % 7)), kWeekdayNames[w]);
    EXPECT_EQ(name(festival::mid_autumn), "中秋");
    EXPECT_EQ(name(moon_phase::first_quarter), "上弦");
    const lunar_date l{2023, 2, 15, true};
    EXPECT_EQ(to_string(l), "癸卯年闰二月十五");
    EXPECT_EQ(lunar_date_text(l), "癸卯年（兔）闰二月十五");
    EXPECT_EQ(lunar_year_text(2024), "甲辰年（龙）");
    // 立春 of 2008 fell on this evening, three days before the lunar new year of February 7. With
    // pillar_start::solar_terms the year is therefore already 戊子 and the month 甲寅; 19:01 lies in
    // the 戌 hour, 19 to 21 o'clock.
    const four_pillars p = *pillars_of({2008, 2, 4}, 19, 1, pillar_start::solar_terms);
    EXPECT_EQ(pillar_texts(p), (std::array<std::string, 4>{"戊子年", "甲寅月", "甲戌日", "甲戌时"}));
}

TEST(Languages, EachLanguagesWords) {
    const lunar_date leap{2023, 2, 1, true}, newYear{2024, 1, 1};
    const four_pillars p = *pillars_of({2008, 2, 4}, 19, 1, pillar_start::solar_terms);
    // Every field after lang is a string and the rows are filled by position, so two texts in the
    // wrong order still compile and only show up as failed expectations.
    struct Case {
        language lang;
        std::string leapMonth, label, newYearText, yearText, term, festival, phase, weekday, title, pillar, zone;
    } const cases[] = {
        {language::zh_hant, "閏二月", "閏二月", "甲辰年（龍）正月初一", "甲辰年（龍）", "驚蟄", "重陽", "望", "星期一", "2024年2月", "甲戌時",
         "（UTC+9）"},
        {language::en, "Leap Second Month", "Mo2bis", "First Month 1, Year of the Dragon (jia-chen)", "Year of the Dragon (jia-chen)",
         "Insects awaken", "Double Ninth Festival", "Full Moon", "Monday", "February 2024", "jia-xu hour", " (UTC+9)"},
        {language::ko, "윤2월", "윤2월", "갑진년 (용띠) 1월 1일", "갑진년 (용띠)", "경칩", "중양절", "망", "월요일", "2024년 2월", "갑술시",
         " (UTC+9)"},
        {language::vi, "tháng 2 Nhuận", "Th2N", "mùng 1 tháng Giêng năm Giáp Thìn (Rồng)", "năm Giáp Thìn (Rồng)", "Kinh Trập",
         "Tết Trùng Cửu", "Trăng tròn", "Thứ Hai", "Tháng 2 năm 2024", "giờ Giáp Tuất", " (UTC+9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(tag(c.lang)));
        EXPECT_EQ(leap.month_name(c.lang), c.leapMonth);
        // The label is the short form: English and Vietnamese abbreviate it (Mo2bis, Th2N), while
        // Traditional Chinese and Korean repeat the full name.
        EXPECT_EQ(leap.month_label(c.lang), c.label);
        EXPECT_EQ(lunar_date_text(newYear, c.lang), c.newYearText);
        EXPECT_EQ(lunar_year_text(2024, c.lang), c.yearText);
        EXPECT_EQ(term_name(5, c.lang), c.term);
        EXPECT_EQ(name(festival::double_ninth, c.lang), c.festival);
        EXPECT_EQ(name(moon_phase::full_moon, c.lang), c.phase);
        EXPECT_EQ(weekday_text(std::chrono::Monday, c.lang), c.weekday);
        EXPECT_EQ(month_title(2024, 2, c.lang), c.title);
        // The pillars come in the order year, month, day, hour, so index 3 is the hour.
        EXPECT_EQ(pillar_texts(p, c.lang)[3], c.pillar);
        // Offsets are in minutes: 540 / 60 = 9.
        EXPECT_EQ(zone_note(540, c.lang), c.zone);
    }
    EXPECT_EQ(zone_note(480, language::zh_hans), "（北京时间，UTC+8）");
    // A part hour is written out: 510 = 8 × 60 + 30, so UTC+8:30.
    EXPECT_EQ(zone_note(510, language::en), " (UTC+8:30)");
    EXPECT_EQ(term_name(16, language::zh_hant), "處暑");
    EXPECT_EQ(term_name(8, language::zh_hant), "穀雨");
    // Japan writes the terms its own way (啓蟄, 処暑), and the 旧暦 in figures.
    EXPECT_EQ(term_name(5, language::ja), "啓蟄");
    EXPECT_EQ(term_name(16, language::ja), "処暑");
    EXPECT_EQ(lunar_date_text({2033, 11, 1, true}, language::ja, calendar::japanese), "癸丑年（牛）閏11月1日");
    EXPECT_EQ(name(festival::setsubun, language::ja), "節分");
}

// Vietnam's zodiac keeps the buffalo and the cat, in every language; China's
// and Korea's the ox and the rabbit.
TEST(Languages, VietnamsBuffaloAndCat) {
    // 2023 is 癸卯 and 2021 is 辛丑; 卯 and 丑 are the two branches whose animals differ in Vietnam.
    const stem_branch catYear = year_pair(2023), buffaloYear = year_pair(2021);
    EXPECT_EQ(catYear.animal(language::vi, calendar::vietnamese), "Mèo");
    // The calendar chooses the animal and the language only the word for it, so Vietnamese text on
    // the Chinese calendar still says rabbit.
    EXPECT_EQ(catYear.animal(language::vi, calendar::chinese), "Thỏ");
    EXPECT_EQ(catYear.animal(language::en, calendar::vietnamese), "Cat");
    EXPECT_EQ(catYear.animal(language::en, calendar::korean), "Rabbit");
    EXPECT_EQ(catYear.animal(language::zh_hans, calendar::vietnamese), "猫");
    EXPECT_EQ(buffaloYear.animal(language::vi, calendar::vietnamese), "Trâu");
    EXPECT_EQ(buffaloYear.animal(language::en, calendar::vietnamese), "Buffalo");
    EXPECT_EQ(buffaloYear.animal(language::en), "Ox");
    EXPECT_EQ(lunar_year_text(2023, language::vi, calendar::vietnamese), "năm Quý Mão (Mèo)");
}

// Every name of every language is there, and the names of one kind differ.
TEST(Languages, EveryNameIsThereAndDistinct) {
    for (language lang : kAll) {
        SCOPED_TRACE(std::string(tag(lang)));
        // The sets hold views, not copies, so the names must outlive the calls that return them.
        std::set<std::string_view> terms, festivals, cycle;
        for (int n = 1; n <= 24; ++n) terms.insert(term_name(n, lang));
        // The cast needs the festival values to run from 0 to kFestivalCount - 1 without gaps.
        for (int f = 0; f < kFestivalCount; ++f) festivals.insert(name(festival(f), lang));
        for (int i = 0; i < 60; ++i) cycle.insert(stem_branch(i).name(lang));
        // A set drops duplicates, so a full count proves that no two names are equal.
        EXPECT_EQ(terms.size(), 24u);
        EXPECT_EQ(festivals.size(), size_t(kFestivalCount));
        EXPECT_EQ(cycle.size(), 60u);
        // A single empty name would still count as distinct, so the sizes above can't catch it.
        EXPECT_FALSE(terms.count({}) || festivals.count({}) || cycle.count({}));
        for (int d = 1; d <= 30; ++d) EXPECT_FALSE((lunar_date{2024, 1, d}).day_name(lang).empty());
        EXPECT_EQ(language_from_tag(tag(lang)), lang);
    }
    EXPECT_EQ(language_from_tag("ZH-hant"), language::zh_hant);
    // A bare "zh" leaves the script open, so it yields no language rather than a default.
    EXPECT_FALSE(language_from_tag("zh").has_value());
    EXPECT_FALSE(language_from_tag("fr").has_value());
    EXPECT_EQ(language_from_tag("JA"), language::ja);
}

// Unlike language_from_tag, this lookup always gives a language: Simplified Chinese for the empty
// string, C, POSIX and German, and for en_US too, although English texts exist. For Chinese the
// region picks the script, and a codeset or modifier such as ".UTF-8@x" doesn't change the result.
TEST(Languages, OfALocale) {
    const struct {
        const char* locale;
        language lang;
    } cases[] = {
        {"zh_TW.UTF-8", language::zh_hant}, {"zh_HK", language::zh_hant},     {"zh_MO.UTF-8@x", language::zh_hant},
        {"zh_CN.UTF-8", language::zh_hans}, {"zh_SG", language::zh_hans},     {"ko_KR.UTF-8", language::ko},
        {"vi_VN", language::vi},            {"en_US.UTF-8", language::zh_hans},    {"C.UTF-8", language::zh_hans},
        {"POSIX", language::zh_hans},       {"", language::zh_hans},          {"de_DE", language::zh_hans},
        {"ja_JP.UTF-8", language::ja},
    };
    for (const auto& c : cases) EXPECT_EQ(language_of_locale(c.locale), c.lang) << c.locale;
}

}  // namespace
