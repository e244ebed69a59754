// Every name and text of the library in a language, from the generated
// tables/LanguageNames.h.
#include <cctype>

#include "IssuedMonths.h"
#include "tables/LanguageNames.h"
#include "tavrel/describe.h"
#include "tavrel/festivals.h"
#include "tavrel/language.h"
#include "tavrel/lunar.h"
#include "tavrel/moon.h"
#include "tavrel/rokuyo.h"
#include "tavrel/terms.h"

namespace tavrel {

using detail::Text;

namespace {

static_assert(detail::kLanguageCount == kLanguageCount);
static_assert(detail::kFestivalNames == kFestivalCount);

const detail::LanguageNames& of(language lang) { return detail::kLanguageNames[int(lang) % kLanguageCount]; }
std::string_view textOf(language lang, Text t) { return of(lang).texts[int(t)]; }

// A pattern with {0}, {1} and {2} filled in.
// Appends a pattern with {0}, {1} and {2} filled in, its literal runs
// appended whole.
void fillInto(std::string& out, std::string_view pattern, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t brace = pattern.find('{', i);
        if (brace == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, brace - i));
        if (brace + 2 < pattern.size() && pattern[brace + 2] == '}' && pattern[brace + 1] >= '0' && pattern[brace + 1] <= '2') {
            out.append(pattern[brace + 1] == '0' ? a : pattern[brace + 1] == '1' ? b : c);
            i = brace + 3;
        } else {
            out += '{';
            i = brace + 1;
        }
    }
}

std::string fill(std::string_view pattern, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    std::string out;
    out.reserve(pattern.size() + a.size() + b.size() + c.size());
    fillInto(out, pattern, a, b, c);
    return out;
}

// The branches whose animals Vietnam's zodiac changes: 丑 and 卯.
constexpr int kOx = 1, kRabbit = 3;

}  // namespace

std::string_view tag(language lang) { return of(lang).tag; }

std::optional<language> language_from_tag(std::string_view text) {
    for (int i = 0; i < kLanguageCount; ++i) {
        const std::string_view t = detail::kLanguageNames[i].tag;
        if (t.size() != text.size()) continue;
        bool same = true;
        for (size_t k = 0; k < t.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(t[k])) == std::tolower(static_cast<unsigned char>(text[k]));
        if (same) return language(i);
    }
    return std::nullopt;
}

language language_of_locale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view lang = name.substr(0, name.find('_'));
    const std::string_view rest = name.size() > lang.size() ? name.substr(lang.size() + 1) : std::string_view{};
    if (lang == "zh") return rest == "TW" || rest == "HK" || rest == "MO" || rest == "Hant" ? language::zh_hant : language::zh_hans;
    if (lang == "ko") return language::ko;
    if (lang == "vi") return language::vi;
    if (lang == "ja") return language::ja;
    // English is asked for by name: an English locale is often only the
    // system's default, and the calendar speaks Chinese unless told.
    return language::zh_hans;
}

std::string_view text(word w, language lang) {
    switch (w) {
        case word::solar_terms: return textOf(lang, Text::terms);
        case word::festivals: return textOf(lang, Text::festivals);
        case word::moon_phases: return textOf(lang, Text::moon_phases);
        case word::lunar: return textOf(lang, Text::lunar);
        case word::anniversaries: return textOf(lang, Text::anniversaries);
        case word::korean_lunar: return textOf(lang, Text::korean_lunar);
        case word::vietnamese_lunar: return textOf(lang, Text::vietnamese_lunar);
        case word::japanese_lunar: return textOf(lang, Text::japanese_lunar);
        case word::long_month: return textOf(lang, Text::long_month);
        case word::short_month: return textOf(lang, Text::short_month);
        case word::workdays_note: return textOf(lang, Text::workdays_note);
        case word::almanac_note: return textOf(lang, Text::almanac_note);
        case word::star_note: return textOf(lang, Text::star_note);
    }
    return {};
}

std::string_view weekday_text(std::chrono::weekday wd, language lang) { return of(lang).weekdays[(wd.c_encoding() + 6) % 7]; }
std::string_view weekday_short(std::chrono::weekday wd, language lang) {
    return of(lang).shortWeekdays[(wd.c_encoding() + 6) % 7];
}

std::string month_title(int year, int month, language lang) {
    if (month < 1 || month > 12) return {};
    return fill(textOf(lang, Text::month_title), std::to_string(year), of(lang).gregorianMonths[month - 1]);
}

std::string month_day_text(int month, int day, language lang) {
    if (month < 1 || month > 12) return {};
    return fill(textOf(lang, Text::month_day), std::to_string(month), std::to_string(day), of(lang).gregorianMonths[month - 1]);
}

