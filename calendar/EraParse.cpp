// Reading an era date as the sources write it: [regime] [emperor] era year
// month day, or a king's name and his reign year, or 民国.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "EraCalendar.h"
#include "Reckoning.h"
#include "tavrel/eras.h"
#include "tavrel/lunar.h"
#include "tavrel/names.h"

namespace tavrel {

using namespace detail;
using namespace detail::eras;

namespace {

constexpr size_t kLongestInput = 160;  // bytes: 40 characters and more

size_t charLength(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

// The entries of the words that the text begins with, longest first.
struct Word {
    std::string_view text;
    std::vector<const EraWord*> entries;
};
std::optional<Word> wordAt(std::string_view text) {
    size_t ends[12];
    int count = 0;
    for (size_t at = 0; at < text.size() && count < 12;) {
        at += charLength(static_cast<unsigned char>(text[at]));
        ends[count++] = std::min(at, text.size());
    }
    for (int k = count - 1; k >= 0; --k) {
        const std::string_view prefix = text.substr(0, ends[k]);
        const auto range = std::equal_range(std::begin(kEraWords), std::end(kEraWords), prefix, [](const auto& a, const auto& b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, EraWord>) return std::string_view(a.text) < b;
            else return a < std::string_view(b.text);
        });
        if (range.first == range.second) continue;
        Word w{prefix, {}};
        for (auto it = range.first; it != range.second; ++it) w.entries.push_back(&*it);
        return w;
    }
    return std::nullopt;
}

bool consume(std::string_view& text, std::string_view word) {
    if (text.substr(0, word.size()) != word) return false;
    text.remove_prefix(word.size());
    return true;
}

// A number as the sources write it: 元 (for a year), 一 … 九十九, 二百零三,
// 廿三, 卅, or ASCII digits.
std::optional<int> numberAt(std::string_view& text, bool yuan) {
    if (yuan && consume(text, "元")) return 1;
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        int n = 0;
        size_t i = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && i < 5; ++i) n = n * 10 + (text[i] - '0');
        text.remove_prefix(i);
        return n;
    }
    static constexpr std::string_view digits[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    int total = 0, current = -1;
    bool any = false;
    for (;;) {
        bool matched = false;
        for (int d = 0; d < 10 && !matched; ++d)
            if (consume(text, digits[d]) || (d == 0 && consume(text, "零"))) current = (current < 0 ? 0 : current * 10) + d, matched = true;
        if (!matched && consume(text, "十")) total += (current < 0 ? 1 : current) * 10, current = -1, matched = true;
        if (!matched && consume(text, "廿")) total += 20, current = -1, matched = true;
        if (!matched && consume(text, "卅")) total += 30, current = -1, matched = true;
        if (!matched && consume(text, "百")) total += (current < 0 ? 1 : current) * 100, current = -1, matched = true;
        if (!matched) break;
        any = true;
    }
    if (!any) return std::nullopt;
    return total + (current < 0 ? 0 : current);
}

struct MonthWanted {
    int number = 0;   // 1…12, or a branch for `branch`
    bool second = false;
    bool la = false;  // 腊月: 十二月, or 武周's 丑 month
    bool yi = false;  // 一月: 正月, or 武周's 寅 month
    bool branch = false;
};

constexpr std::string_view kBranchWords[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

std::optional<MonthWanted> monthAtText(std::string_view& text) {
    MonthWanted m;
    if (consume(text, "闰") || consume(text, "閏") || consume(text, "后") || consume(text, "後")) m.second = true;
    if (consume(text, "建")) {
        for (int b = 0; b < 12; ++b)
            if (consume(text, kBranchWords[b])) {
                m.branch = true;
                m.number = b;
                break;
            }
        if (!m.branch) return std::nullopt;
    } else if (consume(text, "正")) {
        m.number = 1;
    } else if (consume(text, "冬")) {
        m.number = 11;
    } else if (consume(text, "腊") || consume(text, "臘")) {
        m.number = 12;
        m.la = true;
    } else {
        const bool one = text.substr(0, 3) == "一" && text.substr(3, 3) == "月";
        const std::optional<int> n = numberAt(text, false);
        if (!n || *n < 1 || *n > 12) return std::nullopt;
        m.number = *n;
        m.yi = one;
    }
    if (!consume(text, "月")) return std::nullopt;
    return m;
}

bool matches(const MonthWanted& want, const Month& m) {
    const bool second = m.kind == MonthKind::leap || m.kind == MonthKind::later;
    if (want.second != second) return false;
    if (want.branch) return m.kind == MonthKind::branch && m.number == want.number;
    if (m.kind == MonthKind::branch) return false;
    if (m.kind == MonthKind::la) return want.la;
    if (m.kind == MonthKind::yi) return want.yi;
    return m.number == want.number;
}

struct DayWanted {
    int day = 0;      // 1…30
    bool last = false;  // 晦
    int pair = -1;    // a day written by its 干支
};

std::optional<DayWanted> dayAtText(std::string_view& text) {
    DayWanted d;
    if (consume(text, "朔")) d.day = 1;
    else if (consume(text, "晦")) d.last = true;
    else if (consume(text, "初")) {
        const std::optional<int> n = numberAt(text, false);
        if (!n || *n < 1 || *n > 10) return std::nullopt;
        d.day = *n;
    } else {
        for (int p = 0; p < 60 && d.pair < 0; ++p)
            for (language lang : {language::zh_hans, language::zh_hant})
                if (consume(text, stem_branch(p).name(lang))) {
                    d.pair = p;
                    break;
                }
        if (d.pair < 0) {
            const std::optional<int> n = numberAt(text, false);
            if (!n || *n < 1 || *n > 30) return std::nullopt;
            d.day = *n;
        }
    }
    consume(text, "日");
    return d;
}

std::string gregorianYears(const EraRecord& r) {
    const int a = to_civil(dayOf(r.firstDay))->year, b = to_civil(dayOf(r.lastDay))->year;
    return a == b ? std::to_string(a) : std::to_string(a) + "–" + std::to_string(b);
}

// An era as a person would tell it apart: 东汉 光武帝 建武 (25–56).
std::string describe(const std::vector<const EraRecord*>& group, bool traditional) {
    const EraRecord& r = *group.front();
    const EraEmperor& e = kEraEmperors[r.emperor];
    EraRecord span = r;
    for (const EraRecord* g : group) span.firstDay = std::min(span.firstDay, g->firstDay), span.lastDay = std::max(span.lastDay, g->lastDay);
    std::string name = traditional ? r.hant : r.hans;
    return std::string(regimeName(r, traditional)) + " " + (traditional ? e.hant : e.hans) + (name.empty() ? "" : " " + name) + " (" +
           gregorianYears(span) + ")";
}

parsed<era_reading> fail(std::string message) { return {std::nullopt, std::move(message)}; }

bool isTraditional(std::string_view text) {
    // Characters the Simplified forms change: enough to answer in the
    // writer's script.
    for (std::string_view c : {"國", "漢", "觀", "曆", "閏", "後", "臘", "龍", "聖", "貞", "熙", "統", "緒", "寧", "興", "長", "開", "寶", "慶", "萬", "曆"})
        if (text.find(c) != std::string_view::npos) return true;
    return false;
}

parsed<era_reading> readRepublic(std::string_view rest, std::string_view whole) {
    const std::optional<int> year = numberAt(rest, true);
    if (!year || !consume(rest, "年")) return fail("not an era date: the year of 民国 is missing");
    std::string_view monthText = rest;
    const std::optional<int> month = numberAt(monthText, false);
    if (!month || !consume(monthText, "月")) return fail("not an era date: the month is missing");
    const std::optional<int> day = numberAt(monthText, false);
    consume(monthText, "日");
    if (!day || !monthText.empty()) return fail("not an era date: the day is missing or followed by more");
    const result<sys_days> d = to_days(civil_date{kRepublicFirstYear + *year - 1, *month, *day});
    if (!d) return fail("民国" + std::to_string(*year) + "年" + std::to_string(*month) + "月 has no day " + std::to_string(*day));
    era_reading out{*d, republicDate(*to_civil(*d), isTraditional(whole)), {}};
    return {out, {}};
}

}  // namespace

bool looks_like_era(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return wordAt(text).has_value() || text.starts_with("民国") || text.starts_with("民國") || text.starts_with("中华民国") ||
           text.starts_with("中華民國");
}

parsed<era_reading> from_era(std::string_view text) {
    if (text.size() > kLongestInput) return fail("too long to be an era date");
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    const std::string_view whole = text;
    std::string_view rest = text;
    if (consume(rest, "中华民国") || consume(rest, "中華民國") || consume(rest, "民国") || consume(rest, "民國"))
        return readRepublic(rest, whole);

    // The names before the year: a regime, an emperor, an era, in that order.
    std::vector<Word> words;
    auto yearFollows = [](std::string_view t) { return numberAt(t, true) && t.starts_with("年"); };
    while (words.size() < 3 && (words.empty() || !yearFollows(rest))) {
        const std::optional<Word> w = wordAt(rest);
        if (!w) break;
        words.push_back(*w);
        rest.remove_prefix(w->text.size());
    }
    if (words.empty()) return fail("not an era date: no era, emperor or dynasty of that name is known");
    const bool traditional = isTraditional(whole);

    // The records the last name may mean, narrowed by the names before it.
    std::vector<const EraRecord*> candidates;
    const Word& last = words.back();
    const bool named = std::any_of(last.entries.begin(), last.entries.end(), [](const EraWord* e) { return e->kind == 2; });
    for (size_t i = 0; i < std::size(kEraRecords); ++i) {
        const EraRecord& r = kEraRecords[i];
        bool ok = false;
        for (const EraWord* e : last.entries)
            ok = ok || (named ? e->kind == 2 && e->index == i : e->kind == 1 && e->index == r.emperor && r.hant[0] == '\0');
        for (size_t k = 0; ok && k + 1 < words.size(); ++k) {
            bool fits = false;
            for (const EraWord* e : words[k].entries)
                fits = fits || (e->kind == 0 && e->index == kEraEmperors[r.emperor].regime) || (e->kind == 1 && e->index == r.emperor);
            ok = fits;
        }
        if (ok) candidates.push_back(&r);
    }
    const std::string asWritten(whole.substr(0, size_t(rest.data() - whole.data())));
    if (candidates.empty()) return fail("'" + asWritten + "' is not an era this calendar knows");

    const std::optional<int> year = numberAt(rest, true);
    if (!year || !consume(rest, "年")) return fail("not an era date: the year after " + asWritten + " is missing");
    const std::optional<MonthWanted> month = monthAtText(rest);
    if (!month) return fail("not an era date: the month is missing or not a month");
    const std::optional<DayWanted> day = dayAtText(rest);
    if (!day) return fail("not an era date: the day is missing or not a day");
    if (!rest.empty()) return fail("not an era date: '" + std::string(rest.substr(0, 24)) + "' follows the day");

    // The eras meant: those whose years reach the year, by regime and name.
    std::vector<std::vector<const EraRecord*>> groups;
    auto sameEra = [](const EraRecord* a, const EraRecord* b) {
        return kEraEmperors[a->emperor].regime == kEraEmperors[b->emperor].regime && std::string_view(a->hant) == b->hant &&
               (a->hant[0] != '\0' || a->emperor == b->emperor);
    };
    for (const EraRecord* r : candidates) {
        auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return sameEra(group.front(), r); });
        if (g == groups.end()) groups.push_back({r});
        else g->push_back(r);
    }
    std::vector<std::vector<const EraRecord*>> reaching;
    int longest = 0;
    for (const auto& group : groups) {
        bool reaches = false;
        for (const EraRecord* r : group) {
            std::int32_t a, b;
            reaches = reaches || yearSpan(*r, *year, a, b);
            longest = std::max(longest, yearAt(*r, r->lastDay));
        }
        if (reaches) reaching.push_back(group);
    }
    if (reaching.empty())
        return fail(asWritten + " has no year " + std::to_string(*year) + ": the era ended in its year " + std::to_string(longest));
    if (reaching.size() > 1) {
        std::string list;
        for (const auto& group : reaching) list += (list.empty() ? "" : "; ") + describe(group, traditional);
        return fail("'" + asWritten + "' names " + std::to_string(reaching.size()) + " eras: " + list +
                    "; write the dynasty or the emperor before it (" + std::string(regimeName(*reaching.front().front(), traditional)) +
                    asWritten + ")");
    }

    // The months of that year, in the regime's months.
    const std::vector<const EraRecord*>& era = reaching.front();
    bool monthFound = false;
    for (const EraRecord* r : era) {
        std::int32_t first, end;
        if (!yearSpan(*r, *year, first, end)) continue;
        for (std::int32_t d = first; d < end;) {
            const Month m = monthAt(*r, d);
            if (matches(*month, m)) {
                monthFound = true;
                std::int32_t found = m.first;
                const std::int32_t lastDay = m.first + m.length - 1;
                if (day->last) found = lastDay;
                else if (day->pair >= 0) {
                    // Day counts before 1970 are negative: no sentinel.
                    bool inMonth = false;
                    for (std::int32_t k = m.first; k <= lastDay; ++k)
                        if (dayPair(k).index() == day->pair) found = k, inMonth = true;
                    if (!inMonth)
                        return fail("no " + std::string(stem_branch(day->pair).name(traditional ? language::zh_hant : language::zh_hans)) +
                                    " day in that month: it runs from " +
                                    std::string(dayPair(m.first).name(traditional ? language::zh_hant : language::zh_hans)) + " to " +
                                    std::string(dayPair(lastDay).name(traditional ? language::zh_hant : language::zh_hans)));
                } else {
                    if (day->day > m.length)
                        return fail("that month has " + std::to_string(m.length) + " days, not " + std::to_string(day->day));
                    found = m.first + day->day - 1;
                }
                // A month an era began or ended in: its days outside the era
                // are another era's.
                if (found < r->firstDay || found > r->lastDay) continue;
                era_reading out{dayOf(found), dateIn(*r, found, traditional), {}};
                if (out.date.beyond_reign)
                    out.note = asWritten + " " + std::to_string(*year) + ": the sources used the era beyond its reign";
                return {out, {}};
            }
            d = m.first + m.length;
        }
    }
    if (!monthFound) return fail("that year of " + asWritten + " has no such month");
    return fail("that day of the month falls outside " + asWritten);
}

}  // namespace tavrel
