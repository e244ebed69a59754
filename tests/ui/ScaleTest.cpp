// The window at the device pixel ratio of QT_SCALE_FACTOR (1, 1.5, 2): the
// grid is painted at the device's pixels, not stretched, and the marker and
// the mouse land on the right cells.
#include <cmath>

#include "WindowFixture.h"
#include "platform/AlmanacDialog.h"

namespace {

qreal expectedRatio() {
    const QByteArray f = qgetenv("QT_SCALE_FACTOR");
    return f.isEmpty() ? 1.0 : f.toDouble();
}

// The bounding box of the pixels of exactly this colour within a rectangle.
QRect boxOf(const QImage& image, QRgb colour, QRect within) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(WindowTest, GridIsPaintedAtTheDevicePixelRatio) {
    const qreal r = expectedRatio();
    start(2008, 1, 15);
    EXPECT_DOUBLE_EQ(w().Img1->paintRatio(), r);
    const QImage& surface = w().Img1->surface();
    EXPECT_DOUBLE_EQ(surface.devicePixelRatio(), r);
    EXPECT_EQ(surface.size(), QSize(int(std::ceil(450 * r)), int(std::ceil(330 * r))));
    EXPECT_EQ(w().Img1->size(), QSize(450, 330));  // the layout is the same at every ratio

    if (r == 2.0) {
        // Not the ratio-1 image stretched: the grid lines lie where they did,
        // twice as far, but the text is drawn anew at twice the resolution.
        const QImage before = QImage(QStringLiteral(TAVREL_RENDER_DIR "/grid-2008-01.png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(before.isNull());
        const QImage doubled = before.scaled(900, 660, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage now = surface.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(now.size(), doubled.size());
        long differing = 0;
        for (int y = 0; y < 660; ++y)
            for (int x = 0; x < 900; ++x) differing += now.pixel(x, y) != doubled.pixel(x, y);
        EXPECT_GT(differing, 5000) << "the ratio-2 grid looks like a stretched ratio-1 grid";
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(qGray(now.pixel(2 * 64 * i, 2 * 47 * 3 + 10)), 0) << "vertical line " << i;
            EXPECT_EQ(qGray(now.pixel(2 * 64 * 3 + 10, 2 * 47 * i)), 0) << "horizontal line " << i;
        }
    }
}

TEST_F(WindowTest, MarkerAndClicksLandOnTheirCellsAtEveryRatio) {
    const qreal r = expectedRatio();
    start(2008, 1, 15);
    for (int day : {15, 1, 31, 6}) {
        clickGrid(cellOf(day).x(), cellOf(day).y());
        ASSERT_EQ(w().SelDate.Day, day);
        const int k = w().FirstCol + day - 1;
        const QRect cell(4 + k % 7 * 64, 32 + (k / 7 + 1) * 47, 64, 47);
        EXPECT_EQ(w().Shape1->geometry(), cell);
        // On screen, the marker's green (the fill ANDed with green) covers
        // that cell, in device pixels.
        const QImage seen = w().grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_NEAR(seen.width(), 526 * r, 1);
        const QRect device(int(std::floor(cell.x() * r)), int(std::floor(cell.y() * r)), int(std::ceil(cell.width() * r)),
                           int(std::ceil(cell.height() * r)));
        // (The weekday headers are drawn in that green too: look below them.)
        const QRect weeks(int(4 * r), int((32 + 47) * r), int(450 * r), int((330 - 47) * r));
        const QRect green = boxOf(seen, qRgb(0, 128, 0), weeks);
        ASSERT_FALSE(green.isNull()) << "no marker at day " << day;
        EXPECT_TRUE(device.adjusted(-1, -1, 1, 1).contains(green)) << "day " << day << ": cell " << device.x() << ","
                                                                   << device.y() << " " << device.width() << "x" << device.height()
                                                                   << ", green " << green.x() << "," << green.y() << " "
                                                                   << green.width() << "x" << green.height();
        EXPECT_GT(green.width(), device.width() * 3 / 4) << "day " << day;
        EXPECT_GT(green.height(), device.height() * 3 / 4) << "day " << day;
    }
}

}  // namespace

namespace {

// The pixels of a cell's top-right corner, where the 休 or 班 goes, in the
// surface's device pixels.
std::vector<QRgb> cornerOf(const QImage& surface, int column, int row, qreal r) {
    std::vector<QRgb> pixels;
    const QRect corner(column * 64 + 64 - 12, row * 47 + 2, 10, 11);
    for (int y = int(corner.top() * r); y < int((corner.bottom() + 1) * r); ++y)
        for (int x = int(corner.left() * r); x < int((corner.right() + 1) * r); ++x) pixels.push_back(surface.pixel(x, y));
    return pixels;
}

// Grey blended into the pale yellow fill, as the anti-aliased strokes of a
// small grey glyph are: red and green equal, and darker than the fill's.
bool isGrey(QRgb p) { return std::abs(qRed(p) - qGreen(p)) < 12 && qRed(p) < 0xE0; }

}  // namespace

TEST_F(WindowTest, WorkMarksSitInTheirCornersAtEveryRatio) {
    const qreal r = expectedRatio();
    start(2026, 2, 14);  // 14 February 2026: a Saturday worked for 春节; the 15th off
    const QImage& surface = w().Img1->surface();
    auto corner = [&](int day) {
        const int k = w().FirstCol + day - 1;
        return cornerOf(surface, k % 7, k / 7 + 1, r);
    };
    const auto made = corner(14), off = corner(15), plain = corner(10);
    const long grey = std::count_if(made.begin(), made.end(), isGrey);
    const long red = std::count_if(off.begin(), off.end(), isReddish);
    // Drawn anew at the ratio: the glyph's pixels grow with its square.
    EXPECT_GT(grey, long(12 * r * r)) << "no grey 班 on the 14th";
    EXPECT_GT(red, long(12 * r * r)) << "no red 休 on the 15th";
    EXPECT_EQ(std::count_if(off.begin(), off.end(), isGrey), 0);
    EXPECT_EQ(std::count_if(made.begin(), made.end(), isReddish), 0);
    // A plain Tuesday has nothing in its corner.
    EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [](QRgb p) { return (p & 0xFFFFFF) == 0xFFFFC8; }));

