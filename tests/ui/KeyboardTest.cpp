// The grid from the keyboard, its tooltips and what a screen reader finds in
// it, and a title that always shows whole.
#include <QHelpEvent>
#include <QToolTip>

#include <QAccessible>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>

#include "WindowFixture.h"
#include "platform/AlmanacDialog.h"
#include "platform/Utf8.h"
#include "tavrel/almanac.h"

namespace {

QString selectedOf(TFrmWnl& w) {
    return QStringLiteral("%1-%2-%3").arg(w.SelDate.Year).arg(w.SelDate.Month).arg(w.SelDate.Day);
}

TEST_F(WindowTest, KeysMoveTheSelectionAndStopAtTheRangeEnds) {
    const struct {
        int y, m, d;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    } cases[] = {
        {2008, 1, 31, Qt::Key_Right, Qt::NoModifier, "2008-2-1"},
        {2008, 3, 1, Qt::Key_Left, Qt::NoModifier, "2008-2-29"},
        {2008, 2, 29, Qt::Key_Down, Qt::NoModifier, "2008-3-7"},
        {2008, 2, 29, Qt::Key_Up, Qt::NoModifier, "2008-2-22"},
        {2008, 12, 31, Qt::Key_Right, Qt::NoModifier, "2009-1-1"},
        {2008, 1, 31, Qt::Key_PageDown, Qt::NoModifier, "2008-2-29"},  // the day, clamped
        {2008, 3, 31, Qt::Key_PageUp, Qt::NoModifier, "2008-2-29"},
        {2009, 3, 30, Qt::Key_PageUp, Qt::NoModifier, "2009-2-28"},
        {2008, 2, 29, Qt::Key_PageDown, Qt::NoModifier, "2008-3-29"},
        {1900, 1, 1, Qt::Key_Left, Qt::NoModifier, "1900-1-1"},  // the first day: no further
        {1900, 1, 5, Qt::Key_Up, Qt::NoModifier, "1900-1-5"},
        {1900, 1, 20, Qt::Key_PageUp, Qt::NoModifier, "1900-1-20"},
        {2050, 12, 31, Qt::Key_Right, Qt::NoModifier, "2050-12-31"},  // the last day
        {2050, 12, 25, Qt::Key_Down, Qt::NoModifier, "2050-12-25"},
        {2050, 12, 1, Qt::Key_PageDown, Qt::NoModifier, "2050-12-1"},
        {2050, 12, 24, Qt::Key_Down, Qt::NoModifier, "2050-12-31"},
        {2008, 1, 15, Qt::Key_Home, Qt::NoModifier, "2008-1-15"},  // today, as the now button
    };
    for (const auto& c : cases) {
        start(2008, 1, 15);
        QTest::mouseClick(w().sbtnnow, Qt::LeftButton);
        typeYear(QString::number(c.y), true);
        pick(w().cbom, c.m - 1);
        pick(w().cbod, c.d - 1);
        QTest::keyClick(w().Img1, c.key, c.modifiers);
        const auto where = ::testing::Message() << c.y << "-" << c.m << "-" << c.d << " key " << c.key;
        EXPECT_EQ(selectedOf(w()), QString::fromUtf8(c.expected)) << where;
        // The inputs, the marker and the pillars followed through a refresh.
        EXPECT_EQ(w().EdtYear->text(), QString::number(w().SelDate.Year)) << where;
        EXPECT_EQ(w().cbom->currentIndex() + 1, w().SelDate.Month) << where;
        EXPECT_EQ(w().cbod->currentIndex() + 1, w().SelDate.Day) << where;
        const int k = w().FirstCol + w().SelDate.Day - 1;
        EXPECT_EQ(w().Shape1->pos(), QPoint(4 + k % 7 * 64, 32 + (k / 7 + 1) * 47)) << where;
        EXPECT_EQ(w().labtitle->text(), QStringLiteral("%1年%2月").arg(w().SelDate.Year).arg(w().SelDate.Month));
        EXPECT_TRUE(messages.empty()) << where;
    }
}

TEST_F(WindowTest, CtrlPageStepsTheMonthFromAnywhereAndTabReachesTheGrid) {
    start(2008, 1, 15);
    QApplication::setActiveWindow(&w());  // shortcuts and focus go to the active window
    QTest::keyClick(w().cbom, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(selected(), QStringLiteral("2008-2-1"));  // as the hand button: the 1st
    QTest::keyClick(w().memgz, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(w().EdtYear, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(selected(), QStringLiteral("2007-12-1"));

    // Tab after the last button reaches the grid; a click gives it focus.
    QWidget* next = w().BitBtn1->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, static_cast<QWidget*>(w().Img1));
    EXPECT_EQ(w().Img1->focusPolicy(), Qt::StrongFocus);
    // Focus shows on the widget, never on the surface the grid is drawn on.
    w().cbom->setFocus();
    const QImage surfaceBefore = w().Img1->surface().copy();
    const QImage unfocused = w().Img1->grab().toImage();
    clickGrid(cellOf(10).x(), cellOf(10).y());
    EXPECT_TRUE(w().Img1->hasFocus());
    QTest::keyClick(w().Img1, Qt::Key_Left);
    EXPECT_EQ(selected(), QStringLiteral("2007-12-9"));
    pick(w().cbod, 0);
    w().Img1->setFocus();
    EXPECT_TRUE(w().Img1->surface() == surfaceBefore);
    EXPECT_FALSE(w().Img1->grab().toImage() == unfocused);  // the focus frame
}

TEST_F(WindowTest, TooltipsTellTheWholeDay) {
    start(2008, 2, 7);
    const auto tipAt = [&](int day) {
        QHelpEvent help(QEvent::ToolTip, cellOf(day), w().Img1->mapToGlobal(cellOf(day)));
        QApplication::sendEvent(w().Img1, &help);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    };
    EXPECT_EQ(tipAt(7), QStringLiteral("2008年2月7日 星期四\n戊子年（鼠）正月初一\n春节\n休（春节）\n"
                                        "宜：祭祀 祈福 求嗣 斋醮 入殓 …\n忌：嫁娶 动土 开光 盖屋 破土\n明堂（黄道）"));
    EXPECT_EQ(tipAt(4), QStringLiteral("2008年2月4日 星期一\n丁亥年（猪）十二月廿八\n立春 19:01\n"
                                        "宜：塞穴 结网 取渔 畋猎\n忌：嫁娶 安门 移徙 入宅 安葬\n司命（黄道）"));
    EXPECT_EQ(tipAt(6), QStringLiteral("2008年2月6日 星期三\n丁亥年（猪）十二月三十\n除夕\n休（春节）\n"
                                        "宜：纳采 嫁娶 祭祀 祈福 出行 …\n忌：移徙 入宅 出火 安门 安葬\n青龙（黄道）"));
    EXPECT_EQ(tipAt(3), QStringLiteral("2008年2月3日 星期日\n丁亥年（猪）十二月廿七\n班（春节）\n"
                                        "宜：入殓 除服 成服 移柩 启钻 …\n忌：破土 伐木\n勾陈（黑道）"));
    // The header and the empty cells have none.
    EXPECT_EQ(w().Img1->cellAt(QPoint(30, 20)), -1);
    EXPECT_EQ(w().Img1->cells().tip(0), QString());  // before the 1st, a Friday
    start(2006, 8, 24);
    EXPECT_EQ(tipAt(24), QStringLiteral("2006年8月24日 星期四\n丙戌年（狗）闰七月初一\n"
                                         "宜：祭祀 沐浴 理发 整手足甲 冠笄 …\n忌：嫁娶 出行 入宅 开市 安门\n玄武（黑道）"));
    EXPECT_TRUE(w().Img1->toolTip().isEmpty());
}

// In-process, what AT-SPI also shows (the AT-SPI test reads it from outside).
TEST_F(WindowTest, GridIsATableOfDaysForAssistiveTechnology) {
    start(2008, 2, 7);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(w().Img1);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("2008年2月7日 星期四 正月初一 休（春节）"));
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnDescription(0), QStringLiteral("星期一"));
    // February 2008 begins on a Friday: row 0, column 4.
    EXPECT_EQ(table->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("2008年2月1日 星期五，丁亥年（猪）十二月廿五"));
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QString());
    QAccessibleInterface* seventh = table->cellAt(1, 3);
    EXPECT_EQ(seventh->text(QAccessible::Name), QStringLiteral("2008年2月7日 星期四，戊子年（鼠）正月初一，春节，休（春节）"));
    // Its description is what the almanac says of it.
    EXPECT_EQ(seventh->text(QAccessible::Description),
              QStringLiteral("宜：祭祀 祈福 求嗣 斋醮 入殓 …，忌：嫁娶 动土 开光 盖屋 破土，明堂（黄道）"));
    EXPECT_TRUE(seventh->state().selected);
    EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface*>{seventh});
    QTest::keyClick(w().Img1, Qt::Key_Right);
    EXPECT_FALSE(seventh->state().selected);
    EXPECT_TRUE(table->cellAt(1, 4)->state().selected);
    EXPECT_EQ(table->cellAt(1, 4)->tableCellInterface()->columnIndex(), 4);
}

