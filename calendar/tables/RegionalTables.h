// The Korean, Vietnamese and Japanese calendars over the years of the Chinese tables,
// written by tools/tablegen and packed as LunarTable is (engine/tables).
#pragma once

#include <cstdint>

#include "tables/TableExtent.h"

extern const std::uint32_t KoreanLunarTable[kTableWords];
extern const std::uint32_t VietnameseLunarTable[kTableWords];
extern const std::uint32_t JapaneseLunarTable[kTableWords];
