#include "GridImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

GridImage::GridImage(int width, int height, QWidget* parent)
    : QWidget(parent), surface_(width, height, QImage::Format_RGB32) {
    surface_.fill(Qt::white);
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridImage::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), surface_, event->rect());
}

void GridImage::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace ui
