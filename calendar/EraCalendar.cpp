#include "EraCalendar.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "CivilCalendar.h"
#include "IssuedMonths.h"
#include "Reckoning.h"
#include "tavrel/lunar.h"

namespace tavrel::detail::eras {

namespace {

// A month of the calendar as issued, or of Korea's, around a day.
Month computeMonth(std::int32_t day, calendar cal);
Month calendarMonth(std::int32_t day, calendar cal) {
    // Days asked in turn mostly fall in the month asked before.
    thread_local Month last[kCalendarCount] = {};
    Month& m = last[int(cal)];
    if (day < m.first || day >= m.first + m.length) m = computeMonth(day, cal);
    return m;
}

Month computeMonth(std::int32_t day, calendar cal) {
    const lunar_date l = *to_lunar(detail::dayOf(day), cal);
    const std::int32_t first = day - l.day + 1;
    const result<lunar_date> last = to_lunar(detail::dayOf(first + 29), cal);
    const int length = last && last->day == 30 ? 30 : 29;
    MonthKind kind = l.leap ? MonthKind::leap : MonthKind::plain;
    int number = l.month;
    switch (cal == calendar::chinese ? issuedName(l) : IssuedName::none) {
        case IssuedName::laterNinth:
        case IssuedName::laterTwelfth: kind = MonthKind::later; break;
        case IssuedName::zhouZheng: number = 1; break;
        case IssuedName::zhouLa: kind = MonthKind::la; break;
        case IssuedName::zhouOne: kind = MonthKind::yi; break;
        case IssuedName::jianZi:
        case IssuedName::jianChou:
        case IssuedName::jianYin:
        case IssuedName::jianMao:
        case IssuedName::jianChen:
            kind = MonthKind::branch;
            number = (l.month + 1) % 12;  // 寅 is month 1
            break;
        case IssuedName::thirteenth:
        case IssuedName::none: break;
    }
    return {first, length, number, kind};
}

// Records by the days they hold, 256 days a bucket.
constexpr std::int32_t kBucketDays = 256;
struct Buckets {
    std::int32_t firstDay = 0;
    std::vector<std::vector<std::uint16_t>> lists;
    Buckets() {
        std::int32_t lo = kEraRecords[0].firstDay, hi = lo;
        for (const EraRecord& r : kEraRecords) lo = std::min(lo, r.firstDay), hi = std::max(hi, r.lastDay);
        firstDay = lo;
        lists.resize(size_t((hi - lo) / kBucketDays + 1));
        for (std::uint16_t i = 0; i < std::size(kEraRecords); ++i)
            for (std::int32_t b = (kEraRecords[i].firstDay - lo) / kBucketDays; b <= (kEraRecords[i].lastDay - lo) / kBucketDays; ++b)
                lists[size_t(b)].push_back(i);
    }
};

using namespace std::string_view_literals;
constexpr std::string_view kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view kMonthNumbers[] = {"", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
constexpr std::string_view kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

}  // namespace

Month monthAt(const EraRecord& era, std::int32_t day) {
    const EraRegime& regime = kEraRegimes[era.regime];
    switch (Country(regime.country)) {
        case Country::korea: return calendarMonth(day, calendar::korean);
        case Country::japan: {
            if (day < japanese::kGregorianFirstDay) return calendarMonth(day, calendar::japanese);
            const civil_date c = *to_civil(detail::dayOf(day));
            return {day - c.day + 1, yidate::lastDayOfMonth(c.year, c.month), c.month, MonthKind::plain};
        }
        case Country::china: break;
    }
    const EraMonth* begin = kEraMonths + regime.monthBegin;
    const EraMonth* end = begin + regime.monthCount;
    const EraMonth* after = std::upper_bound(begin, end, day, [](std::int32_t d, const EraMonth& m) { return d < m.firstDay; });
    if (after != begin) {
        const EraMonth& m = after[-1];
        if (day < m.firstDay + m.length) return {m.firstDay, m.length, m.number, MonthKind(m.kind)};
    }
    return calendarMonth(day, calendar::chinese);
}

namespace {

// Japan's year of a day: the Japanese calendar's lunar year before 1873,
// the Gregorian year from 1873.
int japaneseYear(std::int32_t day) {
    if (day < japanese::kGregorianFirstDay) return to_lunar(detail::dayOf(day), calendar::japanese)->year;
    return to_civil(detail::dayOf(day))->year;
}

// The first day of Japan's year, by the same reckoning.
result<sys_days> japaneseYearStart(int year) {
    if (year >= japanese::kGregorianFirstYear) return to_days(civil_date{year, 1, 1});
    return to_gregorian({year, 1, 1}, calendar::japanese);
}

}  // namespace

int yearAt(const EraRecord& era, std::int32_t day) {
    switch (countryOf(era)) {
        case Country::korea: return to_lunar(detail::dayOf(day), calendar::korean)->year - era.baseYear + 1;
        case Country::japan: return japaneseYear(day) - era.baseYear + 1;
        case Country::china: break;
    }
    const std::int32_t* begin = kEraYearStarts + era.yearStart;
    const std::int32_t* at = std::upper_bound(begin, begin + era.yearCount, day);
    return era.firstYear + int(at - begin) - 1;
}

bool yearSpan(const EraRecord& era, int year, std::int32_t& first, std::int32_t& end) {
    if (countryOf(era) != Country::china) {
        const bool japan = countryOf(era) == Country::japan;
        const int y = era.baseYear + year - 1;
        if (year < 1 || y >= kLastYear) return false;
        const result<sys_days> a = japan ? japaneseYearStart(y) : to_gregorian({y, 1, 1}, calendar::korean);
        const result<sys_days> b = japan ? japaneseYearStart(y + 1) : to_gregorian({y + 1, 1, 1}, calendar::korean);
        if (!a || !b) return false;
        first = std::max(dayCount(*a), era.firstDay);
        end = std::min(dayCount(*b), era.lastDay + 1);
        return first < end;
    }
    const int k = year - era.firstYear;
    if (k < 0 || k >= era.yearCount) return false;
    first = kEraYearStarts[era.yearStart + std::uint32_t(k)];
    end = k + 1 < era.yearCount ? kEraYearStarts[era.yearStart + std::uint32_t(k) + 1] : era.lastDay + 1;
    return true;
}

std::span<const std::uint16_t> recordsAt(std::int32_t day) {
    static const Buckets buckets;
    if (day < buckets.firstDay) return {};
    const size_t b = size_t((day - buckets.firstDay) / kBucketDays);
    if (b >= buckets.lists.size()) return {};
    return buckets.lists[b];
}

void appendYear(std::string& out, int year) {
    if (year == 1) {
        out += "元"sv;
        return;
    }
    bool hundreds = false;
    if (year >= 100) {
        out += kDigits[year / 100];
        out += "百"sv;
        hundreds = true;
        year %= 100;
        if (year == 0) return;
        if (year < 10) {
            out += "零"sv;
            out += kDigits[year];
            return;
        }
    }
    if (year >= 20 || (year >= 10 && hundreds)) out += kDigits[year / 10];
    if (year >= 10) out += "十"sv;
    out += kDigits[year % 10];
}

void appendMonth(std::string& out, const Month& m, bool hant) {
    switch (m.kind) {
        case MonthKind::plain: out += kMonthNumbers[m.number]; break;
        case MonthKind::leap: out += hant ? "閏"sv : "闰"sv, out += kMonthNumbers[m.number]; break;
        case MonthKind::later: out += hant ? "後"sv : "后"sv, out += kMonthNumbers[m.number]; break;
        case MonthKind::la: out += hant ? "臘"sv : "腊"sv; break;
        case MonthKind::yi: out += "一"sv; break;
        case MonthKind::branch: out += "建"sv, out += kBranches[m.number]; break;
    }
    out += "月"sv;
}

}  // namespace tavrel::detail::eras
