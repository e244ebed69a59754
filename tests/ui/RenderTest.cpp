// The grid as it has always been drawn at a device pixel ratio of 1: renders
// of a few months, kept in tests/ui/renders/, must come out pixel for pixel.
// TAVREL_WRITE_RENDERS=DIR writes them afresh instead (only ever from a
// build whose renders are known good).
#include <QDir>

#include "WindowFixture.h"

namespace {

struct Moment {
    int year, month, day;
    const char* name;
};
const Moment kMoments[] = {
    {2008, 1, 15, "2008-01"},  // the telling month
    {2033, 12, 22, "2033-12"},  // a leap month begins; the title of month 12
    {1900, 1, 1, "1900-01"},   // the first month
    {2050, 12, 31, "2050-12"},  // the last
    {2023, 3, 22, "2023-03"},  // 闰二月
};

QString renderDir() { return QStringLiteral(TAVREL_RENDER_DIR); }

TEST_F(WindowTest, GridAtRatioOneIsPixelForPixelAsBefore) {
    const QString writeTo = qEnvironmentVariable("TAVREL_WRITE_RENDERS");
    for (const Moment& m : kMoments) {
        start(m.year, m.month, m.day);
        const QImage grid = w().Img1->surface().convertToFormat(QImage::Format_RGB32);
        // The window as seen, marker included, for the months whose title
        // has always fitted its label.
        const QImage seen = screen();
        const QString gridFile = QStringLiteral("%1/grid-%2.png").arg(writeTo.isEmpty() ? renderDir() : writeTo, m.name);
        const QString seenFile = QStringLiteral("%1/window-%2.png").arg(writeTo.isEmpty() ? renderDir() : writeTo, m.name);
        if (!writeTo.isEmpty()) {
            QDir().mkpath(writeTo);
            ASSERT_TRUE(grid.save(gridFile));
            if (m.month < 10) {
                ASSERT_TRUE(seen.save(seenFile));
            }
            continue;
        }
        const QImage keptGrid = QImage(gridFile).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(keptGrid.isNull()) << gridFile.toStdString();
        EXPECT_EQ(grid.size(), keptGrid.size()) << m.name;
        EXPECT_TRUE(grid == keptGrid) << m.name << ": the grid's pixels changed";
        if (m.month < 10) {
            const QImage keptSeen = QImage(seenFile).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(keptSeen.isNull()) << seenFile.toStdString();
            EXPECT_TRUE(seen == keptSeen) << m.name << ": the window's pixels changed";
        }
    }
}

}  // namespace
