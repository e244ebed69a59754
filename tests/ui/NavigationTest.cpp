// Moving through time: the month buttons, the spinner, the year edit, the
// lists, the now button and clicks on the grid, all through real input.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>

#include "WindowFixture.h"
#include "platform/UpDown.h"

namespace {

// Compares the four inputs and SelDate at once, so a control left behind after a step shows up by
// itself. The spinner counts from 1900 and the lists from zero: 1 December 1999 is position 99,
// month index 11 and day index 0.
void expectInputsAgree(TFrmWnl& w, int year, int month, int day) {
    EXPECT_EQ(w.EdtYear->text(), QString::number(year));
    EXPECT_EQ(w.UdYear->position(), year - 1900);
    EXPECT_EQ(w.cbom->currentIndex(), month - 1);
    EXPECT_EQ(w.cbod->currentIndex(), day - 1);
    EXPECT_EQ(w.SelDate.Year, year);
    EXPECT_EQ(w.SelDate.Month, month);
    EXPECT_EQ(w.SelDate.Day, day);
}

TEST_F(WindowTest, MonthButtonsStepAcrossYearsAndStopAtTheEnds) {
    start(2000, 1, 20, 9, 15);
    QTest::mouseClick(w().BitBtn2, Qt::LeftButton);
    expectInputsAgree(w(), 1999, 12, 1);
    EXPECT_EQ(w().cbos->currentIndex(), 9);  // hour and minute stay
    QTest::mouseClick(w().BitBtn1, Qt::LeftButton);
    expectInputsAgree(w(), 2000, 1, 1);

    start(1900, 1, 10);
    // A deep copy, so that later painting on the surface cannot change what it is compared with.
    const QImage before = w().Img1->surface().copy();
    QTest::mouseClick(w().BitBtn2, Qt::LeftButton);
    expectInputsAgree(w(), 1900, 1, 10);
    EXPECT_EQ(w().Img1->surface(), before);

    start(2050, 12, 10);
    QTest::mouseClick(w().BitBtn1, Qt::LeftButton);
    expectInputsAgree(w(), 2050, 12, 10);
    // start() empties messages, so this covers only the click made since the window opened on
    // December 2050.
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, NextMonthFromThe31stLandsOnThe1st) {
    // February has no 31st. Carrying the day over would ask for a date that does not exist, so the
    // step goes to the 1st and no message appears.
    start(2008, 1, 31);
    QTest::mouseClick(w().BitBtn1, Qt::LeftButton);
    expectInputsAgree(w(), 2008, 2, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, MonthButtonsCountFromTheSpinnersYearNotAnUnconfirmedTypedOne) {
    start(2008, 5, 15);
    // Without Enter the edit shows 1980 while the spinner still stands at 108, for 2008. The
    // button steps from there to June 2008 and writes 2008 back over the typed text.
    typeYear("1980", false);
    QTest::mouseClick(w().BitBtn1, Qt::LeftButton);
    expectInputsAgree(w(), 2008, 6, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, SpinnerStepsTheYearWithinItsRange) {
    // Unlike the month buttons, the spinner keeps month and day. From 29 February 2000 it reaches
    // 29 February 2001, which brings up the message, and SelDate still holds that date afterwards.
    start(2000, 2, 29);
    QTest::mouseClick(w().UdYear->upButton(), Qt::LeftButton);
    EXPECT_EQ(w().EdtYear->text(), QStringLiteral("2001"));
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("不存在这个日期，请重新输入！"));
    EXPECT_EQ(selected(), QStringLiteral("2001-2-29"));

    start(2050, 3, 1);
    QTest::mouseClick(w().UdYear->upButton(), Qt::LeftButton);
    // 150 is 2050 less 1900, the top of the range: the click up changed nothing, and the click
    // down then moves on to 2049.
    EXPECT_EQ(w().UdYear->position(), 150);
    EXPECT_EQ(w().EdtYear->text(), QStringLiteral("2050"));
    QTest::mouseClick(w().UdYear->downButton(), Qt::LeftButton);
    expectInputsAgree(w(), 2049, 3, 1);

    start(1900, 3, 1);
    QTest::mouseClick(w().UdYear->downButton(), Qt::LeftButton);
    expectInputsAgree(w(), 1900, 3, 1);
    EXPECT_TRUE(messages.empty());
    // The arrow key is tried with the focus on the spinner itself; from position 0 it must lead to
    // 1901, just as the up button would.
    w().UdYear->setFocus();
    QTest::keyClick(w().UdYear, Qt::Key_Up);
    expectInputsAgree(w(), 1901, 3, 1);
}

TEST_F(WindowTest, YearEditActsOnEnterOnly) {
    start(2008, 1, 15);
    typeYear("1999", false);
    EXPECT_EQ(w().SelDate.Year, 2008);
    QTest::keyClick(w().EdtYear, Qt::Key_Return);
    EXPECT_EQ(w().SelDate.Year, 1999);
    EXPECT_EQ(w().UdYear->position(), 99);

    // Just past either end, empty, not a number, zero, negative and full-width digits: each must
    // give one message and leave 1999 selected. The messages are cleared every round so that the
    // count is of this entry alone.
    for (const QString& text : {QStringLiteral("2051"), QStringLiteral("1899"), QString(), QStringLiteral("abc"),
                                QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("２０００")}) {
        messages.clear();
        typeYear(text, true);
        ASSERT_EQ(messages.size(), 1u) << text.toStdString();
        EXPECT_EQ(messages[0].text, QStringLiteral("年份在1900-2050之间"));
        EXPECT_EQ(messages[0].caption, QStringLiteral("错误"));
        EXPECT_EQ(messages[0].icon, ui::MessageIcon::Error);
        EXPECT_EQ(w().SelDate.Year, 1999);
    }
    messages.clear();
    typeYear("+2010", true);  // four characters at most: "+201"
    EXPECT_EQ(w().EdtYear->text(), QStringLiteral("+201"));
    // The plus sign takes one of the four places, so Enter reads "+201", which is refused as out
    // of range.
    EXPECT_EQ(messages.size(), 1u);
    typeYear("2010", true);
    EXPECT_EQ(w().SelDate.Year, 2010);

    // Pasted text is held to four characters too.
    QGuiApplication::clipboard()->setText(QStringLiteral("19995"));
    // The edit already holds the four characters of 2010. Selecting them lets the paste replace
    // them; otherwise there would be no room for it.
    w().EdtYear->selectAll();
    QTest::keyClick(w().EdtYear, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w().EdtYear->text(), QStringLiteral("1999"));
}

TEST_F(WindowTest, ListsAndCheckBoxRefreshOnAPersonsPick) {
    start(2008, 1, 15, 10, 30);
    // List indexes count from zero, so 2 is March, and index 4 below is the 5th.
    pick(w().cbom, 2);
    EXPECT_EQ(selected(), QStringLiteral("2008-3-15"));
    EXPECT_EQ(w().memjie2->toPlainText(), QStringLiteral("春分20日13时48分"));
    pick(w().cbod, 4);
    EXPECT_EQ(selected(), QStringLiteral("2008-3-5"));
    pick(w().cbos, 23);
    EXPECT_EQ(w().SelDate.Hour, 23);
    pick(w().cbomin, 59);
    EXPECT_EQ(w().SelDate.Minute, 59);
    // The comparison needs a moment at which the solar terms and the lunar months give different
    // pillars; on other dates unticking the box could leave the text as it was.
    const QString withTerms = w().memgz->toPlainText();
    QTest::mouseClick(w().chkjq, Qt::LeftButton);
    EXPECT_FALSE(w().chkjq->isChecked());
    EXPECT_NE(w().memgz->toPlainText(), withTerms);
    // Setting an index from code raises nothing.
    w().cbod->setCurrentIndex(9);
    // Index 9 stands for the 10th, yet the day stays the 5th picked above.
    EXPECT_EQ(w().SelDate.Day, 5);
}

TEST_F(WindowTest, NowButtonReturnsToTheClockCappedAt2050) {
    start(2008, 1, 15, 10, 30);
    // Moves off the starting date first, so that the now button has something to change.
    QTest::mouseClick(w().BitBtn1, Qt::LeftButton);
    // The handler given to ui::setClock reads this member at each call, so assigning it is enough
    // to move the time. Only the year is capped: 9 July 2071 becomes 9 July 2050, at the same hour
    // and minute.
    clock = QDateTime(QDate(2071, 7, 9), QTime(22, 41));
    QTest::mouseClick(w().sbtnnow, Qt::LeftButton);
    expectInputsAgree(w(), 2050, 7, 9);
    EXPECT_EQ(w().SelDate.Hour, 22);
    EXPECT_EQ(w().SelDate.Minute, 41);
}

TEST_F(WindowTest, GridClicksSelectDaysOfTheShownMonthOnly) {
    start(2008, 1, 15);
    clickGrid(cellOf(20).x(), cellOf(20).y());
    EXPECT_EQ(selected(), QStringLiteral("2008-1-20"));
    // The grid begins at (4, 32) in the window, and its row 0 holds the weekday headers, hence the
    // added 1. With FirstCol 1 in January 2008 the 20th is cell 20, column 6 and row 3, so the
    // marker sits at (388, 173).
    EXPECT_EQ(w().Shape1->pos(), QPoint(4 + (w().FirstCol + 19) % 7 * 64, 32 + ((w().FirstCol + 19) / 7 + 1) * 47));

    const QImage before = w().Img1->surface().copy();
    clickGrid(100, 20);                                          // header row
    clickGrid(10, 60);                                           // the empty cell before the 1st
    clickGrid(cellOf(3).x(), cellOf(3).y(), Qt::RightButton);    // right button
    clickGrid(300, 300);                                         // after the last day
    EXPECT_EQ(selected(), QStringLiteral("2008-1-20"));
    // The picture is compared too, since a stray click could repaint the grid without changing the
    // date.
    EXPECT_EQ(w().Img1->surface(), before);

    // The remainder strips belong to the last column and row.
    start(2008, 3, 1);  // 1 March 2008 is a Saturday: the 30th and 31st sit in row 6
    // Seven columns of 64 end at 448, so x = 449 divides to a column 7 that does not exist and
    // must count as column 6. There lies the 2nd, as FirstCol is 5 this month.
    clickGrid(449, 47 + 10);
    EXPECT_EQ(selected(), QStringLiteral("2008-3-2"));
    clickGrid(448, 47 + 10);
    EXPECT_EQ(selected(), QStringLiteral("2008-3-2"));
    // Seven rows of 47 end at 329, so this y must count as row 6, where the 31st is in column 0.
    clickGrid(10, 329);
    EXPECT_EQ(selected(), QStringLiteral("2008-3-31"));
    clickGrid(64 * 6 + 65, 329);
    EXPECT_EQ(selected(), QStringLiteral("2008-3-31"));  // row 6, column 6 is empty
}

}  // namespace
