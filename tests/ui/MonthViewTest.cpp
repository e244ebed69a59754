// The month view: checks, texts and the pixels of the grid.
#include <tuple>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "WindowFixture.h"

namespace {

const QRgb kFill = qRgb(255, 255, 200);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGreen = qRgb(0, 128, 0);

// How many pixels of a rectangle are exactly a colour, or lean to one.
int count(const QImage& image, QRect r, QRgb colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}
int count(const QImage& image, QRect r, bool (*leansTo)(QRgb)) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += leansTo(image.pixel(x, y));
    return n;
}

QRect cellRect(int k) { return {(k % 7) * 64 + 1, (k / 7 + 1) * 47 + 1, 62, 45}; }

TEST_F(WindowTest, January2008) {
    start(2008, 1, 15, 10, 30);
    EXPECT_EQ(w().FirstCol, 1);
    EXPECT_EQ(w().MonthDays, 31);
    EXPECT_EQ(w().memjie1->toPlainText(), QStringLiteral("小寒6日7时25分"));
    EXPECT_EQ(w().memjie2->toPlainText(), QStringLiteral("大寒21日0时44分"));
    // The marker over the 15th: row 3, column 1.
    EXPECT_EQ(w().Shape1->geometry(), QRect(4 + 64, 32 + 3 * 47, 64, 47));

    // Term days in red, every other day in blue; 1 January, a day off,
    // carries a red 休.
    const QImage& grid = w().Img1->surface();
    for (int d = 1; d <= 31; ++d) {
        const QRect cell = cellRect(w().FirstCol + d - 1);
        const bool termDay = d == 6 || d == 21;
        EXPECT_EQ(count(grid, cell, isReddish) > 20, termDay || d == 1) << "day " << d;
        EXPECT_EQ(count(grid, cell, isBluish) > 20, !termDay) << "day " << d;
    }
    EXPECT_EQ(lunarTextOf(1), QStringLiteral("十一月廿三"));
    EXPECT_EQ(lunarTextOf(8), QStringLiteral("十二月初一"));
    EXPECT_EQ(lunarTextOf(6), QStringLiteral("十一月廿八"));
}

TEST_F(WindowTest, LunarNewYearAndLeapMonthTexts) {
    start(2008, 2, 1);
    EXPECT_EQ(lunarTextOf(7), QStringLiteral("正月初一"));
    EXPECT_EQ(lunarTextOf(6), QStringLiteral("十二月三十"));
    typeYear("2006", false);
    pick(w().cbom, 7);
    EXPECT_EQ(lunarTextOf(24), QStringLiteral("闰七月初一"));
    EXPECT_EQ(lunarTextOf(23), QStringLiteral("七月三十"));
}

TEST_F(WindowTest, GridPixelsFillLinesAndHeaders) {
    start(2008, 1, 15);
    const QImage& grid = w().Img1->surface();
    EXPECT_EQ(grid.size(), QSize(450, 330));
    EXPECT_EQ(grid.pixel(20, 60), kFill);  // the empty cell before the 1st
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(grid.pixel(i * 64, 6 * 47 + 20), kBlack) << "vertical line " << i;  // row 6 is empty
        EXPECT_EQ(grid.pixel(i * 64 + 1, 6 * 47 + 20), kFill);
        EXPECT_EQ(grid.pixel(3, i * 47), kBlack) << "horizontal line " << i;
        EXPECT_EQ(grid.pixel(3, i * 47 + 1), kFill);
    }
    EXPECT_EQ(grid.pixel(0, 200), kBlack);
    EXPECT_EQ(grid.pixel(449, 200), kBlack);
    EXPECT_EQ(grid.pixel(200, 0), kBlack);
    EXPECT_EQ(grid.pixel(200, 329), kBlack);
    // The last column and row take the remainder: 66 and 48 pixels.
    EXPECT_EQ(grid.pixel(447, 6 * 47 + 20), kFill);
    for (int c = 0; c < 7; ++c) {
        const QRect header(c * 64 + 1, 1, 62, 45);
        EXPECT_GT(count(grid, header, c < 5 ? isGreenish : isReddish), 20) << "header " << c;
        EXPECT_EQ(count(grid, header, c < 5 ? isReddish : isGreenish), 0) << "header " << c;
    }
}

