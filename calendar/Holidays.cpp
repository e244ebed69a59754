#include <algorithm>
#include <charconv>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "Reckoning.h"
#include "JapanHolidays.h"
#include "KoreaHolidays.h"
#include "Regulation.h"
#include "Utf8.h"
#include "WorkdayMap.h"
#include "tables/HolidayTable.h"
#include "tables/KoreaDeclaredDays.h"
#include "tavrel/describe.h"
#include "tavrel/holidays.h"
#include "tavrel/parse.h"

namespace tavrel {
namespace detail {
namespace {

using std::chrono::days;

constexpr std::int32_t kLastDay = 84370;  // 2200-12-31

bool isWeekend(std::int32_t day) {
    const unsigned wd = weekdayOf(day);
    return wd == 0 || wd == 6;
}

// The day public offices first closed on every Saturday: before it a
// Saturday is counted worked.
constexpr std::int32_t fiveDayWeek(country c) {
    return c == country::jp ? 8156     // 1992-05-01
           : c == country::kr ? 12965  // 2005-07-01
                              : 9251;  // 1995-05-01, the first day served
}

day_reason byTheWeek(country c, std::int32_t day) {
    const unsigned wd = weekdayOf(day);
    if (wd == 0 || (wd == 6 && day >= fiveDayWeek(c))) return day_reason::weekend;
    return day_reason::weekday;
}

int yearOf(std::int32_t day) { return int(std::chrono::year_month_day(sys_days(days(day))).year()); }

// The generated table's holiday numbers are the enum's; 8, the 2015
// commemoration, is the one special day built in.
unsigned tableHoliday(std::uint8_t n) { return n; }

constexpr std::string_view kCommemoration = "抗战胜利纪念日";

bool worked(const WorkdayMap& map, std::int32_t day) { return WorkdayMap::worked(WorkdayMap::reasonOf(map.at(day))); }

// The regulation makes up a statutory day off that falls on a Saturday or
// Sunday on a working day (补假). Without an announced arrangement the
// makeup days are the first working days after the holiday's block. A day
// two holidays share (中秋 on 国庆) is two days off, one of them made up in
// the same way, as the State Council did in 2020. So every year not
// announced loses as many working days as it has statutory days, counting a
// shared day twice.
void addDaysInLieu(WorkdayMap& map, const StatutoryDays& statutory) {
    for (const StatutoryDay* s = statutory.begin(); s != statutory.end();) {
        // A block: one holiday's statutory days, day after day.
        const StatutoryDay* end = s + 1;
        while (end != statutory.end() && end->which == s->which && end->day == end[-1].day + days(1)) ++end;
        if (dayCount(end[-1].day) < map.first) {  // before the five-day week
            s = end;
            continue;
        }
        int owed = 0;
        for (const StatutoryDay* d = s; d != end; ++d)
            owed += int(isWeekend(dayCount(d->day))) + int(d->shared);
        for (std::int32_t day = dayCount(end[-1].day) + 1; owed > 0 && day <= map.last; ++day) {
            if (day < map.first || !worked(map, day)) continue;
            map.set(day, WorkdayMap::pack(day_reason::holiday, unsigned(s->which), false, true));
            --owed;
        }
        s = end;
    }
}

WorkdayMap buildChina() {
    WorkdayMap map(country::cn, dayCount(first_workday_day()), kLastDay);
    for (std::int32_t day = map.first; day <= map.last; ++day)
        map.set(day, WorkdayMap::pack(byTheWeek(country::cn, day), 0, false));

    for (int year = map.firstYear; year <= map.lastYear; ++year) {
        const bool announced = year >= holidays::kAnnouncedFirstYear && year <= holidays::kAnnouncedLastYear;
        map.announced[year - map.firstYear] = announced;
        const StatutoryDays statutory = statutoryDaysOf(year);
        for (const StatutoryDay& s : statutory) {
            const std::int32_t day = dayCount(s.day);
            if (!map.serves(day)) continue;
            // Unannounced, a statutory day is off by the regulation alone;
            // announced, the arrangement below says what it was.
            const day_reason reason = announced ? byTheWeek(country::cn, day) : day_reason::holiday;
            map.set(day, WorkdayMap::pack(reason, unsigned(s.which), true));
        }
        if (!announced) addDaysInLieu(map, statutory);
    }
    for (const holidays::ArrangedDay& a : holidays::kArranged) {
        const bool statutory = WorkdayMap::statutoryOf(map.at(a.day));
        map.set(a.day, WorkdayMap::pack(a.work ? day_reason::make_up : day_reason::holiday, tableHoliday(a.holiday),
                                        statutory));
    }
    map.recount();
    return map;
}

// Japan and Korea: the week, then each year's days off by law.
WorkdayMap buildByLaw(country c) {
    WorkdayMap map(c, dayCount(first_workday_day(c)), kLastDay);
    for (std::int32_t day = map.first; day <= map.last; ++day)
        map.set(day, WorkdayMap::pack(byTheWeek(c, day), 0, false));
    for (int year = map.firstYear; year <= map.lastYear; ++year) {
        map.announced[year - map.firstYear] =
            c == country::jp ? year <= kJapanEquinoxesAnnouncedThrough
                             : year >= korea::kDeclaredFirstYear && year <= korea::kDeclaredLastYear;
        const LawDays off = c == country::jp ? japanDaysOff(year) : koreaDaysOff(year);
        for (const LawDay& d : off) {
            if (!map.serves(d.day)) continue;
            std::string_view key = d.key, name = d.name;
            // A day two holidays share is named by both (어린이날·부처님오신날).
            if (const std::uint16_t was = map.at(d.day); WorkdayMap::whichOf(was) != 0) {
                const auto& [wasKey, wasName] = map.names[WorkdayMap::whichOf(was)];
                if (wasName == name) continue;
                key = wasKey;
                name = keptName(std::string(wasName) + "·" + std::string(name));
            }
            map.set(d.day, WorkdayMap::pack(day_reason::holiday, map.nameIndex(key, name), d.statutory, d.substitute));
        }
    }
    map.recount();
    return map;
}

// 元旦 … 国庆, with or without 节, as a holiday; special otherwise.
holiday holidayNamed(std::string_view text) {
    for (holiday h : {holiday::new_year, holiday::spring_festival, holiday::qingming, holiday::labour_day,
                      holiday::dragon_boat, holiday::mid_autumn, holiday::national_day})
        if (const std::string n(name(h)); text == n || text == n + "节") return h;
    if (text == "劳动") return holiday::labour_day;  // 劳动节 without its 节
    return holiday::special;
}

// The next word of a line and the rest after it.
std::string_view nextWord(std::string_view& rest) {
    rest = yidate::trim(rest);
    const size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    return word;
}

}  // namespace

WorkdayMap::WorkdayMap(country c, std::int32_t first_, std::int32_t last_)
    : where(c), first(first_), last(last_), firstYear(yearOf(first_)), lastYear(yearOf(last_)),
      code(std::size_t(last_ - first_ + 1)), work(std::size_t((last_ - first_ + 1 + 63) / 64)),
      before(work.size() + 1), announced(std::size_t(lastYear - firstYear + 1)) {}

unsigned WorkdayMap::nameIndex(std::string_view key, std::string_view name) {
    for (unsigned i = 1; i < names.size(); ++i)
        if (names[i].first == key && names[i].second == name) return i;
    names.emplace_back(key, name);
    return unsigned(names.size() - 1);
}

namespace {

// A country's map and its bits, made on the first question about it.
struct Builtin {
    WorkdayMap map;
    WorkdayBits bits;
    explicit Builtin(WorkdayMap m) : map(std::move(m)), bits{map.first, map.last, map.work.data()} {}
};

template <country C>
const Builtin& builtinOf() {
    static const Builtin built(C == country::cn ? buildChina() : buildByLaw(C));
    return built;
}

const Builtin& builtinOf(country c) {
    switch (c) {
    case country::jp: return builtinOf<country::jp>();
    case country::kr: return builtinOf<country::kr>();
    case country::cn: break;
    }
    return builtinOf<country::cn>();
}

}  // namespace

const WorkdayMap& WorkdayMap::builtin(country c) { return builtinOf(c).map; }

const WorkdayBits& builtin_workday_bits(country c) { return builtinOf(c).bits; }

const std::uint64_t* builtin_workday_bits() {
    static const std::uint64_t* const bits = builtinOf<country::cn>().bits.bits;
    return bits;
}

std::string_view keptName(std::string_view text) {
    // Names of special days live as long as the program, so that a status
    // handed out stays good after its overlay is gone. There are only as many
    // as people write in their files.
    static std::mutex lock;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock hold(lock);
    auto it = names.find(text);
    if (it == names.end()) it = names.emplace(text).first;
    return *it;
}

void WorkdayMap::recount() {
    before[0] = 0;
    for (size_t w = 0; w < work.size(); ++w) before[w + 1] = before[w] + std::popcount(work[w]);
}

std::int32_t WorkdayMap::nthWorkday(int count) const {
    // The last word whose count before it is under `count`, then the bit.
    const auto it = std::lower_bound(before.begin() + 1, before.end(), count);
    const int w = int(it - before.begin()) - 1;
    std::uint64_t bits = work[w];
    for (int k = count - before[w]; k > 1; --k) bits &= bits - 1;
    return first + 64 * w + std::countr_zero(bits);
}

}  // namespace detail

using detail::WorkdayMap;
using detail::dayCount;

std::string_view key(country c) {
    switch (c) {
    case country::cn: return "cn";
    case country::jp: return "jp";
    case country::kr: return "kr";
    }
    return "cn";
}

std::optional<country> country_from_key(std::string_view text) {
    for (country c : {country::cn, country::jp, country::kr}) {
        const std::string_view k = key(c);
        if (text.size() == 2 && (text[0] | 0x20) == k[0] && (text[1] | 0x20) == k[1]) return c;
    }
    return std::nullopt;
}

std::string_view workday_span(country c) {
    switch (c) {
    case country::cn: return "working days are known from 1995-05-01 to 2200-12-31";
    case country::jp: return "days off in Japan are known from 1948-07-20, when the holiday law took force, to 2200-12-31";
    case country::kr: return "days off in South Korea are known from 1949-06-04, when the holiday decree took force, to 2200-12-31";
    }
    return "";
}

std::string_view describe(errc e, country c) { return e == errc::no_workday_data ? workday_span(c) : describe(e); }

std::string_view name(holiday h) {
    switch (h) {
    case holiday::none: return "";
    case holiday::new_year: return "元旦";
    case holiday::spring_festival: return "春节";
    case holiday::qingming: return "清明";
    case holiday::labour_day: return "劳动节";
    case holiday::dragon_boat: return "端午";
    case holiday::mid_autumn: return "中秋";
    case holiday::national_day: return "国庆";
    case holiday::special: return "";
    }
    return "";
}

std::string_view key(holiday h) {
    switch (h) {
    case holiday::none: return "none";
    case holiday::new_year: return "new_year";
    case holiday::spring_festival: return "spring_festival";
    case holiday::qingming: return "qingming";
    case holiday::labour_day: return "labour_day";
    case holiday::dragon_boat: return "dragon_boat";
    case holiday::mid_autumn: return "mid_autumn";
    case holiday::national_day: return "national_day";
    case holiday::special: return "special";
    }
    return "none";
}

std::string_view key(day_reason r) {
    switch (r) {
    case day_reason::weekday: return "weekday";
    case day_reason::weekend: return "weekend";
    case day_reason::holiday: return "holiday";
    case day_reason::make_up: return "make-up";
    }
    return "weekday";
}

// --- the overlay ---

holiday_overlay::holiday_overlay() = default;
holiday_overlay::~holiday_overlay() = default;
holiday_overlay::holiday_overlay(const holiday_overlay&) = default;
holiday_overlay& holiday_overlay::operator=(const holiday_overlay&) = default;
// A moved-from overlay is empty again, and its bits no longer point into the
// maps it gave away.
holiday_overlay::holiday_overlay(holiday_overlay&& o) noexcept { *this = std::move(o); }
holiday_overlay& holiday_overlay::operator=(holiday_overlay&& o) noexcept {
    for (int c = 0; c < kCountryCount; ++c) {
        days_[c] = std::move(o.days_[c]);
        o.days_[c].clear();
        announced_[c] = std::move(o.announced_[c]);
        o.announced_[c].clear();
        map_[c] = std::move(o.map_[c]);
        bits_[c] = std::exchange(o.bits_[c], nullptr);
    }
    return *this;
}

bool holiday_overlay::empty() const {
    for (int c = 0; c < kCountryCount; ++c)
        if (!empty(country(c))) return false;
    return true;
}

const WorkdayMap& holiday_overlay::map(country c) const {
    return map_[int(c)] ? *map_[int(c)] : WorkdayMap::builtin(c);
}

std::string_view holiday_overlay::name_of(sys_days day, country c) const {
    const auto it = days_[int(c)].find(dayCount(day));
    return it == days_[int(c)].end() ? std::string_view() : it->second.name;
}

overlay_errors holiday_overlay::add(std::string_view text) {
    std::map<std::int32_t, Day> lines;  // this text's days, kept apart until all of it parses
    std::map<int, int> years;           // the years it announces, with the line of each
    overlay_errors errors;
    auto bad = [&](int line, std::string reason) {
        if (int(errors.lines.size()) < max_overlay_errors) errors.lines.push_back({line, std::move(reason)});
        else ++errors.more;
    };
    country where = country::cn;
    // A byte-order mark, as some editors save UTF-8, is no part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    for (size_t pos = 0; pos < text.size();) {
        ++number;
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!yidate::isUtf8(line)) {
            bad(number, "not UTF-8 text");
            continue;
        }
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::string_view rest = yidate::trim(line);
        if (rest.empty()) continue;
        // "country: jp" names whose days the file holds, before any of them.
        if (rest.starts_with("country:") || rest.starts_with("country ")) {
            const std::string_view named = yidate::trim(rest.substr(8));
            const std::optional<country> c = country_from_key(named);
            if (!lines.empty()) bad(number, "the country must come before the first date");
            else if (!c) bad(number, "not a country: " + echo(named) + " (cn, jp or kr)");
            else where = *c;
            continue;
        }
        // "announced: 2028": the file holds the year's whole arrangement.
        if (rest.starts_with("announced:") || rest.starts_with("announced ")) {
            const std::string_view named = yidate::trim(rest.substr(10));
            const std::optional<int> year = parse_integer(named, 0, 9999);
            if (!year) bad(number, "not a year: " + echo(named));
            else years.emplace(*year, number);
            continue;
        }
        const std::string_view dateText = detail::nextWord(rest);
        // The calendar's one grammar of dates: 2027-02-05 and 2027-2-5 alike.
        const parsed<sys_days> date = parse_date(dateText);
        if (!date) {
            bad(number, echo(dateText) + ": " + date.error);
            continue;
        }
        const std::int32_t day = dayCount(*date);
        if (day < dayCount(first_workday_day(where)) || day > dayCount(last_workday_day(where))) {
            bad(number, std::string(dateText) + " is outside " + to_string(*to_civil(first_workday_day(where))) + " to 2200-12-31");
            continue;
        }
        const std::string_view kind = detail::nextWord(rest);
        if (kind != "off" && kind != "work") {
            bad(number, kind.empty() ? std::string("off or work is missing") : "expected off or work, not " + std::string(kind));
            continue;
        }
        const std::string_view dayName = yidate::trim(rest);
        if (dayName.empty()) {
            bad(number, "the name of the holiday is missing");
            continue;
        }
        if (std::any_of(dayName.begin(), dayName.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7f; })) {
            bad(number, "the name holds a control character");
            continue;
        }
        Day entry{kind == "work", where == country::cn ? detail::holidayNamed(dayName) : holiday::special, {}};
        entry.name = entry.which == holiday::special ? detail::keptName(dayName) : name(entry.which);
        const auto [it, fresh] = lines.emplace(day, entry);
        if (!fresh && (it->second.work != entry.work || it->second.name != entry.name))
            bad(number, std::string(dateText) + " is given twice, differently");
    }
    for (const auto& [year, line] : years)
        if (year < first_workday_year_of(where) || year > last_workday_year)
            bad(line, std::to_string(year) + " is outside the years known, " + std::to_string(first_workday_year_of(where)) + " to 2200");
    std::sort(errors.lines.begin(), errors.lines.end(), [](const overlay_error& a, const overlay_error& b) { return a.line < b.line; });
    if (errors || (lines.empty() && years.empty())) return errors;
    for (auto& [day, entry] : lines) days_[int(where)].insert_or_assign(day, std::move(entry));
    for (const auto& [year, line] : years) announced_[int(where)].insert(year);
    rebuild(where);
    return errors;
}

