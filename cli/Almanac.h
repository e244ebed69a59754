// How the command tells a day's almanac as JSON: one object a line, the
// library's record walked into it (pick adds its own members at the end).
// The page to read is the library's almanac_page.
#pragma once

#include <string>
#include <string_view>

#include "Json.h"
#include "tavrel/almanac.h"

namespace cli {

// The day's almanac as a JSON object and a newline; `extra` (",\"workday\":false")
// goes in before its closing brace.
void appendAlmanacLine(std::string& out, const tavrel::day_almanac& a, tavrel::language lang, std::string_view extra = {});

}  // namespace cli
