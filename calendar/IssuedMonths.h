// Months the calendar as issued named otherwise than by their number, and
// the years they belong to. Internal.
#pragma once

#include <string_view>

#include "tavrel/language.h"
#include "tavrel/lunar.h"

namespace tavrel::detail {

enum class IssuedName : unsigned char {
    none,
    thirteenth,    // 十三月: the extra month at the end of a year of 春秋 and 战国
    laterNinth,    // 后九月: the extra month at the end of a year of 秦 and 汉 (begun with 十月)
    laterTwelfth,  // 后十二月: the second 十二月 of 23 and 239, where 正月 moved back to the 寅 month
    zhouZheng,     // 武周, 689–700: the 子 month, 正月, first of the year
    zhouLa,        // the 丑 month, 腊月
    zhouOne,       // the 寅 month, 一月
    jianZi,        // 唐肃宗, 761–762: the months named by their branch, 建子月 first
    jianChou,
    jianYin,
    jianMao,
    jianChen,
};

IssuedName issuedName(const lunar_date& date);

// The name in a language, long or short (a month grid's cell); empty for none.
std::string_view issuedText(IssuedName name, language lang, bool shortForm);

// The year the month belongs to as issued: under 武周 and 唐肃宗 the year
// began with the 子 month, two months before the lunar year turns.
inline int issuedYear(const lunar_date& date) {
    const IssuedName n = issuedName(date);
    return n == IssuedName::zhouZheng || n == IssuedName::zhouLa || n == IssuedName::jianZi || n == IssuedName::jianChou
               ? date.year + 1
               : date.year;
}

}  // namespace tavrel::detail
