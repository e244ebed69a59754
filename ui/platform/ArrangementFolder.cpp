#include "ArrangementFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace ui {

namespace {
// No arrangement file is this large.
constexpr qint64 kMaxFileSize = 1 << 20;
}  // namespace

QString loadArrangementFolder(tavrel::holiday_overlay& overlay) {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/tavrel/holidays"));
    QStringList problems;
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name)) {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            problems << path + QStringLiteral(": ") + file.errorString();
            continue;
        }
        const QByteArray text = file.read(kMaxFileSize + 1);
        if (text.size() > kMaxFileSize) {
            problems << path + QStringLiteral(": larger than 1 MiB");
            continue;
        }
        // A bad file adds nothing; the others still count.
        if (const auto bad = overlay.add(std::string_view(text.constData(), size_t(text.size()))))
            problems << path + QLatin1Char(':') + QString::number(bad->line) + QStringLiteral(": ") +
                            QString::fromStdString(bad->reason);
    }
    return problems.join(QLatin1Char('\n'));
}

}  // namespace ui