std::string describe(const overlay_errors& e) {
    std::string out;
    for (const overlay_error& l : e.lines) out += (out.empty() ? "" : "; ") + ("line " + std::to_string(l.line) + ": " + l.reason);
    if (e.more) out += "; and " + std::to_string(e.more) + " more bad line" + (e.more > 1 ? "s" : "");
    return out;
}

void holiday_overlay::rebuild(country where) {
    auto map = std::make_shared<WorkdayMap>(WorkdayMap::builtin(where));
    const auto& days = days_[int(where)];
    for (const int year : announced_[int(where)]) {
        if (!map->servesYear(year) || map->isAnnounced(year)) continue;
        map->announced[year - map->firstYear] = true;
        if (where != country::cn) continue;
        // A year the files announce is theirs: the days China's regulation
        // alone would make up (补假) are worked again unless a line keeps
        // them off.
        const std::int32_t first = std::max(dayCount(sys_days(std::chrono::year(year) / 1 / 1)), map->first);
        const std::int32_t last = dayCount(sys_days(std::chrono::year(year) / 12 / 31));
        for (std::int32_t d = first; d <= last; ++d)
            if (const std::uint16_t code = map->at(d); WorkdayMap::reasonOf(code) == day_reason::holiday && WorkdayMap::substituteOf(code))
                map->set(d, WorkdayMap::pack(detail::byTheWeek(country::cn, d), 0, false));
    }
    for (const auto& [day, entry] : days) {
        const std::uint16_t was = map->at(day);
        const unsigned which = where == country::cn ? unsigned(entry.which) : map->nameIndex("special", entry.name);
        map->set(day, WorkdayMap::pack(entry.work ? day_reason::make_up : day_reason::holiday, which,
                                       WorkdayMap::statutoryOf(was)));
    }
    map->recount();
    bits_[int(where)] = map->work.data();
    map_[int(where)] = std::move(map);
}

