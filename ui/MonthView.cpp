// The month view: check the inputs, then draw the grid, the solar terms, the
// lunar dates and the marker, and last the pillars.
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include "CivilCalendar.h"
#include "Colours.h"
#include "UntMain.h"
#include "platform/DateTimeValue.h"
#include "platform/Gb2312.h"
#include "platform/Language.h"
#include "platform/GridImage.h"
#include "platform/MaskShape.h"
#include "platform/Seams.h"
#include "platform/Utf8.h"
#include "tavrel/tavrel.h"

using ui::DateTimeValue;
using ui::fromGb2312;

namespace {

using namespace ui::colours;

// The 休 or 班 of a day off or make-up workday, in the top-right corner of its
// cell, with nothing behind it.
constexpr int kMarkPixels = 10;

// "休（春节）" or "班（春节）" for a day off or a make-up workday; empty for
// any other day, and outside the days whose working status is known.
QString workMark(const tavrel::holiday_overlay& holidays, tavrel::sys_days day, bool withName) {
    const auto s = tavrel::status_of(day, ui::country(), holidays);
    if (!s || !s->arranged()) return {};
    QString mark = s->workday ? QCoreApplication::translate("TFrmWnl", "班") : QCoreApplication::translate("TFrmWnl", "休");
    if (!withName || s->name.empty()) return mark;
    // China's 补假 of a year not announced: a weekday off for a holiday on a weekend.
    const QString inLieu = s->where == tavrel::country::cn && s->in_lieu() ? QCoreApplication::translate("TFrmWnl", "补假") : QString();
    mark += QStringLiteral("（") + ui::holidayName(s->name) + inLieu + QStringLiteral("）");
    // A year not announced says so, as the command does.
    if (s->provisional()) mark += QLatin1Char('\n') + ui::fromUtf8(tavrel::provisional_note(*s, ui::language()));
    return mark;
}

// Character heights at 96 dpi of the grid's point sizes 13, 14, 10 and 9.
constexpr int kHeaderPixels = 17;  // 13 pt
constexpr int kDayPixels = 19;     // 14 pt
constexpr int kTermDayPixels = 13; // 10 pt
constexpr int kLunarPixels = 12;   // 9 pt

// Term t (1..24) in the window's language.
QString termName(int t) { return ui::fromUtf8(tavrel::term_name(t, ui::language())); }

// Text on an opaque box of the fill colour, so a text wider than its cell
// covers the grid line it crosses.
void textOut(QPainter& p, int x, int y, const QString& text) {
    const QFontMetrics fm = p.fontMetrics();
    p.fillRect(x, y, fm.horizontalAdvance(text), fm.height(), kPaleYellow);
    p.drawText(x, y + fm.ascent(), text);
}

struct TextSize {
    int width, height;
};
TextSize measure(const QPainter& p, const QString& text) {
    const QFontMetrics fm = p.fontMetrics();
    return {fm.horizontalAdvance(text), fm.height()};
}

}  // namespace

std::int16_t TFrmWnl::CheckDate(const DateRec& date) const {
    if (date.Year < -4713 || date.Year == 0) return 0;
    // A month outside 1–12 is measured as 31 days, as it always was.
    const std::int16_t length =
        std::int16_t(date.Month >= 1 && date.Month <= 12 ? yidate::lastDayOfMonth(date.Year, date.Month) : 31);
    return date.Day > length ? 0 : length;
}

void TFrmWnl::RefreshView() {
    const int year = yearFromEdit();
    if (year == 0 || year < 1900 || year > 2050) {
        ui::showMessage(this, tr("年份在1900-2050之间"), tr("年份不对"), ui::MessageIcon::Error);
        return;
    }
    SelDate = {std::int16_t(year), std::int16_t(cbom->currentIndex() + 1), std::int16_t(cbod->currentIndex() + 1),
               std::int16_t(cbos->currentIndex()), std::int16_t(cbomin->currentIndex())};
    MonthDays = CheckDate(SelDate);
    if (MonthDays == 0) {
        ui::showMessage(this, tr("不存在这个日期，请重新输入！"), tr("日期不对"),
                        ui::MessageIcon::Information);
        return;
    }
    UdYear->setPosition(SelDate.Year - 1900);
    drawMonth();
    ShowPillars();
    Img1->announceSelection();
    emit viewRefreshed();
}

