// The four pillars: the stem–branch pairs of the selected moment's year,
// month, day and two-hour period, and the zodiac animal of its year.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

#include "UntMain.h"
#include "platform/Language.h"
#include "platform/Utf8.h"
#include "tavrel/describe.h"

using ui::fromUtf8;

void TFrmWnl::ShowPillars() {
    CYiDate engine;
    labtitle->setText(tr("%1年%2月").arg(SelDate.Year).arg(SelDate.Month));
    // The label grows to its caption: "2033年12月" needs more than the 72
    // pixels that months 1–9 have always had.
    labtitle->resize(std::max(72, labtitle->sizeHint().width()), labtitle->height());
    engine.SolarToLunar(&SelDate, &LunarDate);

    // Pillar years and months begin at 立春 and each month's first term, or
    // at the lunar new year and each lunar month, as the check box says.
    const auto start = chkjq->isChecked() ? tavrel::pillar_start::solar_terms : tavrel::pillar_start::lunar_months;
    const auto p = tavrel::pillars_of({SelDate.Year, SelDate.Month, SelDate.Day}, SelDate.Hour, SelDate.Minute, start);
    if (!p) return;  // RefreshView has checked the date

    const tavrel::language lang = ui::language();
    labxiao->setText(fromUtf8(p->year.animal(lang)) + tr("年"));
    const std::array<std::string, 4> words = tavrel::pillar_texts(*p, lang);
    memgz->setPlainText(fromUtf8(words[0]) + QLatin1Char('\n') + fromUtf8(words[1]) + QLatin1Char('\n') + fromUtf8(words[2]) +
                        QLatin1Char('\n') + fromUtf8(words[3]));
}
