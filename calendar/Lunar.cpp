// Gregorian day to lunar date: the tables for 1900–2200, the engine's
// computation for every other year.
#include "tavrel/lunar.h"

#include "Reckoning.h"
#include "TableLookup.h"
#include "tables/NameTables.h"

namespace tavrel {

using namespace detail;

namespace {

constexpr int kTableWords = int(sizeof LunarTable / sizeof *LunarTable);

}  // namespace

result<lunar_date> to_lunar(days d) {
    const std::int32_t n = dayCount(d);
    if (n >= kTableFirstDay && n <= kTableLastDay) {
        const civil_date c = civilOf(n);
        const yidate::TableLunarDate l = yidate::lunarFromTable(kTableWords, c.year, c.month, c.day);
        return lunar_date{l.year, l.month, l.leap, l.day};
    }
    if (d < first_day() || d > last_day()) return errc::out_of_range;
    const civil_date c = civilOf(n);
    const DateRec solar{std::int16_t(c.year), std::int16_t(c.month), std::int16_t(c.day), 0, 0};
    DateRec lunar{};
    const bool leap = CYiDate().SolarToLunar(&solar, &lunar);
    // The lunar year is the civil year or the one before; in January of
    // −32768 the one before lies outside the engine's 16-bit years.
    const int year = lunar.Year == c.year ? c.year : c.year - 1;
    return lunar_date{year, lunar.Month, leap, lunar.Day};
}

result<lunar_date> to_lunar(civil_date date) {
    const result<days> d = to_days(date);
    if (!d) return d.error();
    return to_lunar(*d);
}

std::string_view lunar_date::month_name() const {
    if (month < 1 || month > 12) return {};
    return leap ? kLeapMonthNames[month - 1] : kLunarMonthNames[month - 1];
}

std::string_view lunar_date::day_name() const { return day >= 1 && day <= 30 ? kLunarDayNames[day - 1] : std::string_view{}; }

std::string to_string(const lunar_date& date) {
    std::string s;
    s.reserve(32);
    s += date.year_pair().name();
    s += "年";
    s += date.month_name();
    s += date.day_name();
    return s;
}

std::string_view stem_branch::name() const { return kCycleNames[index_]; }
std::string_view stem_branch::stem_name() const { return kStemNames[stem()]; }
std::string_view stem_branch::branch_name() const { return kBranchNames[branch()]; }
std::string_view stem_branch::animal() const { return kZodiacNames[branch()]; }

}  // namespace tavrel
