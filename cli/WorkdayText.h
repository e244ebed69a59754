// How the command words a day's working status.
#pragma once

#include <string>

#include "Commands.h"

namespace cli {

// "班（春节）", "休（国庆）", "班", "休"; in Japan "休日（春分の日）", "平日"; in
// Korea "휴일（추석）", "평일".
std::string statusWord(const tavrel::day_status& s);

// Names on standard error the years in [from, to] whose arrangement is not
// known, those before the built-in data and those not yet announced, so
// that a count or a date is read for what it is.
void noteUnannounced(tavrel::sys_days from, tavrel::sys_days to, const tavrel::holiday_overlay& overlay, Io& io);

}  // namespace cli
