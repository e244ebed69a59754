// The traditional festivals of each calendar, reckoned in that calendar: days
// on fixed lunar dates, the last day of the lunar year (除夕), term days, and
// Korea's 한식 (寒食), 105 days after the winter solstice. A leap month holds
// none (闰五月初五 is not 端午).
//  - Chinese: 春节, 元宵, 龙抬头, 清明, 端午, 七夕, 中元, 中秋, 重阳, 寒衣, 下元,
//    冬至, 腊八, 小年 (12-23), 除夕.
//  - Korean: 설날, 정월 대보름, 삼짇날 (3-3), 한식, 부처님 오신 날 (4-8), 단오,
//    유두 (6-15), 칠석, 백중 (7-15), 추석, 중양절, 동지, 섣달 그믐.
//  - Vietnamese: Tết Nguyên Đán, Tết Nguyên Tiêu, Tết Hàn Thực (3-3), Thanh
//    Minh, Giỗ Tổ Hùng Vương (3-10), Phật Đản (4-15), Tết Đoan Ngọ, Vu Lan
//    (7-15), Tết Trung Thu, Tết Trùng Cửu, Tết Thường Tân (10-10), Tết Hạ
//    Nguyên (10-15), Ông Táo chầu trời (12-23), Giao thừa.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendars.h"
#include "language.h"
#include "date.h"

namespace tavrel {

enum class festival : std::uint8_t {
    spring_festival,   // 春节, 1-1
    lantern,           // 元宵, 1-15
    dragon_head,       // 龙抬头, 2-2
    qingming,          // 清明, the term day
    dragon_boat,       // 端午, 5-5
    qixi,              // 七夕, 7-7
    ghost,             // 中元, 7-15
    mid_autumn,        // 中秋, 8-15
    double_ninth,      // 重阳, 9-9
    winter_clothes,    // 寒衣, 10-1
    xiayuan,           // 下元, 10-15
    winter_solstice,   // 冬至, the term day
    laba,              // 腊八, 12-8
    little_new_year,   // 小年, 12-23
    new_years_eve,     // 除夕, the day before 春节
    double_third,      // 上巳, 3-3: 삼짇날, Tết Hàn Thực
    cold_food,         // 寒食: Korea's 한식, 105 days after 冬至
    hung_kings,        // Giỗ Tổ Hùng Vương, 3-10
    buddhas_birthday,  // 佛诞: 4-8 in Korea, 4-15 in Vietnam
    yudu,              // 流头, 유두, 6-15
    new_rice,          // 常新, Tết Thường Tân, 10-10
    // Japan's 雑節 and 節句 (the other four 節句 are double_third, dragon_boat,
    // qixi and double_ninth), reckoned as calendar::japanese says below.
    setsubun,          // 節分, the day before 立春
    higan_spring,      // 彼岸入り of spring: 春分 − 3 days
    higan_spring_end,  // 彼岸明け: 春分 + 3 days
    higan_autumn,      // 彼岸入り of autumn: 秋分 − 3 days
    higan_autumn_end,  // 彼岸明け: 秋分 + 3 days
    shanichi_spring,   // 社日, the 戊 day nearest 春分
    shanichi_autumn,   // 社日, the 戊 day nearest 秋分
    hachijuhachiya,    // 八十八夜, 立春 + 87 days
    nyubai,            // 入梅, the Sun at 80°
    hangesho,          // 半夏生, the Sun at 100°
    doyo_spring,       // 土用入り: the Sun at 27°, to the day before 立夏
    doyo_summer,       // the Sun at 117°, to the day before 立秋
    doyo_autumn,       // the Sun at 207°, to the day before 立冬
    doyo_winter,       // the Sun at 297°, to the day before 立春
    nihyakutoka,       // 二百十日, 立春 + 209 days
    nihyakuhatsuka,    // 二百二十日, 立春 + 219 days
    jinjitsu,          // 人日, 1-7, the first 節句
};

// Every festival of every calendar.
constexpr int kFestivalCount = 38;

// How many festivals a calendar keeps in a year: 15 Chinese, 13 Korean, 14
// Vietnamese, 21 Japanese. Japan's are its 雑節 and its five 節句 (人日 1-7,
// 上巳 3-3, 端午 5-5, 七夕 7-7, 重陽 9-9), reckoned at Japan's time: from 1873
// the 節句 on Gregorian dates and the 雑節 from the Sun (節分 the day before
// 立春; 彼岸 the seven days centred on each equinox; 社日 the 戊 day nearest
// it, the one nearer its instant where two are five days off; 八十八夜,
// 二百十日 and 二百二十日 the 88th, 210th and 220th day from 立春 as the
// first; 入梅 and 半夏生 the Sun at 80° and 100°; 土用入り at 27°, 117°, 207°
// and 297°, each 土用 ending the day before the next 立). Before 1873 only
// the 節句, on the 旧暦's dates.
int festivals_kept(calendar cal);

// 清明 and 冬至 are the days of solar terms, and are usually told as the term.
constexpr bool is_term_day(festival f) { return f == festival::qingming || f == festival::winter_solstice; }

// 中秋; in a language: "Mid-Autumn Festival", "추석", "Tết Trung Thu".
std::string_view name(festival f, language lang = language::zh_hans);

// A stable ASCII key that never changes with the order of the enum:
// "spring_festival", "mid_autumn". Calendar exports build their UIDs on it.
std::string_view key(festival f);

// The festivals of one day, at most three.
struct festival_set {
    std::array<festival, 3> items{};
    int count = 0;
    const festival* begin() const { return items.data(); }
    const festival* end() const { return items.data() + count; }
    bool empty() const { return count == 0; }
};

festival_set festivals_on(sys_days day, calendar cal = calendar::chinese);

struct festival_day {
    festival which;
    sys_days day;
};

// The festivals of a lunar year in the order of their days; a year the
// reckoning cannot place gives fewer.
struct festival_list {
    std::array<festival_day, kFestivalCount> items{};
    int count = 0;
    const festival_day* begin() const { return items.data(); }
    const festival_day* end() const { return items.data() + count; }
};

result<festival_list> festivals_of_year(int lunar_year, calendar cal = calendar::chinese);

}  // namespace tavrel
