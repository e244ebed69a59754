#include <algorithm>
#include <charconv>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "Reckoning.h"
#include "Regulation.h"
#include "Utf8.h"
#include "WorkdayMap.h"
#include "tables/HolidayTable.h"
#include "tavrel/holidays.h"
#include "tavrel/parse.h"

namespace tavrel {
namespace detail {
namespace {

using std::chrono::days;

bool isWeekend(std::int32_t day) {
    const unsigned wd = std::chrono::weekday(sys_days(days(day))).c_encoding();
    return wd == 0 || wd == 6;
}

day_reason byTheWeek(std::int32_t day) { return isWeekend(day) ? day_reason::weekend : day_reason::weekday; }

int yearOf(std::int32_t day) { return int(std::chrono::year_month_day(sys_days(days(day))).year()); }

// The generated table's holiday numbers are the enum's; 8, the 2015
// commemoration, is the one special day built in.
holiday tableHoliday(std::uint8_t n) { return holiday(n); }

constexpr std::string_view kCommemoration = "抗战胜利纪念日";

bool worked(const WorkdayMap& map, std::int32_t day) {
    return WorkdayMap::worked(WorkdayMap::reasonOf(map.code[day - WorkdayMap::kFirst]));
}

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
        if (dayCount(end[-1].day) < WorkdayMap::kFirst) {  // before the five-day week
            s = end;
            continue;
        }
        int owed = 0;
        for (const StatutoryDay* d = s; d != end; ++d)
            owed += int(isWeekend(dayCount(d->day))) + int(d->shared);
        for (std::int32_t day = dayCount(end[-1].day) + 1; owed > 0 && day <= WorkdayMap::kLast; ++day) {
            if (day < WorkdayMap::kFirst || !worked(map, day)) continue;
            map.set(day, WorkdayMap::pack(day_reason::holiday, s->which, false));
            --owed;
        }
        s = end;
    }
}

WorkdayMap buildBuiltin() {
    WorkdayMap map{};
    for (std::int32_t day = WorkdayMap::kFirst; day <= WorkdayMap::kLast; ++day)
        map.set(day, WorkdayMap::pack(byTheWeek(day), holiday::none, false));

    for (int year = WorkdayMap::kFirstYear; year <= WorkdayMap::kLastYear; ++year) {
        const bool announced = year >= holidays::kAnnouncedFirstYear && year <= holidays::kAnnouncedLastYear;
        map.announced[year - WorkdayMap::kFirstYear] = announced;
        const StatutoryDays statutory = statutoryDaysOf(year);
        for (const StatutoryDay& s : statutory) {
            const std::int32_t day = dayCount(s.day);
            if (!WorkdayMap::serves(day)) continue;
            // Unannounced, a statutory day is off by the regulation alone;
            // announced, the arrangement below says what it was.
            const day_reason reason = announced ? byTheWeek(day) : day_reason::holiday;
            map.set(day, WorkdayMap::pack(reason, s.which, true));
        }
        if (!announced) addDaysInLieu(map, statutory);
    }
    for (const holidays::ArrangedDay& a : holidays::kArranged) {
        const bool statutory = WorkdayMap::statutoryOf(map.code[a.day - WorkdayMap::kFirst]);
        map.set(a.day, WorkdayMap::pack(a.work ? day_reason::make_up : day_reason::holiday, tableHoliday(a.holiday),
                                        statutory));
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

const WorkdayMap& WorkdayMap::builtin() {
    static const WorkdayMap map = buildBuiltin();
    return map;
}

const std::uint64_t* builtin_workday_bits() { return WorkdayMap::builtin().work.data(); }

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
    for (int w = 0; w < kWords; ++w) before[w + 1] = before[w] + std::popcount(work[w]);
}

std::int32_t WorkdayMap::nthWorkday(int count) const {
    // The last word whose count before it is under `count`, then the bit.
    const auto it = std::lower_bound(before.begin() + 1, before.end(), count);
    const int w = int(it - before.begin()) - 1;
    std::uint64_t bits = work[w];
    for (int k = count - before[w]; k > 1; --k) bits &= bits - 1;
    return kFirst + 64 * w + std::countr_zero(bits);
}

}  // namespace detail

using detail::WorkdayMap;
using detail::dayCount;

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
// map it gave away.
holiday_overlay::holiday_overlay(holiday_overlay&& o) noexcept
    : days_(std::move(o.days_)), map_(std::move(o.map_)), bits_(std::exchange(o.bits_, nullptr)) {
    o.days_.clear();
}
holiday_overlay& holiday_overlay::operator=(holiday_overlay&& o) noexcept {
    days_ = std::move(o.days_);
    o.days_.clear();
    map_ = std::move(o.map_);
    bits_ = std::exchange(o.bits_, nullptr);
    return *this;
}

const WorkdayMap& holiday_overlay::map() const { return map_ ? *map_ : WorkdayMap::builtin(); }

std::string_view holiday_overlay::name_of(sys_days day) const {
    const auto it = days_.find(dayCount(day));
    return it == days_.end() ? std::string_view() : it->second.name;
}

std::optional<overlay_error> holiday_overlay::add(std::string_view text) {
    std::map<std::int32_t, Day> lines;  // this text's days, kept apart until all of it parses
    // A byte-order mark, as some editors save UTF-8, is no part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    for (size_t pos = 0; pos < text.size();) {
        ++number;
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!yidate::isUtf8(line)) return overlay_error{number, "not UTF-8 text"};
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::string_view rest = yidate::trim(line);
        if (rest.empty()) continue;
        const std::string_view dateText = detail::nextWord(rest);
        // The calendar's one grammar of dates: 2027-02-05 and 2027-2-5 alike.
        const parsed<sys_days> date = parse_date(dateText);
        if (!date) return overlay_error{number, echo(dateText) + ": " + date.error};
        const std::optional<std::int32_t> day = dayCount(*date);
        if (!WorkdayMap::serves(*day))
            return overlay_error{number, std::string(dateText) + " is outside 1995-05-01 to 2200-12-31"};
        const std::string_view kind = detail::nextWord(rest);
        if (kind != "off" && kind != "work")
            return overlay_error{number, kind.empty() ? std::string("off or work is missing")
                                                      : "expected off or work, not " + std::string(kind)};
        const std::string_view dayName = yidate::trim(rest);
        if (dayName.empty()) return overlay_error{number, "the name of the holiday is missing"};
        if (std::any_of(dayName.begin(), dayName.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7f; }))
            return overlay_error{number, "the name holds a control character"};
        Day entry{kind == "work", detail::holidayNamed(dayName), {}};
        entry.name = entry.which == holiday::special ? detail::keptName(dayName) : name(entry.which);
        const auto [it, fresh] = lines.emplace(*day, entry);
        if (!fresh && (it->second.work != entry.work || it->second.name != entry.name))
            return overlay_error{number, std::string(dateText) + " is given twice, differently"};
    }
    for (auto& [day, entry] : lines) days_.insert_or_assign(day, std::move(entry));

    auto map = std::make_shared<WorkdayMap>(WorkdayMap::builtin());
    // A year the files announce is theirs: the days the regulation alone
    // would make up (补假) are worked again unless a line keeps them off.
    for (const auto& [day, entry] : days_) {
        const int year = detail::yearOf(day);
        if (map->announced[year - WorkdayMap::kFirstYear]) continue;
        map->announced[year - WorkdayMap::kFirstYear] = true;
        const std::int32_t first = std::max(dayCount(sys_days(std::chrono::year(year) / 1 / 1)), WorkdayMap::kFirst);
        const std::int32_t last = dayCount(sys_days(std::chrono::year(year) / 12 / 31));
        for (std::int32_t d = first; d <= last; ++d)
            if (const std::uint8_t code = map->code[d - WorkdayMap::kFirst];
                WorkdayMap::reasonOf(code) == day_reason::holiday && !WorkdayMap::statutoryOf(code))
                map->set(d, WorkdayMap::pack(detail::byTheWeek(d), holiday::none, false));
    }
    for (const auto& [day, entry] : days_) {
        const bool statutory = WorkdayMap::statutoryOf(map->code[day - WorkdayMap::kFirst]);
        map->set(day, WorkdayMap::pack(entry.work ? day_reason::make_up : day_reason::holiday, entry.which, statutory));
    }
    map->recount();
    bits_ = map->work.data();
    map_ = std::move(map);
    return std::nullopt;
}

