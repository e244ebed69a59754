// The main window: the month grid on the left, the inputs, the two solar-term
// boxes and the four pillars on the right, a title row on top.
#pragma once

#include <QFont>
#include <QWidget>

#include <cstdint>

#include "Yidate.h"
#include "tavrel/holidays.h"
#include "platform/UpDown.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ui {
class GridImage;
class MaskShape;
}  // namespace ui

class TFrmWnl : public QWidget {
    Q_OBJECT
public:
    explicit TFrmWnl(QWidget* parent = nullptr);

    // Controls, in their order of declaration.
    ui::UpDown* UdYear;
    QLineEdit* EdtYear;
    QComboBox* cbom;
    QComboBox* cbod;
    QComboBox* cbos;
    QComboBox* cbomin;
    QPlainTextEdit* memjie1;
    QPlainTextEdit* memjie2;
    QCheckBox* chkjq;
    QPlainTextEdit* memgz;
    QLabel* labxiao;
    QLabel* labtitle;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;
    QToolButton* sbtnnow;
    ui::GridImage* Img1;
    ui::MaskShape* Shape1;

    DateRec SelDate{};          // the selected Gregorian date and time
    DateRec LunarDate{};        // lunar date of the day converted last
    std::int16_t MonthDays = 0; // days of the shown month; 0 after a refused date
    std::int16_t FirstCol = 0;  // column of the 1st, Monday 0 … Sunday 6
    double Term1Time = 0;       // moments of the month's two solar terms
    double Term2Time = 0;
    tavrel::holiday_overlay Holidays;  // the person's arrangement files
    QString HolidayProblems;           // why a file of them was left out; shown once

    // Life of the window.
    void FormCreate();
    void FormShow();
    void FormClose();

    // What the person does.
    void UdYearClick(ui::UpDown::Button button);
    void BitBtn2Click();
    void BitBtn1Click();
    void sbtnnowClick();
    void EdtYearKeyPress(char& key);
    void cbomChange();
    void cbodChange();
    void cbosChange();
    void cbominChange();
    void chkjqClick();
    void Img1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Img1KeyDown(int key, Qt::KeyboardModifiers shift);
    // Enter or a double-click on a day: its almanac in a dialog.
    void ShowAlmanac(int cell);

    // Reads and checks the inputs, redraws the month, then the pillars.
    void RefreshView();
    // Length of the date's month, or 0 when the date does not exist.
    std::int16_t CheckDate(const DateRec& date) const;
    // Title, zodiac animal and the four pillars of SelDate.
    void ShowPillars();
    // What a day cell of the grid tells (its tooltip and, on one line, its
    // name for a screen reader): date and weekday, lunar date with the year's
    // pillar and animal, festivals, and a term with its time.
    QString DescribeDay(int day, bool oneLine) const;
    // 宜 and 忌 (five of each) and the god of day `day` of the shown month.
    QStringList AlmanacWords(int day) const;

signals:
    // A refresh went through to the end: inputs accepted, everything redrawn.
    void viewRefreshed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void wireEvents();
    // Draws the grid of SelDate's month (accepted by the last refresh).
    void drawMonth();
    // Selects a day and refreshes, as a click on it would.
    void selectDay(int year, int month, int day);
    void selectNow();
    int yearFromEdit() const;

    bool shown_ = false;
    QFont gridFont_;  // the drawing surface's font
};

extern TFrmWnl* FrmWnl;
