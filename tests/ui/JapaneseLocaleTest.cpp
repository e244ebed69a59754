// The window as a Japanese locale starts it: its texts in Japanese, the
// Japanese calendar's dates and terms in the grid, each day's 六曜 in its
// tooltip, and Japan's days off; nothing clipped.
#include "WindowFixture.h"
#include "platform/Language.h"

namespace {

QString accessibleName(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); }

TEST_F(WindowTest, TheLanguageAndCalendarFollowTheLocale) {
    EXPECT_EQ(ui::language(), tavrel::language::ja);
    EXPECT_EQ(ui::calendar(), tavrel::calendar::japanese);
    EXPECT_EQ(ui::country(), tavrel::country::jp);
    EXPECT_EQ(ui::languageOf(QLocale(QStringLiteral("ja_JP"))), tavrel::language::ja);
    EXPECT_EQ(ui::weekdayName(0), QStringLiteral("月曜日"));
    EXPECT_EQ(ui::weekdayName(6), QStringLiteral("日曜日"));
}

// December 2026: 大雪 on the 7th at 11:53 and 冬至 on the 22nd at 05:50,
// Japan's time (China's 冬至 is the 22nd's 04:50); the 18th is 旧暦
// 11月10日, 友引.
TEST_F(WindowTest, JapanesesCalendarInTheGridAndTooltips) {
    start(2026, 12, 18, 8, 53);
    EXPECT_TRUE(w().memjie1->toPlainText().startsWith(QStringLiteral("大雪7日11時53分"))) << w().memjie1->toPlainText().toStdString();
    EXPECT_TRUE(w().memjie2->toPlainText().startsWith(QStringLiteral("冬至22日5時50分"))) << w().memjie2->toPlainText().toStdString();
    EXPECT_EQ(accessibleName(w().Img1), QStringLiteral("2026年12月18日 金曜日 11月10日"));
    auto tip = [&](int day) { return w().Img1->cells().tip(w().FirstCol + day - 1); };
    const QString eighteenth = tip(18);
    EXPECT_TRUE(eighteenth.startsWith(QStringLiteral("2026年12月18日 金曜日\n丙午年（馬）11月10日 友引\n"))) << eighteenth.toStdString();
    EXPECT_TRUE(eighteenth.contains(QStringLiteral("暦注（黄暦）は中国語で示します"))) << eighteenth.toStdString();
    // 2027-01-11 成人の日 is a day off in Japan.
    start(2027, 1, 11);
    EXPECT_TRUE(tip(11).contains(QStringLiteral("\n休（成人の日）\n"))) << tip(11).toStdString();
    EXPECT_EQ(w().chkjq->text(), QStringLiteral("節月"));
}

// Each label, check box and button has the room its Japanese text asks for.
TEST_F(WindowTest, NothingIsClippedInJapanese) {
    start(2033, 12, 22, 23, 59);
    for (QWidget* widget : std::initializer_list<QWidget*>{w().chkjq, w().labxiao, w().labtitle}) {
        const QImage image = widget->grab().toImage();
        const int x = image.width() - 1;
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) ink += qGray(image.pixel(x, y)) < 128;
        EXPECT_EQ(ink, 0) << widget->metaObject()->className();
    }
}

}  // namespace
