// 六曜 (rokuyō), the six days Japanese calendars print beside each date and
// people choose weddings (大安) and funerals (not on 友引) by. They follow
// the 旧暦: (month + day) mod 6, a leap month counting as its month, so that
// every month begins on its own one (正月 and 七月 on 先勝, 八月 on 友引 …)
// and 八月十五日 is always 仏滅.
#pragma once

#include <cstdint>
#include <string_view>

#include "date.h"
#include "language.h"
#include "lunar.h"

namespace tavrel {

enum class rokuyo : std::uint8_t {
    taian,       // 大安, (month + day) mod 6 = 0
    shakko,      // 赤口
    sensho,      // 先勝
    tomobiki,    // 友引
    senbu,       // 先負
    butsumetsu,  // 仏滅
};

// The 六曜 of a date of the Japanese calendar.
constexpr rokuyo rokuyo_of(const lunar_date& date) { return rokuyo((date.month + date.day) % 6); }

// The 六曜 of a day, by its date in the Japanese calendar: not_served
// before 593, out_of_range outside the library's years.
result<rokuyo> rokuyo_on(sys_days day);

// "大安", "Taian", "대안"; Japanese calendars write 仏滅, Chinese 佛灭/佛滅.
std::string_view name(rokuyo r, language lang = language::zh_hans);

// "taian", "shakko", "sensho", "tomobiki", "senbu", "butsumetsu".
std::string_view key(rokuyo r);

}  // namespace tavrel
