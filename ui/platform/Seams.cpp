/*
 * Routes time and message boxes through replaceable functions held in function-local statics,
 * which are built on first use and so work during static initialisation too. An empty function
 * means the real clock or a real box.
 */
#include "Seams.h"

#include <QMessageBox>

#include <utility>

namespace ui {

namespace {
Clock& clock() {
    static Clock c;
    return c;
}
MessageHandler& messageHandler() {
    static MessageHandler h;
    return h;
}
}  // namespace

void setClock(Clock c) { clock() = std::move(c); }

QDateTime now() { return clock() ? clock()() : QDateTime::currentDateTime(); }

void setMessageHandler(MessageHandler h) { messageHandler() = std::move(h); }

void showMessage(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon) {
    if (messageHandler()) {
        messageHandler()(owner, text, caption, icon);
        return;
    }
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information, caption, text,
                    QMessageBox::Ok, owner);
    // Blocks until the box is closed.
    box.exec();
}

}  // namespace ui
