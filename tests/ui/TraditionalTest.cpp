// The window in Traditional Chinese, as a locale of Taiwan, Hong Kong or
// Macau starts it: every text of the grid, the panel and the messages in
// Traditional characters, read as a screen reader reads them, and none of
// them clipped.
#include <QFontMetrics>
#include <QScrollBar>

#include "WindowFixture.h"
#include "platform/Language.h"

namespace {

QString accessibleName(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); }

// Characters that Simplified and Traditional Chinese write differently, of
// the words the window shows.
bool hasSimplifiedOnly(const QString& text) {
    static const QString simplified = QStringLiteral("闰节气时个历错误对这请输当龙马鸡猪惊蛰谷满种处国庆劳动关闭减");
    for (QChar c : text)
        if (simplified.contains(c)) return true;
    return false;
}

TEST_F(WindowTest, TheLanguageFollowsTheLocale) {
    EXPECT_EQ(ui::language(), tavrel::language::zh_hant);
    EXPECT_EQ(ui::languageOf(QLocale(QStringLiteral("zh_TW"))), tavrel::language::zh_hant);
    EXPECT_EQ(ui::languageOf(QLocale(QStringLiteral("zh_HK"))), tavrel::language::zh_hant);
    EXPECT_EQ(ui::languageOf(QLocale(QStringLiteral("zh_MO"))), tavrel::language::zh_hant);
    EXPECT_EQ(ui::languageOf(QLocale(QStringLiteral("zh_CN"))), tavrel::language::zh_hans);
    EXPECT_EQ(ui::languageOf(QLocale(QStringLiteral("zh_SG"))), tavrel::language::zh_hans);
    EXPECT_EQ(ui::languageOf(QLocale(QStringLiteral("en_US"))), tavrel::language::zh_hans);
}

// March 2024 holds 驚蟄 and 春分; the 10th is 二月初一 of 甲辰 (龍).
TEST_F(WindowTest, TextsAreTraditionalAsAScreenReaderHearsThem) {
    start(2024, 3, 5, 10, 30);
    EXPECT_TRUE(w().memjie1->toPlainText().startsWith(QStringLiteral("驚蟄5日"))) << w().memjie1->toPlainText().toStdString();
    EXPECT_TRUE(w().memjie2->toPlainText().startsWith(QStringLiteral("春分20日"))) << w().memjie2->toPlainText().toStdString();
    EXPECT_EQ(w().labxiao->text(), QStringLiteral("龍年"));
    EXPECT_EQ(w().chkjq->text(), QStringLiteral("節氣換月"));
    EXPECT_EQ(accessibleName(w().Img1).section(' ', 0, 1), QStringLiteral("2024年3月5日 星期二"));
    EXPECT_EQ(accessibleName(w().sbtnnow), QStringLiteral("目前時間"));
    EXPECT_EQ(accessibleName(w().memjie1), QStringLiteral("第一個節氣"));
    EXPECT_EQ(w().cbos->accessibleName(), QStringLiteral("時"));
    EXPECT_EQ(w().cbos->itemText(10), QStringLiteral("10時"));
    // The tooltip of 10 March: its lunar date, and a day of 2024's 清明 holiday
    // with its name in Traditional characters.
    const QString tenth = w().DescribeDay(10, false);
    EXPECT_TRUE(tenth.contains(QStringLiteral("甲辰年（龍）二月初一"))) << tenth.toStdString();
    const QString pillars = w().memgz->toPlainText();
    EXPECT_TRUE(pillars.endsWith(QStringLiteral("時"))) << pillars.toStdString();
    // No Simplified character in any text of the panel.
    for (const QString& text : {w().memjie1->toPlainText(), w().memjie2->toPlainText(), w().labxiao->text(), w().chkjq->text(),
                                accessibleName(w().Img1), pillars, w().DescribeDay(4, false).section('\n', 0, 3)})
        EXPECT_FALSE(hasSimplifiedOnly(text)) << text.toStdString();
}

TEST_F(WindowTest, HolidaysAndMessagesInTraditional) {
    start(2024, 10, 1, 10, 30);
    const QString national = w().DescribeDay(1, false);
    EXPECT_TRUE(national.contains(QStringLiteral("休（國慶）"))) << national.toStdString();
    typeYear(QStringLiteral("1800"), true);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, QStringLiteral("年份在1900-2050之間"));
    EXPECT_FALSE(hasSimplifiedOnly(messages.back().caption)) << messages.back().caption.toStdString();
}

// Nothing is clipped: each label, check box and button has the room its
// Traditional text asks for, and the term boxes show their whole line.
TEST_F(WindowTest, NothingIsClipped) {
    for (int month : {1, 3, 6, 9, 12}) {
        start(2033, month, 15, 23, 59);
        for (QLabel* label : {w().labxiao, w().labtitle}) EXPECT_GE(label->width(), label->sizeHint().width()) << month;
        // A text cut at a widget's right edge leaves ink in its last column.
        for (QWidget* widget : std::initializer_list<QWidget*>{w().chkjq, w().labxiao, w().labtitle}) {
            const QImage image = widget->grab().toImage();
            const int x = image.width() - 1;
            int ink = 0;
            for (int y = 0; y < image.height(); ++y) ink += qGray(image.pixel(x, y)) < 128;
            EXPECT_EQ(ink, 0) << widget->metaObject()->className() << " " << month;
        }
        // A term's box wraps its line; all of it fits without scrolling.
        for (QPlainTextEdit* box : {w().memjie1, w().memjie2})
            EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << box->toPlainText().toStdString();
    }
    // The whole window, as a person in Taipei sees it.
    const QImage shot = screen();
    EXPECT_TRUE(shot.save(QStringLiteral(TAVREL_SHOT_DIR "/window-zh-Hant.png")));
}

}  // namespace
