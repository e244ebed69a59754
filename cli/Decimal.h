// A whole number in decimal, written by hand into a caller's buffer: on the
// path of every converted date, where std::to_string's string would cost more.
#pragma once

#include <cstddef>
#include <string_view>

namespace cli {

struct DecimalDigits {
    char text[24];
};

// The digits of `value`, with a '-' before a negative one, held in `buffer`.
inline std::string_view decimal(long value, DecimalDigits& buffer) {
    char* const end = buffer.text + sizeof buffer.text;
    char* p = end;
    unsigned long u = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (value < 0) *--p = '-';
    return std::string_view(p, std::size_t(end - p));
}

}  // namespace cli
