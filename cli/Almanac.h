// How the command tells a day's almanac as JSON: the members of its object
// (which `pick` extends). The page to read is the library's almanac_page.
#pragma once

#include <string>

#include "Json.h"
#include "tavrel/almanac.h"

namespace cli {

// The members of a day's almanac object, in their order.
void appendAlmanacMembers(JsonWriter& j, const tavrel::day_almanac& a, tavrel::language lang = tavrel::language::zh_hans);

}  // namespace cli
