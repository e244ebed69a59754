// A day's almanac in a dialog of its own: the whole page, the twelve
// periods included, as text a screen reader reads line by line. Esc closes
// it.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace ui {

class AlmanacDialog : public QDialog {
    Q_OBJECT
public:
    // `title` names the day; `page` is the almanac's page.
    AlmanacDialog(const QString& title, const QString& page, QWidget* parent = nullptr);

    QPlainTextEdit* text() const { return text_; }

private:
    QPlainTextEdit* text_;
};

}  // namespace ui
