// The window's colours, each named once.
#pragma once

#include <QColor>

namespace ui::colours {

constexpr QColor kPaleYellow(255, 255, 200);   // the window and the grid's cells
constexpr QColor kGreen(0, 128, 0);            // weekday headers, the selected day's marker
constexpr QColor kRed(255, 0, 0);              // weekend headers, terms, festivals, 休
constexpr QColor kBlue(0, 0, 255);             // day numbers and lunar dates
constexpr QColor kNavy(0, 0, 128);             // the panel's texts
constexpr QColor kDarkGrey(80, 80, 80);        // 班
constexpr QColor kActiveBorder(180, 180, 180);  // the marker's dashed outline

}  // namespace ui::colours
