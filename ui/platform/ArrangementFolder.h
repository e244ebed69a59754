// A person's arrangement files for the window, read as the command reads
// them: every regular *.txt of $XDG_CONFIG_HOME/tavrel/holidays/, by name.
#pragma once

#include <QString>

#include "tavrel/holidays.h"

namespace ui {

// Reads the folder into `overlay`. A file that cannot be read or holds a
// malformed line is left out, and the reasons ("FILE:LINE: reason") come back
// one a line; empty when all went well.
QString loadArrangementFolder(tavrel::holiday_overlay& overlay);

}  // namespace ui
