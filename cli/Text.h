// Terminal columns of UTF-8 text, and padding by them: a CJK character (and
// every other East Asian wide form this program prints) takes two columns.
#pragma once

#include <string>
#include <string_view>

namespace cli {

int displayWidth(std::string_view utf8);

// `text` padded with spaces to `width` columns: on the left, on the right, or
// on both sides (an odd space to the left).
std::string padLeft(std::string_view text, int width);
std::string padRight(std::string_view text, int width);
std::string center(std::string_view text, int width);

}  // namespace cli
