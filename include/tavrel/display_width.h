// How many terminal columns UTF-8 text takes: a CJK character (and every
// other East Asian wide form the calendar prints) two, a combining mark
// none, an escape sequence (ESC [ … letter) none.
#pragma once

#include <string>
#include <string_view>

namespace tavrel {

int display_width(std::string_view utf8);

// `text` with spaces after it up to `width` columns (none when it is wider).
std::string pad_right(std::string_view text, int width);

}  // namespace tavrel