TEST_F(WindowTest, MarkerMasksTheSelectedCell) {
    start(2008, 1, 15);
    const QImage shot = screen();
    const QRect marker = w().Shape1->geometry();
    // Pale yellow AND green is green; blue text AND green is black.
    EXPECT_EQ(shot.pixel(marker.left() + 5, marker.top() + 22) & 0xFFFFFF, kGreen & 0xFFFFFF);
    EXPECT_GT(count(shot, marker.adjusted(3, 3, -3, -3), kBlack), 30);
    EXPECT_EQ(count(shot, marker, kFill), 0);
    EXPECT_EQ(count(shot, marker, isBluish), 0);
    // Beside it the grid shows through unchanged.
    const QRect beside = marker.translated(64, 0).adjusted(3, 3, -3, -3);
    EXPECT_EQ(count(shot, beside, kGreen), 0);
    EXPECT_GT(count(shot, beside, kFill), 1000);
}

// Every pixel the texts of the selected cell touch, fully or in part, comes
// out dark, so that no stroke breaks at scale 1 (十二月初八 once lost most
// of 十 and 二); the rest is the marker's green.
TEST_F(WindowTest, MarkedTextKeepsEveryStroke) {
    for (const auto& [y, m, d] : {std::tuple{2008, 1, 15}, std::tuple{2026, 2, 17}}) {
        start(y, m, d);
        const QImage shot = screen();
        const QRect marker = w().Shape1->geometry();
        const QPoint grid = w().Img1->mapTo(&w(), QPoint(0, 0));
        int text = 0;
        for (int py = marker.top() + 3; py <= marker.bottom() - 3; ++py)
            for (int px = marker.left() + 3; px <= marker.right() - 3; ++px) {
                const QRgb below = gridPixel(px - grid.x(), py - grid.y()) & 0xFFFFFF;
                const QRgb seen = shot.pixel(px, py) & 0xFFFFFF;
                if (below == (kFill & 0xFFFFFF)) {
                    EXPECT_EQ(seen, kGreen & 0xFFFFFF) << px << "," << py;
                } else {
                    ++text;
                    EXPECT_EQ(qGreen(seen), 0) << y << "-" << m << "-" << d << " at " << px << "," << py;
                }
            }
        EXPECT_GT(text, 100) << y << "-" << m << "-" << d;
    }
}

TEST_F(WindowTest, YearMessageChangesNothing) {
    start(2008, 1, 15);
    const QImage before = w().Img1->surface().copy();
    const DateRec sel = w().SelDate;
    const QString pillars = w().memgz->toPlainText(), term = w().memjie1->toPlainText();
    const QRect marker = w().Shape1->geometry();
    for (const QString& text : {QStringLiteral("1899"), QStringLiteral("2051"), QString(), QStringLiteral("ab")}) {
        messages.clear();
        typeYear(text, false);
        pick(w().cbos, 11);  // any later event refreshes
        ASSERT_EQ(messages.size(), 1u) << text.toStdString();
        EXPECT_EQ(messages[0].text, QStringLiteral("年份在1900-2050之间"));
        EXPECT_EQ(messages[0].caption, QStringLiteral("年份不对"));
        EXPECT_EQ(messages[0].icon, ui::MessageIcon::Error);
        EXPECT_EQ(w().Img1->surface(), before);
        EXPECT_EQ(w().SelDate.Hour, sel.Hour);
        EXPECT_EQ(w().memgz->toPlainText(), pillars);
        EXPECT_EQ(w().memjie1->toPlainText(), term);
        EXPECT_EQ(w().Shape1->geometry(), marker);
        EXPECT_EQ(w().MonthDays, 31);
    }
}

