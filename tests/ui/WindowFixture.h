// A real main window, offscreen, with the clock set and the message boxes
// recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "UntMain.h"
#include "platform/GridImage.h"
#include "platform/MaskShape.h"
#include "platform/Seams.h"

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The colour a pixel of anti-aliased text on the pale fill leans to.
inline bool isReddish(QRgb p) { return qRed(p) - std::max(qGreen(p), qBlue(p)) > 60; }
inline bool isBluish(QRgb p) { return qBlue(p) - std::max(qRed(p), qGreen(p)) > 60; }
inline bool isGreenish(QRgb p) { return qGreen(p) - std::max(qRed(p), qBlue(p)) > 60; }

struct RecordedMessage {
    QString text, caption;
    ui::MessageIcon icon;
};

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        window.reset();
        ui::setClock({});
        ui::setMessageHandler({});
    }

    // Starts the window at a clock moment, as the program does.
    TFrmWnl& start(int year, int month, int day, int hour = 10, int minute = 30) {
        messages.clear();
        clock = QDateTime(QDate(year, month, day), QTime(hour, minute));
        ui::setClock([this] { return clock; });
        ui::setMessageHandler([this](QWidget*, const QString& text, const QString& caption, ui::MessageIcon icon) {
            messages.push_back({text, caption, icon});
        });
        window = std::make_unique<TFrmWnl>();
        FrmWnl = window.get();
        window->show();
        return *window;
    }

    TFrmWnl& w() { return *window; }

    // The window as a person sees it, the marker's mask included.
    QImage screen() { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb gridPixel(int x, int y) { return window->Img1->surface().pixel(x, y); }

    void clickGrid(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window->Img1, button, Qt::NoModifier, QPoint(x, y));
    }
    // The centre of the cell of day d of the shown month.
    QPoint cellOf(int day) const {
        const int k = window->FirstCol + day - 1;
        return {(k % 7) * 64 + 32, (k / 7 + 1) * 47 + 23};
    }
    // A person's pick: open the list, move to the item, press Enter.
    void pick(QComboBox* list, int index) {
        list->showPopup();
        QAbstractItemView* view = list->view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_EQ(list->currentIndex(), index);
        ASSERT_FALSE(view->isVisible());
    }
    void typeYear(const QString& text, bool enter) {
        window->EdtYear->selectAll();
        QTest::keyClick(window->EdtYear, Qt::Key_Backspace);
        for (const QChar c : text)  // full-width digits too, which keyClicks cannot type
            QTest::sendKeyEvent(QTest::Click, window->EdtYear, Qt::Key_unknown, QString(c), Qt::NoModifier);
        if (enter) QTest::keyClick(window->EdtYear, Qt::Key_Return);
    }

    // Selects day d with a click and reads back the grid's text for it, the
    // way a screen reader gets it: "2008年1月15日 星期二 十二月初八".
    QString lunarTextOf(int day) {
        clickGrid(cellOf(day).x(), cellOf(day).y());
        return QAccessible::queryAccessibleInterface(window->Img1)->text(QAccessible::Name).section(' ', 2, 2);
    }

    QString selected() const {
        return QStringLiteral("%1-%2-%3").arg(window->SelDate.Year).arg(window->SelDate.Month).arg(window->SelDate.Day);
    }

    QDateTime clock;
    std::vector<RecordedMessage> messages;
    std::unique_ptr<TFrmWnl> window;
};
