#include "MaskShape.h"

#include <QPainter>

namespace ui {

MaskShape::MaskShape(QColor fill, QColor outline, int outlineWidth, QWidget* parent)
    : QWidget(parent), fill_(fill), outline_(outline), outlineWidth_(outlineWidth) {
    // Clicks fall through to the grid below, as on any other cell.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void MaskShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.fillRect(rect(), fill_);
    QPen pen(outline_, outlineWidth_, Qt::DashLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const int inset = outlineWidth_ / 2;
    p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace ui
