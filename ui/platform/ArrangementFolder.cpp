#include "ArrangementFolder.h"

#include <QStringList>

#include <cstdlib>

#include "tavrel/arrangement_files.h"

namespace ui {

QString loadArrangementFolder(tavrel::holiday_overlay& overlay) {
    // The command's folder and reader, so that both see the same days.
    const tavrel::arrangement_report report = tavrel::load_arrangements(
        overlay, tavrel::arrangement_folder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")), {});
    QStringList problems;
    for (const std::string& p : report.problems) problems << QString::fromStdString(p);
    return problems.join(QLatin1Char('\n'));
}

}  // namespace ui