void TFrmWnl::drawMonth() {
    CYiDate engine;
    Img1->prepareSurface();
    const int w = Img1->width(), h = Img1->height();
    const int cw = w / 7, ch = h / 7;
    Shape1->resize(cw, ch);

    QPainter p(&Img1->surface());
    QFont font = gridFont_;
    auto setFont = [&](int pixels, const QColor& colour) {
        font.setPixelSize(pixels);
        p.setFont(font);
        p.setPen(colour);
    };

    // Background, lines and the weekday header: Monday to Friday green,
    // Saturday and Sunday red. The headers' opaque boxes go over the lines,
    // and none is wide enough to reach past the next one.
    p.fillRect(0, 0, w, h, kPaleYellow);
    p.setPen(Qt::black);
    p.drawRect(0, 0, w - 1, h - 1);
    for (int i = 1; i <= 6; ++i) {
        p.drawLine(0, i * ch, w - 1, i * ch);
        p.drawLine(i * cw, 0, i * cw, h - 1);
    }
    for (int i = 0; i < 7; ++i) {
        setFont(kHeaderPixels, i < 5 ? kGreen : kRed);
        const QString header = ui::weekdayName(i);
        const TextSize size = measure(p, header);
        textOut(p, i * cw + (cw - size.width) / 2, (ch - size.height) / 2, header);
    }

    // The month's two solar terms: the engine's, at Beijing time; in the
    // Japanese calendar the library's at Japan's.
    const bool japanese = ui::calendar() == tavrel::calendar::japanese;
    DateRec work{};
    QString names[2];
    for (int k = 1; k <= 2; ++k) {
        engine.GetSolarTerm(SelDate.Year, SelDate.Month, k == 1, &work);
        if (japanese)
            if (const auto t = tavrel::term_of(SelDate.Year, 2 * SelDate.Month - (k == 1 ? 1 : 0), ui::calendar())) {
                work.Day = std::int16_t(t->date.day);
                work.Hour = std::int16_t(t->hour);
                work.Minute = std::int16_t(t->minute);
            }
        const double moment = DateTimeValue::encode(work.Year, work.Month, work.Day, work.Hour, work.Minute);
        (k == 1 ? Term1Time : Term2Time) = moment;
        names[k - 1] = termName(2 * SelDate.Month - (k == 1 ? 1 : 0));
    }
    auto termText = [](const QString& name, double t) {
        return name + tr("%1日%2时%3分").arg(DateTimeValue::dayOfMonth(t)).arg(DateTimeValue::hour(t)).arg(DateTimeValue::minute(t));
    };
    memjie1->setPlainText(termText(names[0], Term1Time));
    memjie2->setPlainText(termText(names[1], Term2Time));

    int first = DateTimeValue::dayOfWeek(SelDate.Year, SelDate.Month, 1) - 2;
    if (first < 0) first += 7;
    FirstCol = std::int16_t(first);
    int x = FirstCol * cw, y = ch;

    work.Hour = SelDate.Hour;
    work.Minute = SelDate.Minute;
    // The library's cells of the month give each day's 休 or 班, as the
    // terminal and the month page mark them; the lunar dates and terms stay
    // the engine's, as the window has always drawn them, but in the
    // Japanese calendar, which is the library's.
    const auto cells = tavrel::month_view_of(SelDate.Year, SelDate.Month, ui::calendar(), ui::language(), &Holidays, ui::country());
    auto cellMark = [&](int d, bool withName) {
        if (!cells || d < 1 || d > int(cells->days.size())) return QString();
        const tavrel::month_cell& c = cells->days[size_t(d - 1)];
        if (c.work == tavrel::work_mark::none) return QString();
        QString mark = c.work == tavrel::work_mark::work ? tr("班") : tr("休");
        if (withName && !c.holiday.empty()) mark += QStringLiteral("（") + ui::holidayName(c.holiday) + QStringLiteral("）");
        return mark;
    };
    const int term1Day = DateTimeValue::dayOfMonth(Term1Time), term2Day = DateTimeValue::dayOfMonth(Term2Time);
    for (int d = 1; d <= MonthDays; ++d) {
        QString dayText = QString::number(d);
        if (d == term1Day || d == term2Day) {
            setFont(kTermDayPixels, kRed);
            dayText += QLatin1Char(' ') + (d == term1Day ? names[0] : names[1]);
        } else {
            setFont(kDayPixels, kBlue);
        }
        TextSize size = measure(p, dayText);
        textOut(p, x + (cw - size.width) / 2, y + (ch / 2 - size.height) / 2, dayText);

        font.setPixelSize(kLunarPixels);
        p.setFont(font);
        work.Year = SelDate.Year;
        work.Month = SelDate.Month;
        work.Day = std::int16_t(d);
        const bool leap = engine.SolarToLunar(&work, &LunarDate);
        QString lunarText = leap ? tr("闰") : QString();
        if (LunarDate.Month <= 1)
            lunarText += tr("正月");
        else
            lunarText += fromGb2312(engine.ChineseNumber(LunarDate.Month)) + tr("月");
        if (LunarDate.Day <= 10) lunarText += tr("初");
        lunarText += fromGb2312(engine.ChineseNumber(LunarDate.Day));
        if (japanese && cells && d <= int(cells->days.size())) {
            // "11月10日" (the 六曜 is the tooltip's).
            lunarText = ui::fromUtf8(tavrel::lunar_day_text(cells->days[size_t(d - 1)].lunar, ui::language()));
        }
        size = measure(p, lunarText);
        textOut(p, x + (cw - size.width) / 2, y + ch / 2 + (ch / 2 - size.height) / 2, lunarText);

        if (const QString mark = cellMark(d, false); !mark.isEmpty()) {
            setFont(kMarkPixels, mark == tr("休") ? kRed : kDarkGrey);
            const QFontMetrics fm = p.fontMetrics();
            p.drawText(x + cw - 1 - fm.horizontalAdvance(mark), y + 2 + fm.ascent(), mark);
        }

        if (d == SelDate.Day) {
            Shape1->move(Img1->x() + x, Img1->y() + y);
            QString name = tr("%1年%2月%3日 星期%4 %5")
                               .arg(SelDate.Year)
                               .arg(SelDate.Month)
                               .arg(d)
                               .arg(ui::weekdayChar((FirstCol + d - 1) % 7), lunarText);
            if (const QString mark = cellMark(d, true); !mark.isEmpty()) name += QLatin1Char(' ') + mark;
            Img1->setAccessibleName(name);
        }
        x += cw;
        if ((FirstCol + d) % 7 == 0) {
            x = 0;
            y += ch;
        }
    }
    p.end();
    Img1->update();
}

