#include "KoreaHolidays.h"

#include "tables/KoreaDeclaredDays.h"
#include "tavrel/lunar.h"

namespace tavrel::detail {

namespace {

constexpr std::int32_t kWideSubstitutes = 18854;    // 2021-08-15
constexpr std::int32_t kBuddhaSubstitutes = 19481;  // 2023-05-04
constexpr std::int32_t kBuddhaRenamed = 17456;      // 2017-10-17
// The amendment of February 1989 made up a holiday of one day that fell on a
// Sunday on the Monday after; that of November 1990 took it away again.
constexpr std::int32_t kSundaySubstitutesFrom = 6971;   // 1989-02-01
constexpr std::int32_t kSundaySubstitutesUntil = 7613;  // 1990-11-05

std::int32_t lunarDay(int year, int month, int day) {
    return std::int32_t(to_gregorian(lunar_date(year, month, day), calendar::korean)->time_since_epoch().count());
}

// The elections that end a term of office, days off under the regulation
// since 2006, on the days the Public Official Election Act fixes (공직선거법
// 제34조): the first Wednesday from the 70th day (the President), the 50th
// (the National Assembly) or the 30th (local councils and heads) before the
// term ends, or the Wednesday after when that day, or the day before or
// after it, is a holiday. They are reckoned for the years the gazette's data
// do not hold: 2006–2017, and after the data. The President's terms ran five
// years to 24 February (2008, 2013) until the early election of 2017, and
// run to 3 June since the one of 2025 (2030, 2035, …); the Assembly's four
// to 29 May (2008, 2012, …), the local ones four to 30 June (2006, 2010, …).
// A term cut short moves them, so a year after the data stays not announced.
struct Term {
    int firstEnd, lastEnd, every;
    unsigned month, day;
    int daysBefore;
    std::string_view name;
};
constexpr Term kTerms[] = {
    {2008, 2013, 5, 2, 24, 70, "대통령선거"},
    {2030, 9999, 5, 6, 3, 70, "대통령선거"},
    {2008, 9999, 4, 5, 29, 50, "국회의원선거"},
    {2006, 9999, 4, 6, 30, 30, "전국동시지방선거"},
};
constexpr int kElectionsFirstYear = 2006;

// Which holidays are made up, and whether a Saturday counts.
enum class Makeup : std::uint8_t { none, sundays, weekends };

struct Holiday {
    LawDay day;
    Makeup makeup;
};

}  // namespace

std::int32_t electionDay(const LawDays& off, std::int32_t termEnds, int daysBefore) {
    std::int32_t e = termEnds - daysBefore;
    e += std::int32_t((3 + 7 - weekdayOf(e)) % 7);  // the first Wednesday from it
    while (off.on(e - 1) || off.on(e) || off.on(e + 1)) e += 7;
    return e;
}

LawDays koreaDaysOff(int y) {
    std::array<Holiday, 40> hs{};
    int n = 0;
    auto add = [&](std::int32_t day, std::string_view key, std::string_view name, Makeup m = Makeup::none) {
        if (day >= kKoreaLawDay) hs[n++] = {{day, key, name, true, false}, m};
    };
    auto day = [&](unsigned m, unsigned d) { return dayOfYmd(y, m, d); };
    // Whether a holiday of this day is made up, under the rule in force.
    auto from = [](std::int32_t start, std::int32_t day, Makeup m) { return day >= start ? m : Makeup::none; };
    const std::int32_t y2014 = dayOfYmd(2014, 1, 1), y2026 = dayOfYmd(2026, 1, 1);

    add(day(1, 1), "new_year", "신정");
    if (y <= 1998) add(day(1, 2), "new_year", "신정");
    if (y <= 1989) add(day(1, 3), "new_year", "신정");  // two days from 1990, by the amendment of 1989
    if (y >= 1989) {
        const std::int32_t seollal = lunarDay(y, 1, 1);
        for (std::int32_t d = seollal - 1; d <= seollal + 1; ++d) add(d, "seollal", "설날", from(y2014, d, Makeup::sundays));
    } else if (y >= 1985) {
        add(lunarDay(y, 1, 1), "folk_day", "민속의 날");
    }
    add(day(3, 1), "independence_movement_day", "삼일절", from(kWideSubstitutes, day(3, 1), Makeup::weekends));
    if (y == 1960) add(day(3, 15), "erosion_control_day", "사방의 날");  // in 식목일's place, that year alone
    else if (y <= 2005) add(day(4, 5), "arbor_day", "식목일");
    if (y >= 2026) add(day(5, 1), "labour_day", "노동절", Makeup::weekends);
    if (y >= 1975) add(day(5, 5), "childrens_day", "어린이날", from(y2014, day(5, 5), Makeup::weekends));
    if (y >= 1975) {
        const std::int32_t buddha = lunarDay(y, 4, 8);
        add(buddha, "buddhas_birthday", buddha >= kBuddhaRenamed ? "부처님오신날" : "석가탄신일",
            from(kBuddhaSubstitutes, buddha, Makeup::weekends));
    }
    if (y >= 1956) add(day(6, 6), "memorial_day", "현충일");
    if (y <= 2007 || y >= 2026) add(day(7, 17), "constitution_day", "제헌절", from(y2026, day(7, 17), Makeup::weekends));
    add(day(8, 15), "liberation_day", "광복절", from(kWideSubstitutes, day(8, 15), Makeup::weekends));
    {
        const std::int32_t chuseok = lunarDay(y, 8, 15);
        const std::int32_t first = y >= 1989 ? chuseok - 1 : chuseok;
        const std::int32_t last = y >= 1986 ? chuseok + 1 : chuseok;
        for (std::int32_t d = first; d <= last; ++d) add(d, "chuseok", "추석", from(y2014, d, Makeup::sundays));
    }
    if (y >= 1976 && y <= 1990) add(day(10, 1), "armed_forces_day", "국군의 날");
    add(day(10, 3), "national_foundation_day", "개천절", from(kWideSubstitutes, day(10, 3), Makeup::weekends));
    if (y <= 1990 || y >= 2013)
        add(day(10, 9), "hangul_day", "한글날", from(kWideSubstitutes, day(10, 9), Makeup::weekends));
    if (y >= 1950 && y <= 1975) add(day(10, 24), "united_nations_day", "국제연합일");
    add(day(12, 25), "christmas", "성탄절", from(kBuddhaSubstitutes, day(12, 25), Makeup::weekends));

    // 1989–1990: a holiday of one day on a Sunday is made up; 신정, 설날 and
    // 추석, holidays of several days, are not.
    for (int i = 0; i < n; ++i) {
        Holiday& h = hs[size_t(i)];
        const std::string_view k = h.day.key;
        if (h.day.day >= kSundaySubstitutesFrom && h.day.day < kSundaySubstitutesUntil && h.makeup == Makeup::none &&
            k != "new_year" && k != "seollal" && k != "chuseok")
            h.makeup = Makeup::sundays;
    }

    LawDays out;
    for (int i = 0; i < n; ++i) out.add(hs[i].day);
    for (const korea::DeclaredDay& d : korea::kDeclared)
        if (d.day >= day(1, 1) && d.day <= day(12, 31))
            out.add({d.day, std::string_view(d.name).find("선거") != std::string_view::npos ? "election_day" : "temporary_holiday",
                     d.name, false, false});
    out.sort();
    if ((y >= kElectionsFirstYear && y < korea::kDeclaredFirstYear) || y > korea::kDeclaredLastYear) {
        bool any = false;
        for (const Term& t : kTerms) {
            // A term ends in year y; its election falls in y or, for a
            // February end, in the December before.
            const int ends = t.month <= 2 ? y + 1 : y;
            if (ends < t.firstEnd || ends > t.lastEnd || (ends - t.firstEnd) % t.every != 0) continue;
            out.add({electionDay(out, dayOfYmd(ends, t.month, t.day), t.daysBefore), "election_day", t.name, true, false});
            any = true;
        }
        if (any) out.sort();
    }

    // 대체공휴일: each day that owes one gives the first free weekday after
    // it, one for each holiday it holds beyond the first, and one more when
    // it is a Sunday (or a Saturday, for the holidays whose rule counts it).
    const LawDays holidays = out;
    auto taken = [&](std::int32_t d) { return weekdayOf(d) == 0 || weekdayOf(d) == 6 || out.on(d) != nullptr; };
    std::int32_t previous = INT32_MIN;
    for (const LawDay& h : holidays) {
        if (h.day == previous) continue;
        previous = h.day;
        int count = 0;
        bool madeUp = false, saturdays = false;
        for (int i = 0; i < n; ++i)
            if (hs[i].day.day == h.day) {
                ++count;
                madeUp |= hs[i].makeup != Makeup::none;
                saturdays |= hs[i].makeup == Makeup::weekends;
            }
        if (!madeUp) continue;
        const unsigned wd = weekdayOf(h.day);
        int owed = count - 1 + int(wd == 0 || (wd == 6 && saturdays));
        for (std::int32_t d = h.day + 1; owed > 0; ++d)
            if (!taken(d)) {
                out.add({d, "substitute_holiday", "대체공휴일", true, true});
                --owed;
            }
    }
    out.sort();
    return out;
}

}  // namespace tavrel::detail
