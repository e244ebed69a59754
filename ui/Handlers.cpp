// What a person does: each handler sets the inputs to the new selection and
// redraws.
#include <QComboBox>
#include <QDate>
#include <QLineEdit>

#include "UntMain.h"
#include "platform/AlmanacDialog.h"
#include "platform/Language.h"
#include "platform/GridImage.h"
#include "platform/Seams.h"
#include "platform/Utf8.h"
#include "tavrel/almanac.h"

void TFrmWnl::UdYearClick(ui::UpDown::Button) {
    EdtYear->setText(QString::number(UdYear->position() + 1900));
    RefreshView();
}

// The month buttons count from the year the spinner holds, not from a typed
// year not yet confirmed; the day goes back to the 1st, which every month has.
void TFrmWnl::BitBtn2Click() {
    int year = UdYear->position() + 1900, month = cbom->currentIndex() + 1;
    if (year == 1900 && month == 1) return;
    if (--month < 1) {
        month += 12;
        --year;
    }
    selectDay(year, month, 1);
}

void TFrmWnl::BitBtn1Click() {
    int year = UdYear->position() + 1900, month = cbom->currentIndex() + 1;
    if (year == 2050 && month == 12) return;
    if (++month > 12) {
        month -= 12;
        ++year;
    }
    selectDay(year, month, 1);
}

void TFrmWnl::sbtnnowClick() {
    selectNow();
    RefreshView();
}

void TFrmWnl::EdtYearKeyPress(char& key) {
    if (key != 13) return;
    const int year = yearFromEdit();
    if (year == 0 || year < 1900 || year > 2050) {
        ui::showMessage(this, tr("年份在1900-2050之间"), tr("错误"), ui::MessageIcon::Error);
        return;
    }
    RefreshView();
}

void TFrmWnl::cbomChange() { RefreshView(); }
void TFrmWnl::cbodChange() { RefreshView(); }
void TFrmWnl::cbosChange() { RefreshView(); }
void TFrmWnl::cbominChange() { RefreshView(); }
void TFrmWnl::chkjqClick() { RefreshView(); }

void TFrmWnl::selectDay(int year, int month, int day) {
    UdYear->setPosition(year - 1900);
    EdtYear->setText(QString::number(year));
    cbom->setCurrentIndex(month - 1);
    cbod->setCurrentIndex(day - 1);
    RefreshView();
}

// The arrows move the selection by a day or a week, into the month before or
// after as needed; Page Up and Page Down by a month, keeping the day where
// the month has it; Home goes to today. Nothing moves past 1 January 1900 or
// 31 December 2050.
void TFrmWnl::Img1KeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Home) {
        sbtnnowClick();
        return;
    }
    if (MonthDays == 0) return;  // no accepted day to move from
    const QDate from(SelDate.Year, SelDate.Month, SelDate.Day);
    QDate to;
    switch (key) {
        case Qt::Key_Left: to = from.addDays(-1); break;
        case Qt::Key_Right: to = from.addDays(1); break;
        case Qt::Key_Up: to = from.addDays(-7); break;
        case Qt::Key_Down: to = from.addDays(7); break;
        case Qt::Key_PageUp: to = from.addMonths(-1); break;  // clamps to the month's last day
        case Qt::Key_PageDown: to = from.addMonths(1); break;
        default: return;
    }
    if (to < QDate(1900, 1, 1) || to > QDate(2050, 12, 31)) return;
    selectDay(to.year(), to.month(), to.day());
}

void TFrmWnl::ShowAlmanac(int cell) {
    const int day = cell - FirstCol + 1;
    if (MonthDays == 0 || day < 1 || day > MonthDays) return;
    const tavrel::sys_days d = *tavrel::to_days({SelDate.Year, SelDate.Month, day});
    const auto almanac = tavrel::almanac_of(d);
    if (!almanac) return;
    const QString title = tr("黄历 %1年%2月%3日").arg(SelDate.Year).arg(SelDate.Month).arg(day);
    auto* dialog = new ui::AlmanacDialog(title, *almanac, ui::language(), this);
    dialog->open();
}

// A left click on a day of the shown month selects it. The remainder strips
// at the right and bottom belong to the last column and row, as drawn.
void TFrmWnl::Img1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    if (button != Qt::LeftButton) return;
    const int cw = Img1->width() / 7, ch = Img1->height() / 7;
    const int column = std::min(x / cw, 6), row = std::min(y / ch, 6);
    const int cell = (row - 1) * 7 + column;
    if (cell < FirstCol || cell >= FirstCol + MonthDays) return;  // header, empty cells, refused date
    cbod->setCurrentIndex(cell - FirstCol);
    RefreshView();
}
