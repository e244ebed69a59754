#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);

// Writes one input in the layout the fuzz target reads.
void writeFuzzInput(std::FILE* f, std::int16_t year, std::int16_t month, std::int16_t day, std::int32_t n, double x);
