// A person's arrangement files for the commands: the folder of their
// configuration, then each --holidays FILE, read by the library's one reader.
#pragma once

#include "Arguments.h"
#include "Commands.h"

namespace cli {

// The option every command that shows working days takes.
constexpr Option kHolidaysOption{0, "holidays", Option::required};

// What a command does when a file is left out.
enum class BadFile {
    refuse,  // its answer would be wrong: name the files and answer nothing
    skip,    // it shows working days beside other things: name them and go on
};

// Reads the folder and the --holidays files into `overlay`, naming on
// standard error each entry skipped and each file left out ("FILE:LINE:
// reason"). kOk, or kBadData when a file was left out and `bad` is refuse.
int loadArrangements(const Arguments& a, Io& io, tavrel::holiday_overlay& overlay, BadFile bad);

}  // namespace cli