std::string zone_note(int offset, language lang) {
    if (offset == 480) return fill(textOf(lang, Text::zone), textOf(lang, Text::beijing_time));
    const int east = offset < 0 ? -offset : offset;
    std::string utc = "UTC" + std::string(offset < 0 ? "-" : "+") + std::to_string(east / 60);
    if (east % 60) utc += ":" + std::to_string(east % 60);
    return fill(textOf(lang, Text::zone), utc);
}

std::string_view stem_branch::name(language lang) const { return of(lang).cycle[index_]; }

std::string_view stem_branch::animal(language lang, calendar cal) const {
    if (cal == calendar::vietnamese && branch() == kOx) return textOf(lang, Text::buffalo);
    if (cal == calendar::vietnamese && branch() == kRabbit) return textOf(lang, Text::cat);
    return of(lang).zodiac[branch()];
}

stem_branch lunar_date::year_pair() const { return tavrel::year_pair(detail::issuedYear(*this)); }

std::string lunar_date::month_name(language lang) const {
    if (month < 1 || month > 12) return {};
    if (const detail::IssuedName issued = detail::issuedName(*this); issued != detail::IssuedName::none)
        return std::string(detail::issuedText(issued, lang, false));
    const std::string_view plain = of(lang).months[month - 1];
    return leap ? fill(of(lang).leap, plain) : std::string(plain);
}

std::string lunar_date::month_label(language lang) const {
    if (month < 1 || month > 12) return {};
    if (const detail::IssuedName issued = detail::issuedName(*this); issued != detail::IssuedName::none)
        return std::string(detail::issuedText(issued, lang, true));
    const std::string_view plain = of(lang).shortMonths[month - 1];
    return leap ? fill(of(lang).shortLeap, plain) : std::string(plain);
}

std::string_view lunar_date::day_name(language lang) const {
    return day >= 1 && day <= 30 ? of(lang).days[day - 1] : std::string_view{};
}

std::string to_string(const lunar_date& date, language lang) {
    return fill(textOf(lang, Text::short_date), date.year_pair().name(lang), date.month_name(lang), date.day_name(lang));
}

std::string lunar_day_text(const lunar_date& date, language lang) {
    // Asked for every day a script converts: an ordinary month's name is
    // taken as it stands, without a string of its own.
    if (date.leap || date.month < 1 || date.month > 12 || date.year <= 762)
        return fill(textOf(lang, Text::lunar_day), date.month_name(lang), date.day_name(lang));
    // A Chinese day ("十一月廿九") fits the string's own 15 bytes, so that
    // nothing is allocated; the other languages reserve once.
    const std::string_view pattern = textOf(lang, Text::lunar_day), month = of(lang).months[date.month - 1], day = date.day_name(lang);
    std::string out;
    if (pattern == "{0}{1}") return out.append(month).append(day), out;
    out.reserve(pattern.size() + month.size() + day.size());
    fillInto(out, pattern, month, day);
    return out;
}

std::string_view term_name(int number, language lang) {
    return number >= 1 && number <= 24 ? of(lang).terms[number - 1] : std::string_view{};
}
std::string_view solar_term::name(language lang) const { return term_name(number, lang); }

std::string_view name(festival f, language lang) {
    const int i = int(f);
    return i >= 0 && i < kFestivalCount ? of(lang).festivals[i] : std::string_view{};
}

std::string_view name(rokuyo r, language lang) {
    const int i = int(r);
    return i >= 0 && i < 6 ? of(lang).rokuyo[i] : std::string_view{};
}

std::string_view name(moon_phase phase, language lang) {
    const int i = int(phase);
    return i >= 0 && i < 4 ? of(lang).moonPhases[i] : std::string_view{};
}

std::string lunar_year_text(int lunarYear, language lang, calendar cal) {
    const stem_branch p = year_pair(lunarYear);
    return fill(textOf(lang, Text::year_text), p.name(lang), p.animal(lang, cal));
}

std::string lunar_date_text(const lunar_date& date, language lang, calendar cal) {
    return fill(textOf(lang, Text::date_text), lunar_year_text(detail::issuedYear(date), lang, cal), date.month_name(lang),
                date.day_name(lang));
}

std::array<std::string, 4> pillar_texts(const four_pillars& p, language lang) {
    return {fill(textOf(lang, Text::pillar_year), p.year.name(lang)), fill(textOf(lang, Text::pillar_month), p.month.name(lang)),
            fill(textOf(lang, Text::pillar_day), p.day.name(lang)), fill(textOf(lang, Text::pillar_hour), p.hour.name(lang))};
}

}  // namespace tavrel