// --- answers ---

namespace {

const holiday_overlay& noOverlay() {
    static const holiday_overlay none;
    return none;
}

}  // namespace

result<day_status> status_of(sys_days day, const holiday_overlay& overlay) {
    const std::int32_t n = dayCount(day);
    if (!WorkdayMap::serves(n)) return errc::no_workday_data;
    const WorkdayMap& map = overlay.map();
    const std::uint8_t code = map.code[n - WorkdayMap::kFirst];
    day_status s{};
    s.day = day;
    s.reason = WorkdayMap::reasonOf(code);
    s.workday = WorkdayMap::worked(s.reason);
    s.which = WorkdayMap::holidayOf(code);
    s.statutory = WorkdayMap::statutoryOf(code);
    s.announced = map.announced[detail::yearOf(n) - WorkdayMap::kFirstYear];
    if (s.which == holiday::special) {
        s.name = overlay.name_of(day);
        if (s.name.empty()) s.name = detail::kCommemoration;
    } else {
        s.name = name(s.which);
    }
    return s;
}

result<day_status> status_of(sys_days day) { return status_of(day, noOverlay()); }

result<int> workdays_between(sys_days from, sys_days to, const holiday_overlay& overlay) {
    const std::int32_t a = dayCount(from), b = dayCount(to);
    if (!WorkdayMap::serves(a) || !WorkdayMap::serves(b)) return errc::no_workday_data;
    if (a > b) return errc::bad_argument;
    const WorkdayMap& map = overlay.map();
    return map.countThrough(b) - (a == WorkdayMap::kFirst ? 0 : map.countThrough(a - 1));
}

