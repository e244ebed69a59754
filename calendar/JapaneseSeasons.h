// Japan's 雑節 and 節句, the days Japanese calendars print beside the terms,
// reckoned at Japan's time (JST; Tokyo's mean time before 1888) from 1873,
// when Japan took the Gregorian calendar:
//  - 節分: the day before 立春.
//  - 彼岸: the seven days centred on 春分 and on 秋分; 彼岸入り is the first,
//    彼岸明け the last.
//  - 社日: the 戊 day nearest 春分 and 秋分; where the equinox falls on a 癸
//    day, between two 戊 days five days off, the one nearer its instant
//    (before noon the earlier).
//  - 八十八夜: the 88th day counting 立春 as the first; 二百十日 and 二百二十日
//    the 210th and 220th.
//  - 入梅 and 半夏生: the days the Sun reaches 80° and 100°.
//  - 土用入り: the days the Sun reaches 27°, 117°, 207° and 297°; each 土用
//    runs to the day before the next 立 (立夏, 立秋, 立冬, 立春).
//  - The five 節句 on their Gregorian dates: 人日 (1-7), 上巳 (3-3), 端午
//    (5-5), 七夕 (7-7), 重陽 (9-9).
// The terms are the library's (its tables 1900–2200); 80°, 100° and the
// 土用 longitudes come from its model, within seconds of the ephemeris.
// Before 1873 the 節句 fall on the 旧暦's 1-7, 3-3, 5-5, 7-7 and 9-9, and
// the 雑節 of the old calendars, which reckoned the terms their own way, are
// not given. Internal to the library.
#pragma once

#include <array>

#include "FestivalsOf.h"
#include "tavrel/festivals.h"

namespace tavrel::detail {

// The five 節句: on these Gregorian dates from 1873, on these dates of the
// 旧暦 before.
inline constexpr FixedFestival kSekku[] = {
    {festival::jinjitsu, 1, 7}, {festival::double_third, 3, 3}, {festival::dragon_boat, 5, 5},
    {festival::qixi, 7, 7},     {festival::double_ninth, 9, 9},
};
// And the 雑節: the festivals from 節分 to 二百二十日 in the enum.
constexpr int kZassetsuCount = int(festival::nihyakuhatsuka) - int(festival::setsubun) + 1;

struct SeasonDays {
    std::array<festival_day, 24> items{};
    int count = 0;
};

// The 雑節 and the 節句 of a Gregorian year from 1873, by day.
SeasonDays japaneseSeasonDays(int year);

}  // namespace tavrel::detail
