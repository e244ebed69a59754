/*
 * Keeps the language and country picked from a locale and answers in them for the rest of the
 * window. installLanguage sets both choices and loads a translation where one is needed; the
 * weekday and holiday functions then combine those choices with the library's names and Qt's
 * translations. Texts fetched before that call use the defaults below.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "Utf8.h"
#include "tavrel/language.h"

namespace ui {

namespace {

tavrel::language chosen = tavrel::language::zh_hans;
tavrel::country chosenCountry = tavrel::country::cn;

// The holidays of the State Council's arrangements, as the library names
// them, for the translations.
[[maybe_unused]] constexpr const char* kHolidays[] = {
    QT_TRANSLATE_NOOP("holidays", "元旦"),   QT_TRANSLATE_NOOP("holidays", "春节"), QT_TRANSLATE_NOOP("holidays", "清明"),
    QT_TRANSLATE_NOOP("holidays", "劳动节"), QT_TRANSLATE_NOOP("holidays", "端午"), QT_TRANSLATE_NOOP("holidays", "中秋"),
    QT_TRANSLATE_NOOP("holidays", "国庆"),
};

}  // namespace

tavrel::language languageOf(const QLocale& locale) {
    if (locale.language() == QLocale::Japanese) return tavrel::language::ja;
    // Korean also ends here, so a Korean locale gets Simplified Chinese texts with Korea's days
    // off.
    if (locale.language() != QLocale::Chinese) return tavrel::language::zh_hans;
    // Any one sign is enough: a Hong Kong locale in the Simplified script still counts as
    // Traditional.
    const bool traditional = locale.script() == QLocale::TraditionalChineseScript || locale.territory() == QLocale::Taiwan ||
                             locale.territory() == QLocale::HongKong || locale.territory() == QLocale::Macao;
    return traditional ? tavrel::language::zh_hant : tavrel::language::zh_hans;
}

tavrel::country countryOf(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Japanese: return tavrel::country::jp;
    case QLocale::Korean: return tavrel::country::kr;
    default: return tavrel::country::cn;
    }
}

void installLanguage(QCoreApplication& app, const QLocale& locale) {
    chosen = languageOf(locale);
    chosenCountry = countryOf(locale);
    // The source texts are already Simplified Chinese, so that choice needs no translator.
    if (chosen != tavrel::language::zh_hant && chosen != tavrel::language::ja) return;
    // Kept for the application's life.
    static QTranslator translator;
    const QString file = chosen == tavrel::language::ja ? QStringLiteral(":/i18n/tavrel_ja.qm") : QStringLiteral(":/i18n/tavrel_zh_Hant.qm");
    // If loading fails, the choice stands and translate() returns the source texts.
    if (translator.load(file)) app.installTranslator(&translator);
}

tavrel::language language() { return chosen; }

tavrel::calendar calendar() { return chosen == tavrel::language::ja ? tavrel::calendar::japanese : tavrel::calendar::chinese; }

tavrel::country country() { return chosenCountry; }

QString weekdayChar(int column) {
    // std::chrono::weekday counts from Sunday as 0, the grid from Monday: column 0 gives 1, and
    // column 6 gives 7 % 7 = 0, Sunday. Traditional Chinese asks for the Simplified names too.
    return fromUtf8(tavrel::weekday_short(std::chrono::weekday(unsigned(column + 1) % 7), chosen == tavrel::language::ja
                                                                                              ? tavrel::language::ja
                                                                                              : tavrel::language::zh_hans));
}

QString weekdayName(int column) {
    if (chosen == tavrel::language::ja) return fromUtf8(tavrel::weekday_text(std::chrono::weekday(unsigned(column + 1) % 7), chosen));
    return QCoreApplication::translate("TFrmWnl", "星期") + weekdayChar(column);
}

QString holidayName(std::string_view name) {
    // translate() needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(name);
    return QCoreApplication::translate("holidays", text.c_str());
}

}  // namespace ui
