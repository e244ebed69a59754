// ΔT = TT − UT for the library's astronomical model, tabulated from Swiss
// Ephemeris's own model, so that the model's instants in UT meet the tables'
// where the tables end.
#pragma once
#include <string>

namespace tablegen {

// DeltaTTable.h and DeltaTTable.cpp for calendar/tables.
void writeDeltaTTables(const std::string& outDir);

}  // namespace tablegen
