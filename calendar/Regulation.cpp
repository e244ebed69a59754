#include "Regulation.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <span>

#include "tavrel/lunar.h"
#include "tavrel/terms.h"

namespace tavrel::detail {
namespace {

using std::chrono::days;

// Where a run of statutory days is counted from.
enum class Anchor : std::uint8_t {
    civil,  // a civil month and day
    lunar,  // a lunar month and day of the lunar year that begins in the civil year
    qingming,  // the day of the solar term 清明
};

// Days `first` … `last` from the anchor: 春节 −1 … 2 is 除夕 to 初三.
struct Run {
    holiday which;
    Anchor anchor;
    int month;  // [1:12]
    int day;    // [1:31]
    int first;  // [-1:0]
    int last;   // [0:2]
};

constexpr sys_days civilDay(int y, int m, int d) {
    return sys_days(std::chrono::year(y) / m / d);
}

// Each version as what it changed: a run of the version before given anew,
// or a holiday it added. Each holiday has at most one run.
struct Amendment {
    int issued;
    sys_days inForce;
    std::span<const Run> runs;
};

constexpr Run k1949[] = {
    {holiday::new_year, Anchor::civil, 1, 1, 0, 0},
    {holiday::spring_festival, Anchor::lunar, 1, 1, 0, 2},  // 初一 to 初三
    {holiday::labour_day, Anchor::civil, 5, 1, 0, 0},
    {holiday::national_day, Anchor::civil, 10, 1, 0, 1},
};
// 1999: three days each for 劳动节 and 国庆, the golden weeks.
constexpr Run k1999[] = {
    {holiday::labour_day, Anchor::civil, 5, 1, 0, 2},
    {holiday::national_day, Anchor::civil, 10, 1, 0, 2},
};
// 2007: 除夕 to 初二; 劳动节 back to one day; 清明, 端午 and 中秋 added.
constexpr Run k2007[] = {
    {holiday::spring_festival, Anchor::lunar, 1, 1, -1, 1},
    {holiday::qingming, Anchor::qingming, 0, 0, 0, 0},
    {holiday::labour_day, Anchor::civil, 5, 1, 0, 0},
    {holiday::dragon_boat, Anchor::lunar, 5, 5, 0, 0},
    {holiday::mid_autumn, Anchor::lunar, 8, 15, 0, 0},
};
// 2013: 初一 to 初三 again.
constexpr Run k2013[] = {
    {holiday::spring_festival, Anchor::lunar, 1, 1, 0, 2},
};
// 2024: 除夕 to 初三; two days of 劳动节.
constexpr Run k2024[] = {
    {holiday::spring_festival, Anchor::lunar, 1, 1, -1, 2},
    {holiday::labour_day, Anchor::civil, 5, 1, 0, 1},
};

constexpr Amendment kAmendments[] = {
    {1949, civilDay(1949, 12, 23), k1949},
    {1999, civilDay(1999, 9, 18), k1999},
    {2007, civilDay(2008, 1, 1), k2007},
    {2013, civilDay(2014, 1, 1), k2013},
    {2024, civilDay(2025, 1, 1), k2024},
};
constexpr size_t kVersionCount = std::size(kAmendments);

// A version whole: its runs in the order of the year, 元旦 to 国庆.
struct Version {
    int issued;
    sys_days inForce;
    std::array<Run, 8> items{};
    int count = 0;
    std::span<const Run> runs() const { return {items.data(), size_t(count)}; }
};

// The versions, each the one before with its amendment applied. Constant,
// so that it stands before any program's own static objects ask for a
// working day.
constexpr std::array<Version, kVersionCount> kVersions = [] {
    std::array<Version, kVersionCount> out{};
    for (size_t v = 0; v < kVersionCount; ++v) {
        Version version = v == 0 ? Version{} : out[v - 1];
        version.issued = kAmendments[v].issued;
        version.inForce = kAmendments[v].inForce;
        for (const Run& change : kAmendments[v].runs) {
            Run* same = nullptr;
            for (int i = 0; i < version.count; ++i)
                if (version.items[size_t(i)].which == change.which) same = &version.items[size_t(i)];
            if (same) *same = change;
            else version.items[size_t(version.count++)] = change;
        }
        // Holidays in the year's order, as the enum numbers them.
        std::sort(version.items.begin(), version.items.begin() + version.count,
                  [](const Run& a, const Run& b) { return a.which < b.which; });
        out[v] = version;
    }
    return out;
}();
static_assert(kVersions[4].count == 7 && kVersions[0].count == 4);

const Version* versionAt(sys_days day) {
    const Version* found = nullptr;
    for (const Version& v : kVersions)
        if (v.inForce <= day) found = &v;
    return found;
}

sys_days anchorDay(const Run& run, int year) {
    switch (run.anchor) {
    case Anchor::civil:
        return civilDay(year, run.month, run.day);
    case Anchor::lunar: {
        const result<sys_days> day = to_gregorian(lunar_date{year, run.month, run.day});
        assert(day.has_value());  // every lunar year of the tables has these days
        return *day;
    }
    case Anchor::qingming:
        break;
    }
    const result<solar_term> term = term_of(year, 7);
    assert(term.has_value());
    return term->day;
}

}  // namespace

int regulationInForce(sys_days day) {
    const Version* v = versionAt(day);
    return v ? v->issued : 0;
}

StatutoryDays statutoryDaysOf(int year, holiday only) {
    StatutoryDays out;
    // The runs of every version in force at some time of the year, each day
    // kept only where its own version is in force: in 1999 the days before
    // 18 September follow the 1949 version. (Every run stays within its
    // civil year: 除夕 comes in January or February.)
    const sys_days first = civilDay(year, 1, 1), last = civilDay(year, 12, 31);
    for (size_t v = 0; v < std::size(kVersions); ++v) {
        const Version& version = kVersions[v];
        const bool replaced = v + 1 < std::size(kVersions) && kVersions[v + 1].inForce <= first;
        if (version.inForce > last || replaced) continue;
        for (const Run& run : version.runs()) {
            if (only != holiday::none && run.which != only) continue;
            const sys_days anchor = anchorDay(run, year);
            for (int i = run.first; i <= run.last; ++i) {
                const sys_days day = anchor + days(i);
                if (versionAt(day) != &version) continue;
                StatutoryDay* same = std::find_if(out.items.data(), out.items.data() + out.count,
                                                  [&](const StatutoryDay& s) { return s.day == day; });
                if (same != out.items.data() + out.count) {
                    same->which = run.which;
                    same->shared = true;
                    continue;
                }
                assert(out.count < kMaxStatutoryDays);
                out.items[out.count++] = {day, run.which, false};
            }
        }
    }
    std::sort(out.items.data(), out.items.data() + out.count,
              [](const StatutoryDay& a, const StatutoryDay& b) { return a.day < b.day; });
    return out;
}

}  // namespace tavrel::detail
