// Gregorian day to lunar date: the tables for 1900–2200, the calendar as
// issued for −721…1899 (Korea's and Japan's own before 1900), the month rule
// on the library's model for every other year.
#include "tavrel/lunar.h"

#include <array>

#include "CalendarOf.h"
#include "ChineseHistory.h"
#include "JapaneseHistory.h"
#include "KoreanHistory.h"
#include "Reckoning.h"
#include "RuleCalendar.h"
#include "TableLookup.h"
#include "tables/RegionalTables.h"
#include "tables/NameTables.h"

namespace tavrel {

using namespace detail;

namespace {

constexpr int kTableMonths = kTableWords;

// The day count of the 1st of every Gregorian month of the table years, and
// one past the end, so that a table day finds its month without a division.
constexpr std::array<std::int32_t, kTableMonths + 1> kMonthStarts = [] {
    std::array<std::int32_t, kTableMonths + 1> starts{};
    std::int32_t n = kTableFirstDay;
    for (int i = 0; i <= kTableMonths; ++i) {
        starts[size_t(i)] = n;
        const int year = kTableFirstYear + i / 12, month = i % 12 + 1;
        n += yidate::lastDayOfMonth(year, month);
    }
    return starts;
}();
static_assert(kMonthStarts[kTableMonths] == kTableLastDay + 1);

// The Gregorian month index (0 = January 1900) of a table day: a mean-month
// estimate, off by at most one, then corrected.
int tableMonthOf(std::int32_t n) {
    int i = ((n - kTableFirstDay) * 2153) >> 16;  // 65536 / 2153 = 30.44 days a month
    if (i >= kTableMonths) i = kTableMonths - 1;
    if (kMonthStarts[size_t(i)] > n) --i;
    else if (kMonthStarts[size_t(i) + 1] <= n) ++i;
    return i;
}

// A table day's lunar date, from one calendar's table: the table is a
// constant of each instance, so that the Chinese lookup reads its words as
// directly as it did alone.
template <const std::uint32_t* Words>
lunar_date fromTable(std::int32_t n) {
    const int i = tableMonthOf(n);
    const int yearsIn = i / 12;
    const yidate::TableLunarDate l =
        yidate::lunarFromWord(Words, kTableWords, i, kTableFirstYear + yearsIn, i - yearsIn * 12 + 1, n - kMonthStarts[size_t(i)] + 1);
    return lunar_date{l.year, l.month, l.day, l.leap};
}

// The days outside the tables, kept out of line so that the table lookup
// stays a leaf.
[[gnu::noinline]] lunar_date beyondTables(std::int32_t n, calendar cal) {
    if (n > kTableLastDay) return rulecal::lunarDateOf(n, offsetAfter(cal));
    if (cal == calendar::korean && n >= korean::kFirstDay) return korean::kYears.dateOf(n);
    if (cal == calendar::japanese) return japanese::kYears.dateOf(n);  // the caller keeps to its days
    // Vietnam kept China's calendar before 1900, and Korea the calendars
    // China issued before its own records from 1391.
    if (byRule(n)) return rulecal::lunarDateOf(n, offsetBefore(cal));
    return history::dateOf(n);
}

}  // namespace

result<lunar_date> to_lunar(sys_days d, calendar cal) {
    if (d < first_day() || d > last_day()) return errc::out_of_range;
    const std::int32_t n = dayCount(d);
    if (n >= kTableFirstDay && n <= kTableLastDay) {
        switch (cal) {
            case calendar::korean: return fromTable<KoreanLunarTable>(n);
            case calendar::vietnamese: return fromTable<VietnameseLunarTable>(n);
            case calendar::japanese: return fromTable<JapaneseLunarTable>(n);
            case calendar::chinese: break;
        }
        return fromTable<LunarTable>(n);
    }
    if (cal == calendar::japanese && n < japanese::kFirstDay) return errc::not_served;
    return beyondTables(n, cal);
}

result<lunar_date> to_lunar(civil_date date, calendar cal) {
    const result<sys_days> d = to_days(date);
    if (!d) return d.error();
    return to_lunar(*d, cal);
}

std::string_view stem_branch::stem_name() const { return kStemNames[stem()]; }
std::string_view stem_branch::branch_name() const { return kBranchNames[branch()]; }

}  // namespace tavrel
