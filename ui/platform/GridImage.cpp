/*
 * Shows an image that others draw on and turns mouse, keyboard, focus and accessibility traffic
 * into signals about cells. An owner calls prepareSurface, paints on the surface and requests an
 * update; paintEvent then copies the surface out and adds only the focus frame. The callbacks in
 * cells_ supply the selection and the tooltip texts, and callbacks left empty count as no
 * selection or no text. Selection itself is not kept here, so arrow keys and presses are only
 * reported by signal.
 */
#include "GridImage.h"
#include "GridAccessible.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace ui {

GridImage::GridImage(int width, int height, QWidget* parent)
    : QWidget(parent), surface_(width, height, QImage::Format_RGB32) {
    installGridAccessible();
    // A new QImage holds uninitialised pixels, so it is filled before a paint can show them.
    surface_.fill(Qt::white);
    setFixedSize(width, height);
    // Qt no longer clears the background before a paint, which relies on the surface covering the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);  // Tab reaches it, a click gives it focus
}

qreal GridImage::paintRatio() const { return ratioOverride_ > 0 ? ratioOverride_ : devicePixelRatioF(); }

void GridImage::setRatioOverride(qreal ratio) {
    // The surface keeps its old ratio until prepareSurface runs again, so whoever receives the
    // signal has to redraw.
    ratioOverride_ = ratio;
    emit ratioChanged();
}

qreal GridImage::prepareSurface() {
    const qreal ratio = paintRatio();
    // Rounded up so that a fraction of a device pixel at the edge is still covered: 701 wide at
    // 1.25 is 876.25, hence 877.
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (surface_.size() != pixels || surface_.devicePixelRatio() != ratio) {
        surface_ = QImage(pixels, QImage::Format_RGB32);
        surface_.setDevicePixelRatio(ratio);
        surface_.fill(Qt::white);
    }
    return ratio;
}

int GridImage::cellAt(QPoint at) const {
    const int cw = width() / kColumns, ch = height() / (kWeeks + 1);
    // Rejecting negative points first matters because integer division would round -1 / cw to
    // column 0. With a width of 710, cw is 101 and x = 709 gives 7, which the clamp below brings
    // back to column 6.
    if (at.x() < 0 || at.y() < 0 || at.x() >= width() || at.y() >= height()) return -1;
    // The remainder strips at the right and bottom belong to the last column
    // and row, as drawn.
    const int column = std::min(at.x() / cw, kColumns - 1), row = std::min(at.y() / ch, kWeeks);
    return row == 0 ? -1 : (row - 1) * kColumns + column;
}

QRect GridImage::cellRect(int cell) const {
    const int cw = width() / kColumns, ch = height() / (kWeeks + 1);
    // The + 1 skips the header row: cell 9 is column 2 of week row 1, so it starts at (2 * cw, 2 *
    // ch). Remainder strips are not included, although cellAt counts them in.
    return {(cell % kColumns) * cw, (cell / kColumns + 1) * ch, cw, ch};
}

bool GridImage::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int cell = cellAt(help->pos());
        const QString text = cell >= 0 && cells_.tip ? cells_.tip(cell) : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            // The cell's rectangle makes Qt hide the tip once the cursor leaves that cell, so the
            // next cell asks for its own text.
            QToolTip::showText(help->globalPos(), text, this, cellRect(cell));
        }
        return true;
    }
    if (e->type() == QEvent::ScreenChangeInternal) {  // on another screen, maybe at another ratio
        const bool result = QWidget::event(e);
        // A fixed ratio does not depend on the screen, and a surface already at the new ratio
        // needs no redraw.
        if (ratioOverride_ <= 0 && surface_.devicePixelRatio() != devicePixelRatioF()) emit ratioChanged();
        return result;
    }
    return QWidget::event(e);
}

void GridImage::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRect(event->rect());
    p.drawImage(QPoint(0, 0), surface_);
    if (hasFocus()) {
        // Focus shows as a dotted frame just inside the border; without focus
        // the grid is drawn exactly as its surface holds it.
        QPen pen(palette().color(QPalette::Highlight), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // For a width of 700 the frame runs from pixel 1 to 698, since drawRect's outline reaches
        // one pixel beyond the rectangle's width.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void GridImage::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void GridImage::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press already selected the day.
    const int cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell >= 0) emit activated(cell);
}

void GridImage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With no cell selected, Enter falls through to QWidget, which leaves the event for
            // the parent.
            if (const int cell = cells_.selected ? cells_.selected() : -1; cell >= 0) {
                emit activated(cell);
                event->accept();
                return;
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
            if (!(event->modifiers() & Qt::ControlModifier)) {
                emit keyDown(event->key(), event->modifiers());
                event->accept();
                return;
            }
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void GridImage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The frame depends on hasFocus() at paint time, so gaining or losing focus needs a repaint.
    update();
    announceSelection();
}

void GridImage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void GridImage::announceSelection() {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    const int cell = cells_.selected ? cells_.selected() : -1;
    // Sent even when no cell is selected, unlike the events below, which need a child to point at.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    if (!table || cell < 0) return;
    // Children: seven column headers, then the cells row by row.
    const int child = kColumns + cell;
    QAccessibleEvent selection(this, QAccessible::SelectionAdd);
    selection.setChild(child);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace ui
