#include "SongFont.h"

#include <QStringList>

namespace ui {

void installSongFont() {
    QFont::insertSubstitutions(kSongFace, {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                                           QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback")});
}

QFont songFont(int pixelSize, bool bold) {
    QFont f(kSongFace);
    // Pixels rather than points, so the size does not vary with the screen's DPI.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

}  // namespace ui