// --- answers ---

namespace {

const holiday_overlay& noOverlay() {
    static const holiday_overlay none;
    return none;
}

}  // namespace

result<day_status> status_of(sys_days day, country c, const holiday_overlay& overlay) {
    const std::int32_t n = dayCount(day);
    const WorkdayMap& map = overlay.map(c);
    if (!map.serves(n)) return errc::no_workday_data;
    const std::uint16_t code = map.at(n);
    day_status s{};
    s.day = day;
    s.where = c;
    s.reason = WorkdayMap::reasonOf(code);
    s.workday = WorkdayMap::worked(s.reason);
    s.statutory = WorkdayMap::statutoryOf(code);
    s.substitute = WorkdayMap::substituteOf(code);
    s.announced = map.isAnnounced(detail::yearOf(n));
    if (c != country::cn) {
        const unsigned which = WorkdayMap::whichOf(code);
        s.which = which ? holiday::special : holiday::none;
        std::tie(s.key, s.name) = map.names[which];
        return s;
    }
    s.which = WorkdayMap::holidayOf(code);
    s.key = s.which == holiday::none ? std::string_view() : key(s.which);
    if (s.which == holiday::special) {
        s.name = overlay.name_of(day);
        if (s.name.empty()) s.name = detail::kCommemoration;
    } else {
        s.name = name(s.which);
    }
    return s;
}

