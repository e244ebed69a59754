// The festivals of a day whose lunar date and term are known already, so
// that describing a day reads them once. Internal to the library.
#pragma once

#include <optional>

#include "tavrel/festivals.h"
#include "tavrel/lunar.h"
#include "tavrel/terms.h"

namespace tavrel::detail {

// A festival on a fixed month and day (lunar, or Gregorian for Japan's 節句
// from 1873).
struct FixedFestival {
    festival which;
    int month;
    int day;
};

festival_set festivalsOf(sys_days day, const lunar_date& lunar, const std::optional<solar_term>& term, calendar cal);

}  // namespace tavrel::detail