TEST_F(WindowTest, DateMessageForDaysThatDoNotExist) {
    start(2008, 1, 31);
    const QImage before = w().Img1->surface().copy();
    pick(w().cbom, 3);  // 31 April
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("不存在这个日期，请重新输入！"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("日期不对"));
    EXPECT_EQ(messages[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(selected(), QStringLiteral("2008-4-31"));
    EXPECT_EQ(w().MonthDays, 0);
    EXPECT_EQ(w().Img1->surface(), before);
    EXPECT_EQ(w().memjie1->toPlainText(), QStringLiteral("小寒6日7时25分"));
    // Until a good date is drawn, the grid takes no clicks.
    clickGrid(cellOf(10).x(), cellOf(10).y());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(w().cbod->currentIndex(), 30);

    messages.clear();
    typeYear("1900", false);
    pick(w().cbom, 1);
    pick(w().cbod, 28);  // 29 February 1900: a common year by the Gregorian rule
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().caption, QStringLiteral("日期不对"));
    pick(w().cbod, 27);
    EXPECT_EQ(selected(), QStringLiteral("1900-2-28"));
    EXPECT_EQ(w().MonthDays, 28);
}

TEST_F(WindowTest, CheckDateFollowsTheJulianAndGregorianRules) {
    start(2008, 1, 15);
    const struct {
        int y, m, d, expected;
    } cases[] = {{1900, 2, 1, 28}, {1700, 2, 1, 28}, {2000, 2, 29, 29}, {1500, 2, 29, 29}, {1582, 2, 1, 28},
                 {1583, 2, 1, 28}, {-4, 2, 29, 29},  {0, 1, 1, 0},      {-4714, 1, 1, 0}, {-4713, 1, 1, 31},
                 {2008, 4, 31, 0}, {2008, 4, 30, 30}, {2008, 13, 31, 31}, {2008, 2, 0, 29}, {1900, 2, 29, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(w().CheckDate({std::int16_t(c.y), std::int16_t(c.m), std::int16_t(c.d), 0, 0}), c.expected)
            << c.y << "-" << c.m << "-" << c.d;
}

TEST_F(WindowTest, MonthStartingOnSundayFillsSixRows) {
    start(2008, 6, 1);  // 1 June 2008 is a Sunday
    EXPECT_EQ(w().FirstCol, 6);
    const QImage& grid = w().Img1->surface();
    EXPECT_GT(count(grid, cellRect(6), isBluish), 20);   // the 1st: row 1, column 6
    EXPECT_GT(count(grid, cellRect(35), isBluish), 20);  // the 30th: row 6, column 0
    start(2009, 3, 1);  // a 31-day month from a Sunday ends in row 6, column 1
    EXPECT_GT(count(w().Img1->surface(), cellRect(36), isBluish), 20);
    EXPECT_EQ(w().FirstCol + 31 - 1, 36);
}

}  // namespace

// The person's arrangement files: a good one counts; a malformed one is
// left out and said once.
// 补假 and the note of a year not announced, in the tooltip; an announced
// year's marks stand without one.
TEST_F(WindowTest, TooltipsSayAYearIsNotAnnounced) {
    start(2028, 1, 3);
    const QString inLieu = w().Img1->cells().tip(w().FirstCol + 2);
    EXPECT_TRUE(inLieu.contains(QStringLiteral("\n休（元旦补假）\n2028年放假安排尚未公布，按法定节假日\n"))) << inLieu.toStdString();
    start(2027, 2, 14);
    const QString makeUp = w().Img1->cells().tip(w().FirstCol + 13);
    EXPECT_TRUE(makeUp.contains(QStringLiteral("\n班（春节）\n"))) << makeUp.toStdString();
    EXPECT_FALSE(makeUp.contains(QStringLiteral("公布")));
}

TEST_F(WindowTest, ArrangementFilesFromTheConfigFolder) {
    QTemporaryDir config;
    ASSERT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("tavrel/holidays"))));
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(config.filePath(QStringLiteral("tavrel/holidays/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("2028.txt", "2028-02-10 off 春节\n");
    write("bad.txt", "2028-02-11 off 春节\n2028-02-12 of 春节\n");
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    start(2028, 2, 10);
    qputenv("XDG_CONFIG_HOME", saved);
    // A day of a year not announced says what its mark rests on.
    EXPECT_TRUE(w().Img1->cells().tip(w().FirstCol + 9).contains(QStringLiteral("\n休（春节）\n2028年放假安排尚未公布，按法定节假日\n")))
        << w().Img1->cells().tip(w().FirstCol + 9).toStdString();
    EXPECT_FALSE(w().Img1->cells().tip(w().FirstCol + 10).contains(QStringLiteral("休")));
    // Said once the window stands.
    EXPECT_TRUE(messages.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral("bad.txt:2: expected off or work, not of")));
}
