// The window as it starts: its controls, its lists, its first selection.
#include <QAccessible>
#include <QApplication>

#include "WindowFixture.h"
#include "platform/UpDown.h"

namespace {

// Sixteen of the seventeen controls are compared by position and size. The seventeenth, Shape1, is
// checked only for size and parent; its 64 by 47 equals Img1's 450 by 330 divided by seven each
// way, rounded down.
TEST_F(WindowTest, SeventeenControlsWhereTheyBelong) {
    start(2008, 1, 15);
    const struct {
        QWidget* control;
        QRect geometry;
    } controls[] = {
        {w().labxiao, {104, 6, 63, 16}},  {w().labtitle, {195, 6, 72, 16}}, {w().sbtnnow, {408, 5, 41, 22}},
        {w().Img1, {4, 32, 450, 330}},    {w().UdYear, {501, 31, 18, 22}},  {w().EdtYear, {460, 32, 41, 21}},
        {w().cbom, {461, 62, 57, 21}},    {w().cbod, {462, 88, 57, 21}},    {w().cbos, {459, 118, 57, 21}},
        {w().cbomin, {462, 147, 57, 21}}, {w().memjie1, {461, 176, 57, 30}}, {w().memjie2, {462, 216, 57, 30}},
        {w().chkjq, {457, 256, 65, 17}},  {w().memgz, {463, 276, 57, 73}},  {w().BitBtn2, {328, 5, 33, 20}},
        {w().BitBtn1, {368, 5, 33, 20}},
    };
    for (const auto& c : controls) EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->metaObject()->className();
    EXPECT_EQ(w().Shape1->size(), QSize(64, 47));  // the marker takes the cell's size at each refresh
    EXPECT_EQ(w().Shape1->parentWidget(), &w());

    EXPECT_EQ(w().windowTitle(), QStringLiteral("Tavrel万年历"));
    EXPECT_EQ(w().size(), QSize(526, 367));
    EXPECT_EQ(w().minimumSize(), w().maximumSize());
    EXPECT_TRUE(w().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w().palette().color(QPalette::Window), QColor(255, 255, 200));
    EXPECT_EQ(w().font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(w().font().pixelSize(), 12);
    EXPECT_FALSE(w().windowIcon().isNull());
    // An icon made from an unreadable file can still be non-null; asking for a 32-pixel pixmap
    // makes it load the image.
    EXPECT_FALSE(w().windowIcon().pixmap(32, 32).isNull());

    EXPECT_EQ(w().labxiao->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(w().labxiao->font().bold());
    EXPECT_EQ(w().memgz->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(w().memjie1->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(w().memjie1->isReadOnly() && w().memjie2->isReadOnly() && w().memgz->isReadOnly());
    EXPECT_EQ(w().EdtYear->maxLength(), 4);
    EXPECT_EQ(w().cbomin->maxVisibleItems(), 15);
    EXPECT_FALSE(w().cbom->isEditable());
    // Positions count years from 1900, so 0 to 150 covers 1900 to 2050; the start tests below meet
    // 150 for 2050 and -10 for 1890.
    EXPECT_EQ(w().UdYear->minimum(), 0);
    EXPECT_EQ(w().UdYear->maximum(), 150);
    EXPECT_EQ(w().chkjq->text(), QStringLiteral("节气换月"));
    EXPECT_TRUE(w().chkjq->isChecked());
    EXPECT_EQ(w().Img1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w().sbtnnow->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(WindowTest, TooltipsOnlyOnTheThreeButtonsAndTabOrderDownTheColumn) {
    start(2008, 1, 15);
    EXPECT_EQ(w().sbtnnow->toolTip(), QStringLiteral("当前时间"));
    EXPECT_EQ(w().BitBtn2->toolTip(), QStringLiteral("上一月"));
    EXPECT_EQ(w().BitBtn1->toolTip(), QStringLiteral("下一月"));
    for (QWidget* c : std::initializer_list<QWidget*>{w().EdtYear, w().cbom, w().memgz, w().Img1, w().chkjq})
        EXPECT_TRUE(c->toolTip().isEmpty());

    const QWidget* order[] = {w().UdYear, w().EdtYear, w().cbom,  w().cbod,  w().cbos,    w().cbomin,
                              w().memjie1, w().memjie2, w().chkjq, w().memgz, w().BitBtn2, w().BitBtn1};
    QWidget* at = w().UdYear;
    // The chain also holds widgets that take no focus and the inner parts of composite controls,
    // so each step moves on to the next direct child of the window that accepts focus. The walk
    // continues from the widget found, not the one expected, so one misplaced control can fail
    // several steps.
    for (size_t i = 1; i < std::size(order); ++i) {
        do at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus || !at->isWidgetType() || at->parentWidget() != &w());
        EXPECT_EQ(at, order[i]) << "after control " << i - 1;
    }
}

// Months and days start at 1, so an item's index is one below its value; hours and minutes start
// at 0, so index and value agree. Hence item 8 of the months is 9月 and item 7 of the minutes is
// 7分.
TEST_F(WindowTest, ListsHoldMonthsDaysHoursAndMinutes) {
    start(2008, 1, 15);
    const struct {
        QComboBox* list;
        int count;
        QString first, last;
    } lists[] = {{w().cbom, 12, "1月", "12月"},
                 {w().cbod, 31, "1日", "31日"},
                 {w().cbos, 24, "0时", "23时"},
                 {w().cbomin, 60, "0分", "59分"}};
    for (const auto& l : lists) {
        ASSERT_EQ(l.list->count(), l.count);
        EXPECT_EQ(l.list->itemText(0), l.first);
        EXPECT_EQ(l.list->itemText(l.count - 1), l.last);
    }
    EXPECT_EQ(w().cbom->itemText(8), QStringLiteral("9月"));
    EXPECT_EQ(w().cbomin->itemText(7), QStringLiteral("7分"));
}

TEST_F(WindowTest, InitialTextsGiveWayAtTheFirstShow) {
    // Built by hand rather than through start(), because the texts must be read between
    // construction and show(). The clock has to be set first, since the constructor already takes
    // the year from it.
    clock = QDateTime(QDate(2008, 1, 15), QTime(10, 30));
    ui::setClock([this] { return clock; });
    window = std::make_unique<TFrmWnl>();
    EXPECT_EQ(w().memjie1->toPlainText(), QStringLiteral("memjie1"));
    EXPECT_EQ(w().memjie2->toPlainText(), QStringLiteral("memjie2"));
    EXPECT_EQ(w().labxiao->text(), QStringLiteral("labxiao"));
    EXPECT_EQ(w().labtitle->text(), QStringLiteral("labtitle"));
    EXPECT_EQ(w().memgz->toPlainText(), QString());
    EXPECT_EQ(w().EdtYear->text(), QStringLiteral("2008"));  // already the clock's
    w().show();
    EXPECT_EQ(w().memjie1->toPlainText(), QStringLiteral("小寒6日7时25分"));
    EXPECT_EQ(w().memjie2->toPlainText(), QStringLiteral("大寒21日0时44分"));
    // 15 January 2008 falls before the lunar new year, so the animal is still the pig of the lunar
    // year that began in 2007, although the title says 2008.
    EXPECT_EQ(w().labxiao->text(), QStringLiteral("猪年"));
    EXPECT_EQ(w().labtitle->text(), QStringLiteral("2008年1月"));
}

// Only the year is capped: 2063 becomes 2050, while month, day, hour and minute stay the clock's.
// Position 150 is 2050 less 1900, and MonthDays is March's 31.
TEST_F(WindowTest, StartsOnTheClocksMomentWithTheYearCappedAt2050) {
    start(2063, 3, 15, 8, 5);
    EXPECT_EQ(w().EdtYear->text(), QStringLiteral("2050"));
    EXPECT_EQ(w().UdYear->position(), 150);
    EXPECT_EQ(selected(), QStringLiteral("2050-3-15"));
    EXPECT_EQ(w().cbos->currentIndex(), 8);
    EXPECT_EQ(w().cbomin->currentIndex(), 5);
    EXPECT_EQ(w().MonthDays, 31);
    EXPECT_TRUE(messages.empty());
}

// 2052 has a 29 February, but the cap turns the year into 2050, which has none, so the date is
// refused. MonthDays is then 0, and memjie1 still holds its text from construction because no
// solar term was written.
TEST_F(WindowTest, StartOn29FebruaryAfter2050ShowsTheDateMessageOverABlankGrid) {
    start(2052, 2, 29);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("不存在这个日期，请重新输入！"));
    EXPECT_EQ(w().MonthDays, 0);
    EXPECT_EQ(w().memjie1->toPlainText(), QStringLiteral("memjie1"));
    const QImage& grid = w().Img1->surface();
    // Compares every 13th column and 11th row with the corner pixel, which gives a cell of 64 by
    // 47 at least four samples each way.
    for (int y = 0; y < grid.height(); y += 11)
        for (int x = 0; x < grid.width(); x += 13) ASSERT_EQ(grid.pixel(x, y), grid.pixel(0, 0));
}

// An early year is not raised to 1900 in the way a late one is lowered to 2050: the box keeps
// 1890, and the position becomes 1890 - 1900 = -10, below the control's minimum of 0.
TEST_F(WindowTest, StartBefore1900ShowsTheYearMessage) {
    start(1890, 6, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("年份不对"));
    EXPECT_EQ(w().EdtYear->text(), QStringLiteral("1890"));
    EXPECT_EQ(w().UdYear->position(), -10);
}

// All four lists stand at their last item, so an index one too high would leave a list with no
// selection and an empty text.
TEST_F(WindowTest, StartAtTheLastMinuteOfTheYearSelectsTheLastItems) {
    start(2020, 12, 31, 23, 59);
    EXPECT_EQ(w().cbom->currentText(), QStringLiteral("12月"));
    EXPECT_EQ(w().cbod->currentText(), QStringLiteral("31日"));
    EXPECT_EQ(w().cbos->currentText(), QStringLiteral("23时"));
    EXPECT_EQ(w().cbomin->currentText(), QStringLiteral("59分"));
    EXPECT_EQ(selected(), QStringLiteral("2020-12-31"));
}

TEST_F(WindowTest, ClosingClearsTheGlobalReference) {
    start(2008, 1, 15);
    // Without this check, a FrmWnl that was never set would pass the last expectation.
    ASSERT_EQ(FrmWnl, &w());
    w().close();
    EXPECT_EQ(FrmWnl, nullptr);
}

QString accessibleText(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(t) : QStringLiteral("<none>");
}

TEST_F(WindowTest, ScreenReadersReadEveryText) {
    start(2008, 1, 15);
    EXPECT_EQ(accessibleText(w().sbtnnow, QAccessible::Name), QStringLiteral("当前时间"));
    EXPECT_EQ(accessibleText(w().BitBtn2, QAccessible::Name), QStringLiteral("上一月"));
    EXPECT_EQ(accessibleText(w().BitBtn1, QAccessible::Name), QStringLiteral("下一月"));
    EXPECT_EQ(accessibleText(w().UdYear, QAccessible::Name), QStringLiteral("年份"));
    // The grid is an image with no text of its own, so its name has to spell out the selected day:
    // solar date, weekday and lunar date.
    EXPECT_EQ(accessibleText(w().Img1, QAccessible::Name), QStringLiteral("2008年1月15日 星期二 十二月初八"));
    EXPECT_EQ(accessibleText(w().labxiao, QAccessible::Name), QStringLiteral("猪年"));
    EXPECT_EQ(accessibleText(w().labtitle, QAccessible::Name), QStringLiteral("2008年1月"));
    EXPECT_EQ(accessibleText(w().chkjq, QAccessible::Name), QStringLiteral("节气换月"));
    EXPECT_EQ(accessibleText(w().EdtYear, QAccessible::Value), QStringLiteral("2008"));
    EXPECT_EQ(accessibleText(w().cbom, QAccessible::Value), QStringLiteral("1月"));
    EXPECT_EQ(accessibleText(w().memjie1, QAccessible::Value), QStringLiteral("小寒6日7时25分"));
    EXPECT_EQ(accessibleText(w().memgz, QAccessible::Value), QStringLiteral("丁亥年\n癸丑月\n甲寅日\n己巳时"));
}

}  // namespace
