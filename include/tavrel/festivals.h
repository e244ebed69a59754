// The traditional festivals: twelve on fixed lunar dates, 除夕 on the last day
// of the lunar year, and the term days 清明 and 冬至. A leap month holds none
// (闰五月初五 is not 端午).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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
};

constexpr int kFestivalCount = 15;

// 清明 and 冬至 are the days of solar terms, and are usually told as the term.
constexpr bool is_term_day(festival f) { return f == festival::qingming || f == festival::winter_solstice; }

std::string_view name(festival f);

// A stable ASCII key that never changes with the order of the enum:
// "spring_festival", "mid_autumn". Calendar exports build their UIDs on it.
std::string_view key(festival f);

// The festivals of one day, at most two.
struct festival_set {
    std::array<festival, 2> items{};
    int count = 0;
    const festival* begin() const { return items.data(); }
    const festival* end() const { return items.data() + count; }
    bool empty() const { return count == 0; }
};

festival_set festivals_on(sys_days day);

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

result<festival_list> festivals_of_year(int lunar_year);

}  // namespace tavrel
