// The era dates of a day.
#include <algorithm>

#include "EraCalendar.h"
#include "Reckoning.h"
#include "tavrel/eras.h"
#include "tavrel/lunar.h"

namespace tavrel {

using namespace detail;
using namespace detail::eras;

namespace {

std::string_view dayWord(int day, bool traditional) {
    return lunar_date{2000, 1, day}.day_name(traditional ? language::zh_hant : language::zh_hans);
}

}  // namespace

namespace detail::eras {

// The Republic counts its years from 1912 (民国元年) in the Gregorian
// calendar, and Taiwan still does.

namespace {

// Japan writes its era dates in figures, 元年 for the first year:
// 令和8年12月17日, 慶応4年閏4月3日; English in Latin letters: "Reiwa 8,
// December 17", "Keiō 4, leap month 4, day 3".
void japaneseText(const era_date& d, std::string_view latin, bool beforeGregorian, language lang, std::string& out) {
    out.clear();
    if (lang == language::en && !latin.empty()) {
        out += latin;
        out += ' ';
        out += std::to_string(d.year);
        out += ", ";
        if (beforeGregorian) {
            out += d.leap ? "leap month " : "month ";
            out += std::to_string(d.month) + ", day " + std::to_string(d.day);
        } else {
            out += month_day_text(d.month, d.day, language::en);  // "December 17"
        }
        return;
    }
    out += d.era.empty() ? d.emperor : d.era;
    out += d.year == 1 ? std::string("元") : std::to_string(d.year);
    out += "年";
    if (d.leap) out += lang == language::zh_hans ? "闰" : "閏";
    out += std::to_string(d.month);
    out += "月";
    out += std::to_string(d.day);
    out += "日";
}

}  // namespace

void dateInto(const EraRecord& r, std::int32_t day, language lang, era_date& out) {
    const bool traditional = hant(lang);
    const Month m = monthAt(r, day);
    out.dynasty = regimeName(r, traditional);
    const EraEmperor& e = kEraEmperors[r.emperor];
    out.emperor = traditional ? e.hant : e.hans;
    out.era = traditional ? r.hant : r.hans;
    out.year = yearAt(r, day);
    out.month = m.kind == MonthKind::branch ? (m.number + 10) % 12 + 1 : m.number;
    out.leap = m.kind == MonthKind::leap || m.kind == MonthKind::later;
    out.day = day - m.first + 1;
    out.beyond_reign = day < r.standardFirst || day > r.standardLast;
    if (countryOf(r) == Country::japan) {
        japaneseText(out, r.latin, day < japanese::kGregorianFirstDay, lang, out.text);
        return;
    }
    // The name, the year, 年, the month, the day, in the string's own room.
    out.text.clear();
    out.text.reserve(48);
    out.text += out.era.empty() ? out.emperor : out.era;
    appendYear(out.text, out.year);
    out.text += "年";
    appendMonth(out.text, m, traditional);
    out.text += dayWord(out.day, traditional);
}

era_date dateIn(const EraRecord& r, std::int32_t day, language lang) {
    era_date out;
    dateInto(r, day, lang, out);
    return out;
}

era_date republicDate(const civil_date& c, bool traditional) {
    era_date out;
    out.dynasty = traditional ? "中華民國" : "中华民国";
    out.era = traditional ? "民國" : "民国";
    out.year = c.year - kRepublicFirstYear + 1;
    out.month = c.month;
    out.day = c.day;
    out.text = std::string(out.era) + (out.year == 1 ? std::string("元") : std::to_string(out.year)) + "年" + std::to_string(c.month) +
               "月" + std::to_string(c.day) + "日";
    return out;
}

}  // namespace detail::eras

void era_dates(sys_days d, language lang, calendar cal, std::vector<era_date>& into) {
    const std::int32_t day = dayCount(d);
    const bool traditional = hant(lang);
    const bool japan = cal == calendar::japanese;
    // The records that hold the day (a divided age has a handful), by the
    // regime's first day, as the table lists regimes.
    const EraRecord* found[32];
    size_t count = 0;
    for (std::uint16_t i : recordsAt(day)) {
        const EraRecord& r = kEraRecords[i];
        if (r.firstDay <= day && day <= r.lastDay && (countryOf(r) == Country::japan) == japan && count < std::size(found))
            found[count++] = &r;
    }
    if (japan) {
        // DDBC lists some of Japan's eras under both lines of 1331–1333 (正慶,
        // 元徳): one date for each era is enough.
        size_t kept = 0;
        for (size_t k = 0; k < count; ++k) {
            bool seen = false;
            for (size_t j = 0; j < kept; ++j) seen = seen || std::string_view(found[j]->hant) == found[k]->hant;
            if (!seen) found[kept++] = found[k];
        }
        count = kept;
    }
    // A stable insertion sort: a handful of records, and no buffer to allocate
    // as std::stable_sort would.
    for (size_t k = 1; k < count; ++k)
        for (size_t j = k; j > 0 && kEraEmperors[found[j - 1]->emperor].regime > kEraEmperors[found[j]->emperor].regime; --j)
            std::swap(found[j - 1], found[j]);
    // 1 January 1912, the Republic's first day.
    constexpr std::int32_t kRepublicFirstDay = -21185;
    static_assert(std::chrono::sys_days(std::chrono::year(kRepublicFirstYear) / 1 / 1).time_since_epoch().count() == kRepublicFirstDay);
    const bool republic = day >= kRepublicFirstDay && !japan;
    // Elements kept from before keep their strings' room.
    into.resize(count + (republic ? 1 : 0));
    for (size_t k = 0; k < count; ++k) dateInto(*found[k], day, lang, into[k]);
    if (republic) into[count] = republicDate(*to_civil(d), traditional);
}

void era_dates(sys_days d, language lang, std::vector<era_date>& into) { era_dates(d, lang, calendar::chinese, into); }

std::vector<era_date> era_dates(sys_days d, language lang, calendar cal) {
    std::vector<era_date> out;
    era_dates(d, lang, cal, out);
    return out;
}

}  // namespace tavrel
