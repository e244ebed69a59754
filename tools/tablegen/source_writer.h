// Writes a generated table as C++ source.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tablegen {

// A constant array of 32-bit words, twelve to a line, each line commented
// with its Gregorian year (the first is `firstYear`).
std::string wordTableSource(const std::string& name, const std::string& description,
                            const std::vector<uint32_t>& words, int firstYear,
                            const std::string& header = "Tables.h");

void writeFile(const std::string& path, const std::string& text);

}  // namespace tablegen
