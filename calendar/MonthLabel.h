// A lunar month's name on its first day in a month view, which a date read
// back may also be written with.
#pragma once

#include <string>

#include "tavrel/language.h"
#include "tavrel/lunar.h"

namespace tavrel::detail {

// In Chinese the last two months by their old names (冬月, 腊月), as wall
// calendars print them, so that every name, 闰冬月 too, keeps to three
// characters; in other languages the short month label ("Mo2bis", "Th2N").
std::string cellMonthLabel(const lunar_date& l, language lang);

}  // namespace tavrel::detail
