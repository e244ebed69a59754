// The window's pictures, our own SVG drawings in ui/resources.
#pragma once

#include <QIcon>
#include <QString>

namespace ui {

// A 16 × 16 button glyph with its disabled image (greyed from the same drawing).
QIcon glyph(const QString& resource);

// The window's calendar-page icon, 32 × 32 (and its smaller sizes).
QIcon windowIcon();

}  // namespace ui
