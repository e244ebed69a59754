/*
 * Guards the delivery of events: an exception from a handler is caught here, shown over the active
 * window, and the event reported as not handled.
 */
#include "Application.h"

#include <exception>

#include "Seams.h"

namespace ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // what() is read as text in the local 8-bit encoding.
        showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showException(QString());
    }
    return false;
}

void TApplication::showException(const QString& message) {
    showMessage(activeWindow(), message, applicationDisplayName(), MessageIcon::Error);
}

}  // namespace ui