TEST_F(WindowTest, TitleShowsWholeForMonthsTenToTwelve) {
    start(2033, 12, 22);
    const QFontMetrics fm(w().labtitle->font());
    EXPECT_EQ(w().labtitle->text(), QStringLiteral("2033年12月"));
    EXPECT_GE(w().labtitle->width(), fm.horizontalAdvance(w().labtitle->text()));
    EXPECT_LT(w().labtitle->geometry().right(), w().BitBtn2->x());
    pick(w().cbom, 0);
    EXPECT_EQ(w().labtitle->width(), 72);  // months 1–9 keep their label
}

// Enter on the grid, or a double-click on a day, opens the day's almanac in
// a dialog of its own, laid out as a page of the almanac's record: the
// heading, 宜 and 忌 each a block, the other facts in a table of two columns
// and the twelve periods as a table; a screen reader walks each; nothing is
// cut off; Esc closes it.
TEST_F(WindowTest, EnterOrADoubleClickOpensTheDaysAlmanac) {
    start(2024, 12, 8);
    w().Img1->setFocus();
    QTest::keyClick(w().Img1, Qt::Key_Return);
    auto* dialog = w().findChild<ui::AlmanacDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("黄历 2024年12月8日"));
    EXPECT_EQ(dialog->heading()->accessibleName(), QStringLiteral("2024-12-08 星期日 十一月初八 甲辰年 丙子月 丙午日"));
    EXPECT_EQ(dialog->yi()->text(), QStringLiteral("治病 破屋 坏垣 余事勿取"));
    EXPECT_EQ(dialog->ji()->text(), QStringLiteral("诸事不宜"));

    // Every other field of the record is a row of facts, in its order.
    QStringList labels;
    for (int r = 0; r < dialog->facts()->rowCount(); ++r) labels << dialog->facts()->item(r, 0)->text();
    EXPECT_EQ(labels.first(), QStringLiteral("建除"));
    EXPECT_TRUE(labels.contains(QStringLiteral("彭祖")) && labels.contains(QStringLiteral("方位")));
    EXPECT_EQ(dialog->facts()->item(int(labels.indexOf(QStringLiteral("值神"))), 1)->text(), QStringLiteral("司命"));
    EXPECT_FALSE(labels.contains(QStringLiteral("三伏")));  // a mark the day does not have

    // The periods: a row each, a column for each field, with its label.
    QTableWidget* hours = dialog->hours();
    ASSERT_EQ(hours->rowCount(), 12);
    ASSERT_EQ(hours->columnCount(), 8);
    EXPECT_EQ(hours->horizontalHeaderItem(0)->text(), QStringLiteral("时刻"));
    EXPECT_EQ(hours->item(0, 0)->text(), QStringLiteral("23:00"));
    EXPECT_EQ(hours->item(0, 1)->text(), QStringLiteral("戊子"));
    EXPECT_EQ(hours->item(11, 1)->text(), QStringLiteral("己亥"));

    // A screen reader finds the blocks by name and the periods as a table.
    QAccessibleInterface* yi = QAccessible::queryAccessibleInterface(dialog->yi());
    ASSERT_NE(yi, nullptr);
    EXPECT_EQ(yi->text(QAccessible::Name), QStringLiteral("宜"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(hours);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 12);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("时辰"));
    EXPECT_EQ(table->tableInterface()->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("庚寅"));  // 03:00

    // Nothing is cut: every cell's text fits its cell, the tables their
    // size, the page the dialog's width.
    for (QTableWidget* t : {dialog->facts(), hours}) {
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                const QRect cell = t->visualRect(t->model()->index(r, c));
                const QRect need = t->fontMetrics().boundingRect(QRect(0, 0, cell.width() - 6, 10000),
                                                                 Qt::TextWordWrap, t->item(r, c)->text());
                EXPECT_LE(need.height(), cell.height()) << r << "," << c;
                EXPECT_LE(need.width(), cell.width()) << r << "," << c;
            }
        EXPECT_GE(t->width(), t->horizontalHeader()->length());
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(w().findChild<ui::AlmanacDialog*>(), nullptr);  // closed, and gone

    // A double-click on another day opens that day.
    QTest::mouseDClick(w().Img1, Qt::LeftButton, Qt::NoModifier, cellOf(20));
    dialog = w().findChild<ui::AlmanacDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("黄历 2024年12月20日"));
    dialog->close();
}

}  // namespace