result<day_status> status_of(sys_days day, country c) { return status_of(day, c, noOverlay()); }
result<day_status> status_of(sys_days day, const holiday_overlay& overlay) { return status_of(day, country::cn, overlay); }
result<day_status> status_of(sys_days day) { return status_of(day, country::cn, noOverlay()); }

result<int> workdays_between(sys_days from, sys_days to, country c, const holiday_overlay& overlay) {
    const std::int32_t a = dayCount(from), b = dayCount(to);
    const WorkdayMap& map = overlay.map(c);
    if (!map.serves(a) || !map.serves(b)) return errc::no_workday_data;
    if (a > b) return errc::reversed_span;
    return map.countThrough(b) - (a == map.first ? 0 : map.countThrough(a - 1));
}

result<int> workdays_between(sys_days from, sys_days to, country c) { return workdays_between(from, to, c, noOverlay()); }
result<int> workdays_between(sys_days from, sys_days to, const holiday_overlay& overlay) {
    return workdays_between(from, to, country::cn, overlay);
}
result<int> workdays_between(sys_days from, sys_days to) { return workdays_between(from, to, country::cn, noOverlay()); }

result<sys_days> add_workdays(sys_days day, int n, country c, const holiday_overlay& overlay) {
    const std::int32_t d = dayCount(day);
    const WorkdayMap& map = overlay.map(c);
    if (!map.serves(d)) return errc::no_workday_data;
    if (n == 0) return day;
    // The target's running count: n past this day's, or |n| back from the
    // day before's.
    const std::int64_t target = n > 0 ? std::int64_t(map.countThrough(d)) + n
                                      : std::int64_t(d == map.first ? 0 : map.countThrough(d - 1)) + n + 1;
    if (target < 1 || target > map.total()) return errc::no_workday_data;
    return sys_days(std::chrono::days(map.nthWorkday(int(target))));
}

