/*
 * Builds the list of Japan's days off for one civil year in two passes. The first adds the
 * holidays by the rules in force that year, with the equinoxes taken from the solar terms. The
 * second works from a frozen copy of that list and adds the days the holidays give: substitutes
 * first, then days caught between two holidays, since the latter must skip a day already given as
 * a substitute.
 */
#include "JapanHolidays.h"

#include "tavrel/terms.h"

namespace tavrel::detail {

namespace {

// Days counted from 1 January 1970: three years make 1096, and 101 more reach 12 April 1973.
constexpr std::int32_t kSubstituteLaw = 1197;   // 1973-04-12
constexpr std::int32_t kCitizensLaw = 5839;     // 1985-12-27
constexpr std::int32_t kAmendment2007 = 13514;  // 2007-01-01

// The day at Japan's time (UTC+9) of solar term `number`.
std::int32_t termDay(int year, int number) {
    using namespace std::chrono;
    // The nine hours go on before the floor, so a term at 16:00 UTC on the 20th falls on the 21st.
    // The result is dereferenced unchecked, so the year must be one term_of covers.
    const solar_term t = *term_of(year, number);
    return std::int32_t(floor<days>(t.utc() + hours(9)).time_since_epoch().count());
}

}  // namespace

LawDays japanDaysOff(int y) {
    LawDays out;
    auto add = [&](std::int32_t day, std::string_view key, std::string_view name) {
        // Drops days before the law took force, so 1948 starts with its autumnal equinox.
        if (day >= kJapanLawDay) out.add({day, key, name, true, false});
    };
    auto day = [&](unsigned m, unsigned d) { return dayOfYmd(y, m, d); };

    add(day(1, 1), "new_years_day", "元日");
    add(y < 2000 ? day(1, 15) : nthMonday(y, 1, 2), "coming_of_age_day", "成人の日");
    if (y >= 1967) add(day(2, 11), "national_foundation_day", "建国記念の日");
    if (y >= 2020) add(day(2, 23), "emperors_birthday", "天皇誕生日");
    add(termDay(y, 6), "vernal_equinox_day", "春分の日");
    if (y <= 1988) add(day(4, 29), "emperors_birthday", "天皇誕生日");
    else if (y <= 2006) add(day(4, 29), "greenery_day", "みどりの日");
    else add(day(4, 29), "showa_day", "昭和の日");
    add(day(5, 3), "constitution_memorial_day", "憲法記念日");
    if (y >= 2007) add(day(5, 4), "greenery_day", "みどりの日");
    add(day(5, 5), "childrens_day", "こどもの日");
    // The single years come first because 2020 and 2021 would also match the y >= 2003 rule.
    if (y == 2020) add(day(7, 23), "marine_day", "海の日");
    else if (y == 2021) add(day(7, 22), "marine_day", "海の日");
    else if (y >= 2003) add(nthMonday(y, 7, 3), "marine_day", "海の日");
    else if (y >= 1996) add(day(7, 20), "marine_day", "海の日");
    if (y == 2020) add(day(8, 10), "mountain_day", "山の日");
    else if (y == 2021) add(day(8, 8), "mountain_day", "山の日");
    else if (y >= 2016) add(day(8, 11), "mountain_day", "山の日");
    if (y >= 2003) add(nthMonday(y, 9, 3), "respect_for_the_aged_day", "敬老の日");
    else if (y >= 1966) add(day(9, 15), "respect_for_the_aged_day", "敬老の日");
    add(termDay(y, 18), "autumnal_equinox_day", "秋分の日");
    if (y == 2020) add(day(7, 24), "sports_day", "スポーツの日");
    else if (y == 2021) add(day(7, 23), "sports_day", "スポーツの日");
    else if (y >= 2020) add(nthMonday(y, 10, 2), "sports_day", "スポーツの日");
    else if (y >= 2000) add(nthMonday(y, 10, 2), "health_and_sports_day", "体育の日");
    else if (y >= 1966) add(day(10, 10), "health_and_sports_day", "体育の日");
    add(day(11, 3), "culture_day", "文化の日");
    add(day(11, 23), "labour_thanksgiving_day", "勤労感謝の日");
    if (y >= 1989 && y <= 2018) add(day(12, 23), "emperors_birthday", "天皇誕生日");

    // Days of their own laws.
    if (y == 1959) add(day(4, 10), "royal_wedding", "皇太子明仁親王の結婚の儀");
    if (y == 1989) add(day(2, 24), "state_funeral", "昭和天皇の大喪の礼");
    if (y == 1990) add(day(11, 12), "enthronement_ceremony", "即位礼正殿の儀");
    if (y == 1993) add(day(6, 9), "royal_wedding", "皇太子徳仁親王の結婚の儀");
    if (y == 2019) {
        add(day(5, 1), "accession_day", "天皇の即位の日");
        add(day(10, 22), "enthronement_ceremony", "即位礼正殿の儀");
    }
    out.sort();

    // The holidays alone, before the days they give.
    const LawDays holidays = out;
    // Looks in the copy, so days added to `out` below never count as holidays themselves.
    auto isHoliday = [&](std::int32_t d) { return holidays.on(d) != nullptr; };
    auto isSubstitute = [&](std::int32_t d) {
        for (const LawDay& l : out)
            if (l.day == d && l.substitute) return true;
        return false;
    };

    // 振替休日: a holiday on a Sunday gives the Monday; from 2007 the first
    // day after it that is no holiday (5/3 on a Sunday gives 5/6).
    for (const LawDay& h : holidays) {
        if (h.day < kSubstituteLaw || weekdayOf(h.day) != 0) continue;
        std::int32_t next = h.day + 1;
        // Before 2007 a Monday that is itself a holiday ends the matter and no substitute is
        // given; from 2007 the search steps over it.
        if (h.day >= kAmendment2007)
            while (isHoliday(next)) ++next;
        else if (isHoliday(next))
            continue;
        out.add({next, "substitute_holiday", "振替休日", true, true});
    }
    // 国民の休日: a day between two holidays.
    const std::int32_t first = dayOfYmd(y, 1, 1), last = dayOfYmd(y, 12, 31);
    for (const LawDay& h : holidays) {
        const std::int32_t d = h.day + 1;
        if (d < kCitizensLaw || d < first || d > last) continue;
        // In 1988, 5/4 lies between 5/3 and 5/5 and is added. In 1987, 5/3 is a Sunday, so 5/4 is
        // already its substitute and is skipped.
        if (isHoliday(d) || !isHoliday(d + 1) || isSubstitute(d)) continue;
        // The exception for Sundays ends with 2006.
        if (d < kAmendment2007 && weekdayOf(d) == 0) continue;
        out.add({d, "citizens_holiday", "国民の休日", true, false});
    }
    // The given days were appended at the end, so the list is put back in order.
    out.sort();
    return out;
}

}  // namespace tavrel::detail
