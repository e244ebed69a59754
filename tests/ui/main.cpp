// The window tests run the real window offscreen.
#include <gtest/gtest.h>


#include "platform/Application.h"
#include "platform/Language.h"
#include "platform/SongFont.h"

namespace {
QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so each time a list drops down; nothing to see.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (standardHandler) standardHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(quietOffscreenNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::TApplication app(argc, argv);  // the program's own, with its exception display
    ui::installSongFont();
#ifdef TAVREL_TEST_LOCALE
    // The window as a person in this locale meets it.
    ui::installLanguage(app, QLocale(QStringLiteral(TAVREL_TEST_LOCALE)));
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