result<sys_days> add_workdays(sys_days day, int n, country c) { return add_workdays(day, n, c, noOverlay()); }
result<sys_days> add_workdays(sys_days day, int n, const holiday_overlay& overlay) {
    return add_workdays(day, n, country::cn, overlay);
}
result<sys_days> add_workdays(sys_days day, int n) { return add_workdays(day, n, country::cn, noOverlay()); }

result<bool> is_announced(int year, country c, const holiday_overlay& overlay) {
    const WorkdayMap& map = overlay.map(c);
    if (!map.servesYear(year)) return errc::no_workday_data;
    return map.isAnnounced(year);
}

result<bool> is_announced(int year, country c) { return is_announced(year, c, noOverlay()); }
result<bool> is_announced(int year, const holiday_overlay& overlay) { return is_announced(year, country::cn, overlay); }
result<bool> is_announced(int year) { return is_announced(year, country::cn, noOverlay()); }

bool before_the_data(int year, country c) {
    // The first year the built-in data announce, found once for each country
    // asked about (so that China's answers never build Japan's map).
    auto first = [](country k) {
        for (int y = first_workday_year_of(k); y <= last_workday_year; ++y)
            if (is_announced(y, k).value_or(false)) return y;
        return last_workday_year + 1;
    };
    switch (c) {
    case country::jp: {
        static const int jp = first(country::jp);
        return year < jp;
    }
    case country::kr: {
        static const int kr = first(country::kr);
        return year < kr;
    }
    case country::cn: break;
    }
    static const int cn = first(country::cn);
    return year < cn;
}

