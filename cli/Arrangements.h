// A person's arrangement files: every *.txt in the holidays folder of their
// configuration ($XDG_CONFIG_HOME/tavrel/holidays/, by default
// ~/.config/tavrel/holidays/), by name, then each --holidays FILE in turn.
#pragma once

#include <string>
#include <vector>

#include "Arguments.h"
#include "Commands.h"

namespace cli {

// The option every command that answers about working days takes.
constexpr Option kHolidaysOption{0, "holidays", Option::required};

// The folder the files are read from; empty when neither XDG_CONFIG_HOME
// (absolute) nor HOME is set.
std::string holidayFolder(const char* xdgConfigHome, const char* home);

// Reads the folder and the files given with --holidays into `overlay`.
// kOk, or kBadData after naming "FILE:LINE: reason" (or why FILE could not
// be read) on standard error: nothing is answered with a bad file.
int loadArrangements(const Arguments& a, Io& io, tavrel::holiday_overlay& overlay);

}  // namespace cli