QString TFrmWnl::DescribeDay(int day, bool oneLine) const {
    if (MonthDays == 0 || day < 1 || day > MonthDays) return {};
    const auto d = tavrel::describe_day(*tavrel::to_days({SelDate.Year, SelDate.Month, day}), ui::calendar());
    if (!d) return {};
    QStringList lines;
    lines << tr("%1年%2月%3日 星期%4").arg(d->date.year).arg(d->date.month).arg(d->date.day)
                 .arg(ui::weekdayChar(int(d->weekday.iso_encoding()) - 1));
    const tavrel::language lang = ui::language();
    QString lunar = ui::fromUtf8(tavrel::lunar_date_text(d->lunar, lang, ui::calendar()));
    // Japan's calendars print each day's 六曜 beside its 旧暦 date.
    if (ui::calendar() == tavrel::calendar::japanese) lunar += QLatin1Char(' ') + ui::fromUtf8(tavrel::name(tavrel::rokuyo_of(d->lunar), lang));
    lines << lunar;
    QStringList festivals;
    for (tavrel::festival f : d->named_festivals(lang)) festivals << ui::fromUtf8(tavrel::name(f, lang));
    if (!festivals.isEmpty()) lines << festivals.join(QLatin1Char(' '));
    if (d->term) lines << ui::fromUtf8(d->term->name(lang)) + QLatin1Char(' ') + ui::fromUtf8(tavrel::clock_text(d->term->hour, d->term->minute));
    if (const QString mark = workMark(Holidays, *tavrel::to_days(d->date), true); !mark.isEmpty()) lines << mark;
    // A tooltip adds the almanac's first words, which are Chinese in every
    // language; where that needs saying, it is said.
    if (!oneLine && tavrel::text(tavrel::word::almanac_note, lang) != "-") lines << ui::fromUtf8(tavrel::text(tavrel::word::almanac_note, lang));
    if (!oneLine) lines << AlmanacWords(day);
    return lines.join(oneLine ? QStringLiteral("，") : QStringLiteral("\n"));
}

QStringList TFrmWnl::AlmanacWords(int day) const {
    if (MonthDays == 0 || day < 1 || day > MonthDays) return {};
    const auto a = tavrel::almanac_of(*tavrel::to_days({SelDate.Year, SelDate.Month, day}));
    if (!a) return {};
    // 宜 and 忌, five of each, and the day's god.
    auto firstFive = [](const tavrel::word_list& words) {
        QStringList five;
        for (int i = 0; i < words.size() && i < 5; ++i) five << ui::fromUtf8(words[i]);
        if (words.size() > 5) five << QStringLiteral("…");
        return five.isEmpty() ? QStringLiteral("—") : five.join(QLatin1Char(' '));
    };
    return {tr("宜：") + firstFive(a->yi), tr("忌：") + firstFive(a->ji),
            ui::fromUtf8(tavrel::name(a->god)) + QStringLiteral("（") + ui::fromUtf8(tavrel::spirit_type(a->god)) +
                QStringLiteral("）")};
}
