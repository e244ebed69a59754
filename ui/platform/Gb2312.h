// The engine speaks GB2312; the window converts at this one edge.
#pragma once

#include <QString>

namespace ui {
QString fromGb2312(const char* bytes);
QString fromGb2312(const char* bytes, int length);
}  // namespace ui
