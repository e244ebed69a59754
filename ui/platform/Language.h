// The window's language: Traditional Chinese where the locale is Taiwan's,
// Hong Kong's or Macau's (or names the Traditional script), Japanese where
// it is Japanese, Simplified Chinese everywhere else. In Japanese the window
// shows the Japanese calendar (旧暦) and each day's 六曜. Its own texts come from Qt translations, the
// calendar's names from the library in the same language. The days off it
// marks are mainland China's, or Japan's or Korea's where the locale's
// language is Japanese or Korean.
#pragma once

#include <QLocale>
#include <QString>

#include "tavrel/holidays.h"
#include "tavrel/language.h"

class QCoreApplication;

namespace ui {

tavrel::language languageOf(const QLocale& locale);

// Chooses the language of the locale and installs its translations into
// the application; call once, before the window is made.
void installLanguage(QCoreApplication& app, const QLocale& locale = QLocale::system());

// Whose days off a locale's person keeps: Japan's for Japanese, Korea's for
// Korean, else mainland China's.
tavrel::country countryOf(const QLocale& locale);

// The language, the country and the calendar chosen.
tavrel::language language();
tavrel::country country();
tavrel::calendar calendar();

// Column c's weekday (0 Monday) as the grid's head and a screen reader name
// it: 星期一, 月曜日.
QString weekdayName(int column);
// Its one character in the window's language: 一, 月.
QString weekdayChar(int column);

// A day off's holiday in the window's language: 春節 for 春节. A name a
// person's arrangement file gives stands as written.
QString holidayName(std::string_view name);

}  // namespace ui