    // Told in the tooltip and to a screen reader.
    const int cell14 = w().FirstCol + 13, cell15 = w().FirstCol + 14;
    EXPECT_TRUE(w().Img1->cells().tip(cell14).contains(QStringLiteral("\n班（春节）\n宜：")));
    EXPECT_TRUE(w().Img1->cells().describe(cell15).endsWith(QStringLiteral("，休（春节）")));
    EXPECT_FALSE(w().Img1->cells().tip(w().FirstCol + 9).contains(QStringLiteral("班")));
    EXPECT_TRUE(w().Img1->accessibleName().endsWith(QStringLiteral(" 班（春节）")));
}

namespace {

// How many pixels of two images of the same size differ by more than a
// faint anti-aliasing step in any channel.
long differing(const QImage& a, const QImage& b) {
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48 || std::abs(qBlue(p) - qBlue(q)) > 48;
        }
    return n;
}

}  // namespace

// The almanac's dialog as a person sees it, at scales 1 and 2: drawn anew at
// the ratio and as the committed reference shows it, within a small
// tolerance. TAVREL_WRITE_RENDERS=DIR writes the reference afresh.
TEST_F(WindowTest, AlmanacDialogLooksAsItsReference) {
    const qreal r = expectedRatio();
    if (r != 1.0 && r != 2.0) GTEST_SKIP() << "references are kept at scales 1 and 2";
    start(2024, 12, 8);
    w().Img1->setFocus();
    QTest::keyClick(w().Img1, Qt::Key_Return);
    auto* dialog = w().findChild<ui::AlmanacDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->resize(dialog->width(), 1400);  // the whole page, whatever the screen
    QCoreApplication::processEvents();
    const QImage seen = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NEAR(seen.devicePixelRatio(), r, 1e-9);
    const QString name = QStringLiteral("almanac-2024-12-08-x%1.png").arg(int(r));
    const QString writeTo = qEnvironmentVariable("TAVREL_WRITE_RENDERS");
    if (!writeTo.isEmpty()) {
        ASSERT_TRUE(seen.save(writeTo + QLatin1Char('/') + name));
        return;
    }
    const QImage kept = QImage(QStringLiteral(TAVREL_RENDER_DIR "/") + name).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(kept.isNull()) << name.toStdString();
    ASSERT_EQ(seen.size(), kept.size());
    EXPECT_LT(differing(seen, kept), seen.width() * seen.height() / 200) << "the dialog looks otherwise than its reference";
    dialog->close();
}
