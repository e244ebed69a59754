#include "Glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The drawings live in a static library, whose resources must be registered
// by hand; at global scope, as the registration function is.
static void registerDrawings() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace ui {

namespace {

QImage render(const QString& resource, int size) {
    registerDrawings();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(resource);
    QPainter p(&image);
    svg.render(&p);
    return image;
}

// A light grey version of the glyph: its shape kept, its colours gone.
QImage disabled(QImage image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            const int g = a * 160 / 255;  // premultiplied grey 160
            line[x] = qRgba(g, g, g, a);
        }
    }
    return image;
}

}  // namespace

QIcon glyph(const QString& resource) {
    const QImage normal = render(resource, 16);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(disabled(normal)), QIcon::Disabled);
    return icon;
}

QIcon windowIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(QPixmap::fromImage(render(QStringLiteral(":/icons/calendar.svg"), size)));
    return icon;
}

}  // namespace ui
