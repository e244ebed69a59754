/*
 * Stacks two buttons over a bounded number and funnels both clicks and arrow keys into step, which
 * changes the position and raises the signal.
 */
#include <QCoreApplication>
#include "UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

UpDown::UpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(position) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // A held button keeps raising clicked, so each repeat is one more step.
        b->setAutoRepeat(true);
        // Focus stays on the spinner itself, where keyPressEvent handles the arrows.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(b);
    }
    up_->setAccessibleName(QCoreApplication::translate("ui", "增加"));
    down_->setAccessibleName(QCoreApplication::translate("ui", "减少"));
    connect(up_, &QToolButton::clicked, this, [this] { step(Button::Up); });
    connect(down_, &QToolButton::clicked, this, [this] { step(Button::Down); });
    setFocusPolicy(Qt::StrongFocus);
}

void UpDown::step(Button button) {
    // setPosition does not check the range, so the clamp can move further than one: from 3000 with
    // a maximum of 2100, either button lands on 2100.
    const int next = std::clamp(position_ + (button == Button::Up ? 1 : -1), minimum_, maximum_);
    if (next == position_) return;  // no wrap-around at either end
    // Stored before the signal, so a receiver reading position() sees the new value.
    position_ = next;
    emit clicked(button);
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        step(Button::Up);
    else if (event->key() == Qt::Key_Down)
        step(Button::Down);
    else
        QWidget::keyPressEvent(event);
}

}  // namespace ui