std::string unannounced_note(int year, country c, language lang) {
    const std::string y = std::to_string(year);
    const bool before = before_the_data(year, c);
    switch (c) {
    case country::jp: return y + "年の春分の日・秋分の日は未発表、計算による";
    case country::kr: return y + (before ? "년 선거일·임시공휴일 자료 없음" : "년 임시공휴일 미정, 선거일은 공직선거법에 따른 계산");
    case country::cn: break;
    }
    if (lang == language::zh_hant) return y + (before ? "年放假安排未收錄" : "年放假安排尚未公布");
    return y + (before ? "年放假安排未收录" : "年放假安排尚未公布");
}

std::string provisional_note(const day_status& s, language lang) {
    if (!s.provisional()) return {};
    const std::string note = unannounced_note(to_civil(s.day)->year, s.where, lang);
    if (s.where != country::cn) return note;
    return note + (lang == language::zh_hant ? "，按法定節假日" : "，按法定节假日");
}

result<year_arrangement> arrangement_of(int year, country c, const holiday_overlay& overlay) {
    const result<bool> announced = is_announced(year, c, overlay);
    if (!announced) return announced.error();
    year_arrangement out{year, *announced, {}, c};
    const WorkdayMap& map = overlay.map(c);
    const std::int32_t first = std::max(dayCount(sys_days(std::chrono::year(year) / 1 / 1)), map.first);
    const std::int32_t last = dayCount(sys_days(std::chrono::year(year) / 12 / 31));
    // The codes tell which days are arranged; only those are told in full.
    out.days.reserve(32);
    for (std::int32_t day = first; day <= last; ++day)
        if (const day_reason r = WorkdayMap::reasonOf(map.at(day)); r == day_reason::holiday || r == day_reason::make_up)
            out.days.push_back(*status_of(detail::dayOf(day), c, overlay));
    return out;
}

result<year_arrangement> arrangement_of(int year, country c) { return arrangement_of(year, c, noOverlay()); }
result<year_arrangement> arrangement_of(int year, const holiday_overlay& overlay) {
    return arrangement_of(year, country::cn, overlay);
}
result<year_arrangement> arrangement_of(int year) { return arrangement_of(year, country::cn, noOverlay()); }

}  // namespace tavrel
