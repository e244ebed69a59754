// The festivals of a day whose lunar date and term are known already, so
// that describing a day reads them once. Internal to the library.
#pragma once

#include <optional>

#include "tavrel/festivals.h"
#include "tavrel/lunar.h"
#include "tavrel/terms.h"

namespace tavrel::detail {

festival_set festivalsOf(sys_days day, const lunar_date& lunar, const std::optional<solar_term>& term, calendar cal);

}  // namespace tavrel::detail
