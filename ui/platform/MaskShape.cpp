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
    // Multiplied channel by channel, then ANDed: on pixels of pure colour
    // both are the bitwise AND, so the pale cell turns green and solid text
    // stays black; but a pixel the text only partly covers, which the AND
    // alone drops to plain green (breaking the strokes of a small font),
    // comes out of the multiply a shade darker than the green and then
    // black. Multiplied alone, the text would be dark green on green.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(rect(), fill_);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.fillRect(rect(), fill_);
    // The dashed outline is ANDed as it always was.
    QPen pen(outline_, outlineWidth_, Qt::DashLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const int inset = outlineWidth_ / 2;
    p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace ui
