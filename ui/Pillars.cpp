// The four pillars: the stem–branch pairs of the selected moment's year,
// month, day and two-hour period, and the zodiac animal of its year.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "UntMain.h"
#include "platform/DateTimeValue.h"
#include "platform/Gb2312.h"

using ui::DateTimeValue;
using ui::fromGb2312;

namespace {

QString pair(int cycleIndex) {
    return fromGb2312(StemNames[cycleIndex % 10]) + fromGb2312(BranchNames[cycleIndex % 12]);
}

double termMoment(const CYiDate& engine, int year, int month) {
    DateRec t{};
    engine.GetSolarTerm(std::int16_t(year), std::int16_t(month), true, &t);
    return DateTimeValue::encode(t.Year, t.Month, t.Day, t.Hour, t.Minute);
}

}  // namespace

void TFrmWnl::ShowPillars() {
    CYiDate engine;
    labtitle->setText(QStringLiteral("%1年%2月").arg(SelDate.Year).arg(SelDate.Month));
    const double now = DateTimeValue::encode(SelDate.Year, SelDate.Month, SelDate.Day, SelDate.Hour, SelDate.Minute);
    engine.SolarToLunar(&SelDate, &LunarDate);

    // The pillar year and month (e: 2 for the 寅 month … 13 for 丑) begin at
    // 立春 and at each month's first term, or at the lunar new year and the
    // lunar months. A moment on a term's very minute already belongs to it.
    int year, e;
    if (chkjq->isChecked()) {
        year = SelDate.Year - (now < termMoment(engine, SelDate.Year, 2) ? 1 : 0);
        e = SelDate.Month - (now < termMoment(engine, SelDate.Year, SelDate.Month) ? 1 : 0);
    } else {
        year = LunarDate.Year;
        e = (LunarDate.Month + 1) % 12;
    }
    if (e <= 1) e += 12;

    const int y = (year - 1863) % 60;  // 1864 is 甲子; year is never below 1899
    labxiao->setText(fromGb2312(ZodiacNames[y % 12]) + QStringLiteral("年"));
    QString text = pair(y) + QStringLiteral("年\n");

    // The 寅 month's stem follows the year's stem (甲 or 己 years begin with 丙寅).
    const int m = engine.CycleIndex(std::int16_t((e + 2 * (y % 10) - 1) % 10), std::int16_t((e + 1) % 12));
    text += pair(m) + QStringLiteral("月\n");

    // Days run on in the sixty-day cycle from 壬辰, 1 January 1583; hour 23
    // is already the next day's 子 hour.
    const int n = DateTimeValue::daysBetween(DateTimeValue::encode(SelDate.Year, SelDate.Month, SelDate.Day),
                                             DateTimeValue::encode(1583, 1, 1));
    int d = (n + 29) % 60;
    if (SelDate.Hour == 23) d = (d + 1) % 60;
    text += pair(d) + QStringLiteral("日\n");

    // The 子 hour's stem follows the day's stem (甲 or 己 days begin with 甲子).
    int s = d % 10;
    if (s == 0) s = 5;
    int h = SelDate.Hour;
    if (h % 2 == 1) h = (h + 1) % 24;
    const int k = h / 2;
    const int hour = engine.CycleIndex(std::int16_t((2 * s + k - 1) % 10), std::int16_t((k + 1) % 12));
    text += pair(hour) + QStringLiteral("时");

    memgz->setPlainText(text);
}
