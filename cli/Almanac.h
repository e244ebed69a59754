// How the command tells a day's almanac: a page to read, or the members of
// its JSON object (which `pick` extends).
#pragma once

#include <string>

#include "Json.h"
#include "tavrel/almanac.h"

namespace cli {

// The members of a day's almanac object, in their order.
void appendAlmanacMembers(JsonWriter& j, const tavrel::day_almanac& a);

// The page: the date, 宜 and 忌 on lines of their own, the rest, then the
// twelve periods.
void appendAlmanacPage(std::string& out, const tavrel::day_almanac& a);

}  // namespace cli
