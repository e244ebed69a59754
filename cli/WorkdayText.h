// How the command words a day's working status.
#pragma once

#include <string>

#include "Commands.h"

namespace cli {

// "班（春节）", "休（国庆）", "班", "休".
std::string statusWord(const tavrel::day_status& s);

// "2027年放假安排尚未公布": a year to come is not yet announced,
// one gone by is not in the built-in data.
std::string unannouncedNote(int year, int thisYear);

}  // namespace cli
