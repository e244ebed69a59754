// The year as typed: an optional sign and ASCII decimal digits. Anything
// else (spaces, letters, full-width digits, an empty text) reads as 0,
// which no check accepts.
#pragma once

#include <QString>

namespace ui {
int yearFromText(const QString& text);
}
