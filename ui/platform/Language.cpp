#include "Language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "Utf8.h"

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
    if (locale.language() != QLocale::Chinese) return tavrel::language::zh_hans;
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
    if (chosen != tavrel::language::zh_hant) return;
    // Kept for the application's life.
    static QTranslator translator;
    if (translator.load(QStringLiteral(":/i18n/tavrel_zh_Hant.qm"))) app.installTranslator(&translator);
}

tavrel::language language() { return chosen; }

tavrel::country country() { return chosenCountry; }

QString holidayName(std::string_view name) {
    const std::string text(name);
    return QCoreApplication::translate("holidays", text.c_str());
}

}  // namespace ui
