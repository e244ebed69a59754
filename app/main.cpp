// Tavrel万年历: the application object, the one window, the event loop.
#include <exception>

#include "UntMain.h"
#include "platform/Application.h"
#include "platform/Language.h"
#include "platform/SongFont.h"

int main(int argc, char** argv) {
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
