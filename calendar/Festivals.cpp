// The festivals of the lunar year.
#include <algorithm>
#include <span>

#include "tavrel/festivals.h"

#include "FestivalsOf.h"
#include "JapaneseHistory.h"
#include "JapaneseSeasons.h"
#include "Reckoning.h"
#include "tavrel/lunar.h"
#include "tavrel/terms.h"

namespace tavrel {

namespace {

using detail::FixedFestival;

// The festivals on fixed dates of ordinary (not leap) months.
constexpr FixedFestival kChineseFixed[] = {
    {festival::spring_festival, 1, 1}, {festival::lantern, 1, 15},        {festival::dragon_head, 2, 2},
    {festival::dragon_boat, 5, 5},     {festival::qixi, 7, 7},            {festival::ghost, 7, 15},
    {festival::mid_autumn, 8, 15},     {festival::double_ninth, 9, 9},    {festival::winter_clothes, 10, 1},
    {festival::xiayuan, 10, 15},       {festival::laba, 12, 8},           {festival::little_new_year, 12, 23},
};
// The tables differ in dates as well as in festivals: buddhas_birthday is 4/8 here but 4/15 in the
// Vietnamese table. No date stands twice in the Chinese, Korean or Vietnamese table, so a lunar
// day matches at most one entry.
constexpr FixedFestival kKoreanFixed[] = {
    {festival::spring_festival, 1, 1}, {festival::lantern, 1, 15},  {festival::double_third, 3, 3},
    {festival::buddhas_birthday, 4, 8}, {festival::dragon_boat, 5, 5}, {festival::yudu, 6, 15},
    {festival::qixi, 7, 7},            {festival::ghost, 7, 15},     {festival::mid_autumn, 8, 15},
    {festival::double_ninth, 9, 9},
};
constexpr FixedFestival kVietnameseFixed[] = {
    {festival::spring_festival, 1, 1},   {festival::lantern, 1, 15},     {festival::double_third, 3, 3},
    {festival::hung_kings, 3, 10},       {festival::buddhas_birthday, 4, 15}, {festival::dragon_boat, 5, 5},
    {festival::ghost, 7, 15},            {festival::mid_autumn, 8, 15},  {festival::double_ninth, 9, 9},
    {festival::new_rice, 10, 10},        {festival::xiayuan, 10, 15},    {festival::little_new_year, 12, 23},
};

// What else each calendar keeps: term days, Korea's 寒食, 除夕; Japan from
// 1873 its 雑節 and its 節句 on Gregorian dates instead.
struct Kept {
    // Looks at a table without owning it, so whatever it is given must outlive the Kept, as the
    // constants at file scope do.
    std::span<const FixedFestival> fixed;
    // The default covers the three calendars whose entries in keptBy() stop after coldFood; only
    // Japan spells out false.
    bool qingming, winterSolstice, coldFood, newYearsEve = true;
};

// Japan's entry counts only for days before its change to Gregorian dates, when kSekku is read as
// lunar months and days; the callers take later days from seasonsOf().
Kept keptBy(calendar cal) {
    switch (cal) {
        case calendar::korean: return {kKoreanFixed, false, true, true};
        case calendar::vietnamese: return {kVietnameseFixed, true, false, false};
        case calendar::japanese: return {detail::kSekku, false, false, false, false};
        case calendar::chinese: break;
    }
    return {kChineseFixed, true, true, false};
}

// The 雑節 and 節句 of a Gregorian year from 1873, kept for the next day asked.
const detail::SeasonDays& seasonsOf(int year) {
    // Year 0 marks the empty cache, and both callers ask only for years from the change to
    // Gregorian dates on, so it is never mistaken for a hit. Each thread has its own copy and
    // needs no lock. The returned reference shows other days once the same thread asks for another
    // year, so finish with one year before asking for the next.
    thread_local int cachedYear = 0;
    thread_local detail::SeasonDays days;
    if (cachedYear != year) days = detail::japaneseSeasonDays(year), cachedYear = year;
    return days;
}

constexpr int kQingming = 7;         // term number of 清明
constexpr int kWinterSolstice = 24;  // term number of 冬至
// 寒食 falls on the 105th day after the winter solstice.
constexpr std::chrono::days kColdFoodAfterSolstice{105};

}  // namespace

// A value outside the enum falls past the switch to an empty view. With no default case, the
// compiler can warn when a new festival has no key.
std::string_view key(festival f) {
    switch (f) {
        case festival::spring_festival: return "spring_festival";
        case festival::lantern: return "lantern";
        case festival::dragon_head: return "dragon_head";
        case festival::qingming: return "qingming";
        case festival::dragon_boat: return "dragon_boat";
        case festival::qixi: return "qixi";
        case festival::ghost: return "ghost";
        case festival::mid_autumn: return "mid_autumn";
        case festival::double_ninth: return "double_ninth";
        case festival::winter_clothes: return "winter_clothes";
        case festival::xiayuan: return "xiayuan";
        case festival::winter_solstice: return "winter_solstice";
        case festival::laba: return "laba";
        case festival::little_new_year: return "little_new_year";
        case festival::new_years_eve: return "new_years_eve";
        case festival::double_third: return "double_third";
        case festival::cold_food: return "cold_food";
        case festival::hung_kings: return "hung_kings";
        case festival::buddhas_birthday: return "buddhas_birthday";
        case festival::yudu: return "yudu";
        case festival::new_rice: return "new_rice";
        case festival::setsubun: return "setsubun";
        case festival::higan_spring: return "higan_spring";
        case festival::higan_spring_end: return "higan_spring_end";
        case festival::higan_autumn: return "higan_autumn";
        case festival::higan_autumn_end: return "higan_autumn_end";
        case festival::shanichi_spring: return "shanichi_spring";
        case festival::shanichi_autumn: return "shanichi_autumn";
        case festival::hachijuhachiya: return "hachijuhachiya";
        case festival::nyubai: return "nyubai";
        case festival::hangesho: return "hangesho";
        case festival::doyo_spring: return "doyo_spring";
        case festival::doyo_summer: return "doyo_summer";
        case festival::doyo_autumn: return "doyo_autumn";
        case festival::doyo_winter: return "doyo_winter";
        case festival::nihyakutoka: return "nihyakutoka";
        case festival::nihyakuhatsuka: return "nihyakuhatsuka";
        case festival::jinjitsu: return "jinjitsu";
    }
    return {};
}

// Each bool adds 0 or 1 to the table's length: Korea has 10 fixed dates, no 清明, and 冬至, 寒食 and 除夕,
// which makes 13.
int festivals_kept(calendar cal) {
    if (cal == calendar::japanese) return detail::kZassetsuCount + int(std::size(detail::kSekku));
    const Kept k = keptBy(cal);
    return int(k.fixed.size()) + k.qingming + k.winterSolstice + k.coldFood + k.newYearsEve;
}

namespace detail {

// Expects `l` and `term` to belong to `d` in the same calendar; they are not checked against each
// other. 寒食 and 除夕 depend on other days, so those two are looked up here.
festival_set festivalsOf(sys_days d, const lunar_date& l, const std::optional<solar_term>& term, calendar cal) {
    festival_set set;
    auto add = [&set](festival f) {
        // A festival beyond the set's capacity is dropped without a sign.
        if (set.count < int(set.items.size())) set.items[size_t(set.count++)] = f;
    };
    // From this day on Japan's festivals hang on Gregorian days alone, so the lunar date and the
    // term are ignored and the branch returns before the lunar rules can add anything.
    if (cal == calendar::japanese && dayCount(d) >= detail::japanese::kGregorianFirstDay) {
        const int year = int(std::chrono::year_month_day(d).year());
        const detail::SeasonDays& seasons = seasonsOf(year);
        for (int i = 0; i < seasons.count; ++i)
            if (seasons.items[size_t(i)].day == d) add(seasons.items[size_t(i)].which);
        return set;
    }
    const Kept kept = keptBy(cal);
    // A leap month repeats the number of the month before it. Without this test a year with a leap
    // fifth month would have dragon_boat twice.
    if (!l.leap)
        for (const FixedFestival& f : kept.fixed)
            if (f.month == l.month && f.day == l.day) add(f.which);
    if (term) {
        if (kept.qingming && term->number == kQingming) add(festival::qingming);
        if (kept.winterSolstice && term->number == kWinterSolstice) add(festival::winter_solstice);
    }
    // Looks back from the day instead of forward from the solstice: 冬至 on 22 December puts 寒食 on 6
    // April, or on 5 April when a 29 February lies between. The first test keeps the look-back
    // from leaving the calendar's range.
    if (kept.coldFood && d - kColdFoodAfterSolstice >= first_day()) {
        const std::optional<solar_term> solstice = term_on(d - kColdFoodAfterSolstice, cal);
        if (solstice && solstice->number == kWinterSolstice) add(festival::cold_food);
    }
    // 除夕 closes the year, on day 29 or 30 of its last month.
    if (kept.newYearsEve && l.day >= 29 && d < last_day()) {
        const result<lunar_date> next = to_lunar(d + std::chrono::days(1), cal);
        if (next && next->month == 1 && !next->leap && next->day == 1) add(festival::new_years_eve);
    }
    return set;
}

}  // namespace detail

festival_set festivals_on(sys_days d, calendar cal) {
    const result<lunar_date> l = to_lunar(d, cal);
    // A day that cannot be converted gives an empty set, which the caller cannot tell from a day
    // without festivals.
    if (!l) return {};
    return detail::festivalsOf(d, *l, term_on(d, cal), cal);
}

// Goes from festivals to days, the reverse of festivalsOf(), and has to keep the same rules; a
// change to one belongs in the other too. Entries are gathered by kind and put in order of days
// only at the end.
result<festival_list> festivals_of_year(int lunarYear, calendar cal) {
    const result<lunar_year> year = lunar_year_of(lunarYear, cal);
    if (!year) return year.error();
    festival_list list;
    auto add = [&list](festival f, sys_days d) {
        if (list.count < kFestivalCount) list.items[size_t(list.count++)] = {f, d};
    };
    const Kept kept = keptBy(cal);
    // end() is the first day after the lunar year, so "greater than" means that at least one day
    // of the year lies on or after the change.
    const bool seasons = cal == calendar::japanese && detail::dayCount(year->end()) > detail::japanese::kGregorianFirstDay;
    if (seasons) {
        // Japan's from 1873: those of the Gregorian years the lunar year spans.
        const int first = int(std::chrono::year_month_day(year->new_year()).year());
        // A lunar year begins in one Gregorian year and ends in the next, so two are enough. The
        // lower bound leaves out a year before the change, for which there are no season days to
        // take.
        for (int y = std::max(first, detail::japanese::kGregorianFirstYear); y <= first + 1; ++y) {
            const detail::SeasonDays& days = seasonsOf(y);
            for (int i = 0; i < days.count; ++i) {
                const festival_day& f = days.items[size_t(i)];
                if (f.day >= year->new_year() && f.day < year->end()) add(f.which, f.day);
            }
        }
    }
    for (const FixedFestival& f : kept.fixed) {
        // The false asks for the ordinary month, matching the leap test in festivalsOf(). A date
        // this year does not have is passed over and does not fail the whole list.
        const result<sys_days> d = to_gregorian({lunarYear, f.month, f.day, false}, cal);
        // In the lunar year that contains the change, the lunar dates count up to it and the
        // season days after it, so both loops add to one list without overlapping.
        if (d && !(seasons && detail::dayCount(*d) >= detail::japanese::kGregorianFirstDay)) add(f.which, *d);
    }
    // 除夕 where the next year begins with its first month (the computed
    // reckoning of a few early years skips it).
    const result<lunar_date> next =
        year->end() <= last_day() ? to_lunar(year->end(), cal) : result<lunar_date>(errc::out_of_range);
    // The day after the year must be exactly 1/1 of the following year. If it is another date, or
    // lies past the calendar's end, no 除夕 is listed.
    if (kept.newYearsEve && next && *next == lunar_date{lunarYear + 1, 1, 1, false})
        add(festival::new_years_eve, year->end() - std::chrono::days(1));
    // 清明, 冬至 and 寒食 of this lunar year: look at the terms of the
    // Gregorian years it spans.
    const result<civil_date> from = to_civil(year->new_year());
    auto within = [&](sys_days d) { return d >= year->new_year() && d < year->end(); };
    if (from) {
        // The year before is needed for 寒食: the solstice of 2023-12-22 gives 2024-04-05, inside
        // the lunar year that began in February 2024. within() drops the days that the wider range
        // brings in from neighbouring lunar years.
        for (int y = from->year - 1; y <= from->year + 1; ++y) {
            if (kept.qingming)
                if (const result<solar_term> t = term_of(y, kQingming, cal); t && within(t->day)) add(festival::qingming, t->day);
            // Read for every calendar, since both 冬至 and 寒食 hang on it. Nothing after the
            // `continue` below does without it, and 清明 has been handled already.
            const result<solar_term> solstice = term_of(y, kWinterSolstice, cal);
            if (!solstice) continue;
            if (kept.winterSolstice && within(solstice->day)) add(festival::winter_solstice, solstice->day);
            if (kept.coldFood && within(solstice->day + kColdFoodAfterSolstice))
                add(festival::cold_food, solstice->day + kColdFoodAfterSolstice);
        }
    }
    // Only the first `count` entries are filled, so the sort stops there. Festivals on the same
    // day follow the order of the enum, which makes the result the same on every run.
    std::sort(list.items.begin(), list.items.begin() + list.count,
              [](const festival_day& a, const festival_day& b) { return a.day < b.day || (a.day == b.day && a.which < b.which); });
    return list;
}

}  // namespace tavrel
