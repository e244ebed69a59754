// The window as a Korean locale starts it: the grid and its texts as
// everywhere, but the days off it marks are Korea's.
#include "WindowFixture.h"
#include "platform/Language.h"

namespace {

TEST_F(WindowTest, TheCountryFollowsTheLocale) {
    EXPECT_EQ(ui::country(), tavrel::country::kr);
    EXPECT_EQ(ui::countryOf(QLocale(QStringLiteral("ko_KR"))), tavrel::country::kr);
    EXPECT_EQ(ui::countryOf(QLocale(QStringLiteral("ja_JP"))), tavrel::country::jp);
    EXPECT_EQ(ui::countryOf(QLocale(QStringLiteral("zh_TW"))), tavrel::country::cn);
    EXPECT_EQ(ui::countryOf(QLocale(QStringLiteral("en_US"))), tavrel::country::cn);
}

// October 2025: 추석 from the 5th to the 7th and its substitute on the 8th;
// China's 国庆 week is no day off here, and no weekend is marked.
TEST_F(WindowTest, KoreasDaysOffAreMarked) {
    start(2025, 10, 6);
    auto tip = [&](int day) { return w().Img1->cells().tip(w().FirstCol + day - 1); };
    EXPECT_TRUE(tip(6).contains(QStringLiteral("\n休（추석）\n"))) << tip(6).toStdString();
    EXPECT_TRUE(tip(8).contains(QStringLiteral("\n休（대체공휴일）\n"))) << tip(8).toStdString();
    EXPECT_FALSE(tip(2).contains(QStringLiteral("休"))) << tip(2).toStdString();
    EXPECT_FALSE(tip(11).contains(QStringLiteral("休"))) << tip(11).toStdString();
}

}  // namespace
