// How many terminal columns UTF-8 text takes: a CJK character (and every
// other East Asian wide form the calendar prints) two, a combining mark
// none, an escape sequence (ESC [ … letter) none.
#pragma once

#include <string_view>

namespace tavrel {

int display_width(std::string_view utf8);

}  // namespace tavrel
