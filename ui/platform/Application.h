// The application object: runs the event loop and shows any exception that
// a handler lets escape in a message box, then goes on.
#pragma once

#include <QApplication>

namespace ui {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The standard exception display: the message, or empty text for an
    // exception that carries none we know.
    static void showException(const QString& message);
};

}  // namespace ui
