// The window at the device pixel ratio of QT_SCALE_FACTOR (1, 1.5, 2): the
// grid is painted at the device's pixels, not stretched, and the marker and
// the mouse land on the right cells.
#include <cmath>

#include "WindowFixture.h"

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
