// The months and years eras are told in: each regime's months, and the year
// of an era a day lies in. Internal to the library.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "JapaneseHistory.h"
#include "tables/EraTable.h"
#include "tavrel/date.h"
#include "tavrel/eras.h"
#include "tavrel/language.h"

namespace tavrel::detail::eras {

enum class MonthKind : std::uint8_t { plain, leap, later, la, yi, branch };

// Whose era: China's (and its regimes'), Korea's kings', Japan's.
enum class Country : std::uint8_t { china, korea, japan };
inline Country countryOf(const EraRecord& r) { return Country(kEraRegimes[r.regime].country); }

struct Month {
    std::int32_t first;  // day count
    int length;
    int number;  // 1…12, or the branch (0 子 … 11 亥) for MonthKind::branch
    MonthKind kind;
};

// The month a regime kept on a day (China: its own months, or the calendar
// as issued; Korea: the Korean calendar; Japan: the Japanese calendar until
// 1872, the Gregorian month from 1873).
Month monthAt(const EraRecord& era, std::int32_t day);

// The era year of a day of the era.
int yearAt(const EraRecord& era, std::int32_t day);
// The first day of an era year, and of the next; false outside the era.
bool yearSpan(const EraRecord& era, int year, std::int32_t& first, std::int32_t& end);

// The records whose days hold a day.
std::span<const std::uint16_t> recordsAt(std::int32_t day);

// Words, appended: a year (元, 二 … 五十二, 五百零三), a month (正月,
// 闰六月, 后十二月, 腊月, 建子月), in Simplified or Traditional characters.
void appendYear(std::string& out, int year);
void appendMonth(std::string& out, const Month& m, bool hant);

// The era date of a day of an era, and of a day of the Republic. A
// Japanese era date is written as Japan writes it (慶応4年1月3日,
// 令和元年5月1日), in Latin letters for English ("Reiwa 8, December 17").
era_date dateIn(const EraRecord& era, std::int32_t day, language lang);
void dateInto(const EraRecord& era, std::int32_t day, language lang, era_date& out);
era_date republicDate(const civil_date& date, bool traditional);
constexpr int kRepublicFirstYear = 1912;

inline bool hant(language lang) { return lang != language::zh_hans; }
inline const char* regimeName(const EraRecord& r, bool hant) {
    const EraRegime& g = kEraRegimes[kEraEmperors[r.emperor].regime];
    return hant ? g.hant : g.hans;
}

}  // namespace tavrel::detail::eras
