// Tavrel万年历: the application object, the one window, the event loop.
#include <cstdio>
#include <cstring>
#include <exception>

#include "UntMain.h"
#include "platform/Application.h"
#include "platform/Language.h"
#include "platform/SongFont.h"

namespace {

// --help and --version answer before Qt looks for a display, so that they
// work on a terminal without one, as every program's do.
bool answeredOnTheTerminal(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs("Usage: tavrel-wnl [QT-OPTION]...\n"
                       "Tavrel万年历: a month of the Chinese lunisolar calendar (1900-2050) in one\n"
                       "small window, with every day's lunar date, the solar terms to the minute\n"
                       "and the four pillars of the selected moment.\n"
                       "\n"
                       "It takes the options every Qt program does, such as -platform and -style.\n"
                       "  -h, --help     display this help and exit\n"
                       "  -V, --version  output version information and exit\n"
                       "\n"
                       "The same calendar answers in a terminal: see 'tavrel --help'.\n",
                       stdout);
            return true;
        }
        if (!std::strcmp(argv[i], "--version") || !std::strcmp(argv[i], "-V")) {
            std::fputs("tavrel-wnl " TAVREL_VERSION "\n", stdout);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (answeredOnTheTerminal(argc, argv)) return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    ui::TApplication app(argc, argv);
    try {
        app.setApplicationName(QStringLiteral("tavrel-wnl"));
        app.setApplicationDisplayName(QStringLiteral("Tavrel万年历"));
        ui::installSongFont();
        ui::installLanguage(app);
        TFrmWnl window;
        FrmWnl = &window;
        window.show();
        app.exec();
    } catch (const std::exception& e) {
        ui::TApplication::showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ui::TApplication::showException(QString());
    }
    return 0;
}
