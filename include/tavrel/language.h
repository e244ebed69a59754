// The languages the calendar speaks: every name and text the library gives
// comes in Simplified Chinese (the default), Traditional Chinese as Taiwan
// and Hong Kong write it, English, Korean, Vietnamese and Japanese. Keys (of
// festivals, phases, JSON members) never change with the language; only the
// words do.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendars.h"

namespace tavrel {

enum class language : std::uint8_t { zh_hans, zh_hant, en, ko, vi, ja };
constexpr int kLanguageCount = 6;

// The BCP 47 tag: "zh-Hans", "zh-Hant", "en", "ko", "vi", "ja".
std::string_view tag(language lang);
// A tag as above, in any letter case ("zh-hant" too); nullopt otherwise.
std::optional<language> language_from_tag(std::string_view tag);

// The language of a POSIX locale name such as "zh_TW.UTF-8" or "ko_KR":
// zh_TW, zh_HK and zh_MO (and zh_Hant) give Traditional Chinese, ko_* Korean,
// vi_* Vietnamese; every other locale, English ones too, and none,
// Simplified Chinese.
language language_of_locale(std::string_view locale);

// Words of the calendar's pages, in a language.
enum class word : std::uint8_t {
    solar_terms,    // 节气
    festivals,      // 节日
    moon_phases,    // 月相
    lunar,          // 农历, as "农历甲辰年…" begins
    anniversaries,  // 纪念日
    korean_lunar,   // 韩国农历, the Korean calendar as a whole
    vietnamese_lunar,
    japanese_lunar,  // 日本旧历 (旧暦)
    long_month,     // 大月，30天
    short_month,    // 小月，29天
    workdays_note,  // that working days are mainland China's, told in Chinese ("-" in Simplified Chinese)
    almanac_note,   // that the almanac is told in Chinese ("-" in Chinese)
    star_note,      // what a month grid's * marks: a term or festival too long for its cell
};
std::string_view text(word w, language lang);

// "星期一", "Monday", "월요일"; and the short column heads "一", "Mo", "월".
std::string_view weekday_text(std::chrono::weekday wd, language lang = language::zh_hans);
std::string_view weekday_short(std::chrono::weekday wd, language lang = language::zh_hans);

// A Gregorian month's title: "2024年2月", "February 2024", "2024년 2월".
std::string month_title(int year, int month, language lang);

// A Gregorian day of the year: "2月4日", "February 4", "2월 4일", "4/2".
std::string month_day_text(int month, int day, language lang);

// A civil time as a note: "（北京时间，UTC+8）", " (UTC+9)".
std::string zone_note(int utc_offset, language lang);

}  // namespace tavrel
