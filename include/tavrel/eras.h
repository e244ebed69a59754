// Dates as the records write them: the eras (年号) of China from −220 to
// 1912, every regime of a divided age side by side, the years of the
// Republic (民国) from 1912, the reign years of Korea's kings from 1391, and
// the eras (元号) of Japan from 593, from the DDBC Time Authority Database
// (Dharma Drum Buddhist College; CC BY-SA 3.0) and, for Japan's since 大正,
// Unicode CLDR.
//
// An era date is told in the months its own regime kept: 吴 began 嘉禾六年
// on 12 February 237, 魏 青龙五年 on 13 February. Those are the months of
// the calendar as issued (lunar.h) but where DDBC gives a regime months of
// its own. An era's years begin where DDBC begins them: a year of 秦 and
// 汉 began with 十月 until 太初, whose 元年 had fifteen months. A Korean
// reign year is a year of the Korean calendar, from its 正月. A year of the
// Republic is a Gregorian year (民国115年 is 2026), its months and days
// Gregorian.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendars.h"
#include "date.h"
#include "language.h"
#include "parse.h"

namespace tavrel {

// The names are the library's own, valid for the whole program.
struct era_date {
    std::string_view dynasty;  // the regime: "清", "曹魏", "孫吳", "朝鮮", "中华民国"
    std::string_view emperor;  // "聖祖"; empty for the Republic
    std::string_view era;      // "康熙"; empty for a reign's years ("世宗五年")
    int year = 0;         // 1 is 元年
    int month = 0;        // 1…12, or for the months named by their branch the month of that branch (子 11 … 亥 10)
    bool leap = false;    // a second month of its number (閏, or 後 where the year ended with it)
    int day = 0;
    bool beyond_reign = false;  // the sources used the era beyond its reign: DDBC marks the year so
    std::string text;     // "康熙五十二年三月十八", "世宗五年三月初一", "民国115年12月17日"
};

// Every era date of a day, one for each regime whose era covers it, in the
// order of the regimes' first days; empty where no era applies (before −220,
// or Korea outside 1391…1895 and China after 1912 but for 民国). Texts in
// the language's script: Simplified for zh-Hans, Traditional for the rest.
// With calendar::japanese, Japan's instead (元号, from 593): one date, or
// two while its two courts kept their own eras (北朝 and 南朝, 1331–1392),
// written as Japan writes them (令和8年12月17日, 慶応4年1月3日; "Reiwa 8,
// December 17" in English), in the 旧暦 until 1872 and in the Gregorian
// calendar from 1873.
std::vector<era_date> era_dates(sys_days day, language lang = language::zh_hans, calendar cal = calendar::chinese);
// The same into a vector the caller keeps, whose elements' strings are used
// again: for many days in turn.
void era_dates(sys_days day, language lang, calendar cal, std::vector<era_date>& into);
void era_dates(sys_days day, language lang, std::vector<era_date>& into);

// The day of an era date as the sources write it: 康熙五十二年三月十八,
// 清康熙52年3月18日, 吴嘉禾六年正月初一, 世宗五年三月初一, 民国115年12月17日,
// 贞观元年正月朔 … Besides the day, a note where the reading needs one (a year
// DDBC marks as used beyond the reign). An era several regimes used is an
// error that lists each and says how to choose.
struct era_reading {
    sys_days day;
    era_date date;  // as read, in the text's script
    std::string note;
};
// Japan's eras are read too: 令和8年12月17日, 令和八年十二月十七日, 慶応4年1月3日
// (a day of the 旧暦), R8.12.17, R08.12.17, R8/12/17, H31.4.30, and with the
// era ligatures ㋿ ㍻ ㍼ ㍽ ㍾ and full-width figures (as NFKC folds them). A
// name Japan and China both used (建武, 天平) is read as the preferred
// calendar's, Japan's where it is calendar::japanese. A year or day after a
// modern era ended (平成32年, 平成31年5月1日), as Japanese forms still meet
// them, is read as the Gregorian date it names, with a note.
parsed<era_reading> from_era(std::string_view text, calendar prefer = calendar::chinese);

// Whether a text begins as an era date does (a name the era table knows,
// or 民国), so that a face can tell it from other dates before reading it.
bool looks_like_era(std::string_view text);

}  // namespace tavrel
