// Events that fall within minutes of midnight in UTC+8: there the day of a
// lunar month's start or of a solar term hangs on the ephemeris and on ΔT,
// and the tables deserve a second look.
#pragma once
#include <string>
#include <vector>

#include "ephemeris.h"
#include "lunar_calendar.h"

namespace tablegen {

std::string nearMidnightReport(const Ephemeris& eph, const std::vector<LunarMonth>& months, int fromYear,
                               int toYear, double windowMinutes);

}  // namespace tablegen