result<int> workdays_between(sys_days from, sys_days to) { return workdays_between(from, to, noOverlay()); }

result<sys_days> add_workdays(sys_days day, int n, const holiday_overlay& overlay) {
    const std::int32_t d = dayCount(day);
    if (!WorkdayMap::serves(d)) return errc::no_workday_data;
    if (n == 0) return day;
    const WorkdayMap& map = overlay.map();
    // The target's running count: n past this day's, or |n| back from the
    // day before's.
    const std::int64_t target = n > 0 ? std::int64_t(map.countThrough(d)) + n
                                      : std::int64_t(d == WorkdayMap::kFirst ? 0 : map.countThrough(d - 1)) + n + 1;
    if (target < 1 || target > map.total()) return errc::no_workday_data;
    return sys_days(std::chrono::days(map.nthWorkday(int(target))));
}

result<sys_days> add_workdays(sys_days day, int n) { return add_workdays(day, n, noOverlay()); }

result<bool> is_announced(int year, const holiday_overlay& overlay) {
    if (year < WorkdayMap::kFirstYear || year > WorkdayMap::kLastYear) return errc::no_workday_data;
    return bool(overlay.map().announced[year - WorkdayMap::kFirstYear]);
}

result<bool> is_announced(int year) { return is_announced(year, noOverlay()); }

result<year_arrangement> arrangement_of(int year, const holiday_overlay& overlay) {
    const result<bool> announced = is_announced(year, overlay);
    if (!announced) return announced.error();
    year_arrangement out{year, *announced, {}};
    const sys_days first = std::max(sys_days(std::chrono::year(year) / 1 / 1), first_workday_day());
    const sys_days last = sys_days(std::chrono::year(year) / 12 / 31);
    for (sys_days day = first; day <= last; day += std::chrono::days(1))
        if (const day_status s = *status_of(day, overlay); s.arranged()) out.days.push_back(s);
    return out;
}

result<year_arrangement> arrangement_of(int year) { return arrangement_of(year, noOverlay()); }

}  // namespace tavrel
