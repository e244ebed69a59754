/*
 * Measures and pads text in terminal columns rather than bytes.
 */
#include "Text.h"

#include "tavrel/display_width.h"

namespace cli {

int displayWidth(std::string_view s) { return tavrel::display_width(s); }

std::string padLeft(std::string_view text, int width) {
    const int room = width - displayWidth(text);
    // A negative room would become a huge count as size_t.
    return std::string(size_t(room > 0 ? room : 0), ' ') + std::string(text);
}

std::string padRight(std::string_view text, int width) { return tavrel::pad_right(text, width); }

std::string center(std::string_view text, int width) {
    const int room = width - displayWidth(text);
    if (room <= 0) return std::string(text);
    // One column of text in six leaves five: three before, two after.
    const int left = (room + 1) / 2;
    return std::string(size_t(left), ' ') + std::string(text) + std::string(size_t(room - left), ' ');
}

}  // namespace cli
