// A day's almanac in a dialog of its own, laid out as a page from the
// almanac's one record: the date and lunar date as its heading, 宜 and 忌 each
// in a block of its own, the day's other facts in a two-column table, and
// the twelve periods as a table a screen reader walks cell by cell. Esc
// closes it.
#pragma once

#include <QDialog>

#include "tavrel/almanac.h"

class QLabel;
class QTableWidget;

namespace ui {

class AlmanacDialog : public QDialog {
    Q_OBJECT
public:
    // `title` names the day; the almanac's words in `lang` (Chinese in every
    // language: Traditional for zh_hant).
    AlmanacDialog(const QString& title, const tavrel::day_almanac& almanac, tavrel::language lang, QWidget* parent = nullptr);

    QLabel* heading() const { return heading_; }
    QLabel* yi() const { return yi_; }
    QLabel* ji() const { return ji_; }
    // The other facts: a label and its value on each row.
    QTableWidget* facts() const { return facts_; }
    QTableWidget* hours() const { return hours_; }

private:
    QLabel* heading_ = nullptr;
    QLabel* yi_ = nullptr;
    QLabel* ji_ = nullptr;
    QTableWidget* facts_ = nullptr;
    QTableWidget* hours_ = nullptr;
};

}  // namespace ui
