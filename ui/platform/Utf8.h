// The library speaks UTF-8, in views into its name tables.
#pragma once

#include <QString>

#include <string_view>

namespace ui {
inline QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
}  // namespace ui
