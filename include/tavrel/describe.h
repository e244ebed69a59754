// A day as a calendar tells it, in the pieces the command and the window
// both show: the lunar date with its year, the festivals (those told as a
// term apart), the term with its time, and the four pillars as words.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "date.h"
#include "festivals.h"
#include "lunar.h"
#include "pillars.h"
#include "terms.h"

namespace tavrel {

struct day_description {
    civil_date date;
    std::chrono::weekday weekday;
    lunar_date lunar;
    festival_set festivals;  // every festival of the day, 清明 and 冬至 too
    std::optional<solar_term> term;

    // The festivals to name beside the term: all but one whose name in the
    // language is the term's (清明 and 冬至 in Chinese, told as the term).
    // In English 清明 is the Qingming Festival beside the term Bright and
    // clear, and both are named.
    festival_set named_festivals(language lang = language::zh_hans) const;
};

// out_of_range outside the served days.
result<day_description> describe_day(sys_days day, calendar cal = calendar::chinese);

// "甲辰年（龙）"; in a language, with the animal as the calendar keeps it:
// "Year of the Dragon (jia-chen)", "갑진년 (용띠)", "năm Giáp Thìn (Rồng)".
std::string lunar_year_text(int lunar_year, language lang = language::zh_hans, calendar cal = calendar::chinese);

// "甲辰年（龙）正月初一"; "First Month 1, Year of the Dragon (jia-chen)",
// "mùng 1 tháng Giêng năm Giáp Thìn (Rồng)".
std::string lunar_date_text(const lunar_date& date, language lang = language::zh_hans, calendar cal = calendar::chinese);

// "16:27"
std::string clock_text(int hour, int minute);

// "戊子年", "甲寅月", "甲戌日", "甲戌时"; "갑진년", "year jia-chen"…
std::array<std::string, 4> pillar_texts(const four_pillars& pillars, language lang = language::zh_hans);

}  // namespace tavrel
