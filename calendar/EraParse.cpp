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

struct Word {
    std::string_view text;
    std::vector<const EraWord*> entries;
};

std::string_view wordText(const EraWord& w) { return {w.text, w.length}; }

// The words the text begins with, longest first, each with its entries:
// the sorted words that begin with the text's first character, narrowed a
// character at a time.
std::vector<Word> wordsAt(std::string_view text) {
    std::vector<Word> out;
    const EraWord* lo = std::begin(kEraWords);
    const EraWord* hi = std::end(kEraWords);
    for (size_t end = 0; end < text.size() && lo != hi;) {
        end = std::min(text.size(), end + charLength(static_cast<unsigned char>(text[end])));
        const std::string_view prefix = text.substr(0, end);
        lo = std::lower_bound(lo, hi, prefix, [](const EraWord& w, std::string_view p) { return wordText(w) < p; });
        hi = std::upper_bound(lo, hi, prefix, [](std::string_view p, const EraWord& w) { return p < wordText(w).substr(0, p.size()); });
        // The words equal to the prefix come first in its range.
        Word w{prefix, {}};
        for (const EraWord* it = lo; it != hi && wordText(*it) == prefix; ++it) w.entries.push_back(it);
        if (!w.entries.empty()) out.push_back(std::move(w));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// The records of each emperor's reign years (the eras without a name).
const std::vector<std::vector<std::uint16_t>>& reignRecords() {
    static const std::vector<std::vector<std::uint16_t>> byEmperor = [] {
        std::vector<std::vector<std::uint16_t>> out(std::size(kEraEmperors));
        for (std::uint16_t i = 0; i < std::size(kEraRecords); ++i)
            if (kEraRecords[i].hant[0] == '\0') out[kEraRecords[i].emperor].push_back(i);
        return out;
    }();
    return byEmperor;
}

// The records the last name may mean, narrowed by the names before it: an
// era, or an emperor's reign years.
std::vector<const EraRecord*> candidatesOf(const std::vector<Word>& words) {
    std::vector<const EraRecord*> out;
    const Word& last = words.back();
    const bool named = std::any_of(last.entries.begin(), last.entries.end(), [](const EraWord* e) { return e->kind == 2; });
    auto fits = [&](const EraRecord& r) {
        for (size_t k = 0; k + 1 < words.size(); ++k) {
            bool any = false;
            for (const EraWord* e : words[k].entries)
                any = any || (e->kind == 0 && e->index == kEraEmperors[r.emperor].regime) || (e->kind == 1 && e->index == r.emperor);
            if (!any) return false;
        }
        return true;
    };
    for (const EraWord* e : last.entries) {
        if (named && e->kind == 2 && fits(kEraRecords[e->index])) out.push_back(&kEraRecords[e->index]);
        if (!named && e->kind == 1)
            for (std::uint16_t i : reignRecords()[e->index])
                if (fits(kEraRecords[i])) out.push_back(&kEraRecords[i]);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool yearFollows(std::string_view t);

// The names before the year, up to three (a regime, an emperor, an era),
// read so that they mean an era and a year follows: 唐兴元元年 is 唐 兴元,
// though 唐兴 is a name too.
bool readNames(std::string_view text, std::vector<Word>& words, std::vector<const EraRecord*>& candidates) {
    for (Word& w : wordsAt(text)) {
        words.push_back(w);
        const std::string_view rest = text.substr(w.text.size());
        if (yearFollows(rest)) {
            candidates = candidatesOf(words);
            if (!candidates.empty()) return true;
        }
        if (words.size() < 3 && readNames(rest, words, candidates)) return true;
        words.pop_back();
    }
    return false;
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
        if (current > 99999 || total > 99999) return std::nullopt;  // no year, month or day runs so long
    }
    if (!any) return std::nullopt;
    return total + (current < 0 ? 0 : current);
}

bool yearFollows(std::string_view t) { return numberAt(t, true) && t.starts_with("年"); }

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
        // A day by its 干支: a stem, then a branch of the same parity.
        static constexpr std::string_view stems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
        for (int st = 0; st < 10 && d.pair < 0; ++st) {
            if (text.substr(0, 3) != stems[st]) continue;
            for (int br = 0; br < 12; ++br)
                if (br % 2 == st % 2 && text.substr(3, 3) == kBranchWords[br]) {
                    d.pair = ((6 * st - 5 * br) % 60 + 60) % 60;  // the pair whose stem and branch these are
                    text.remove_prefix(6);
                    break;
                }
        }
        if (d.pair < 0) {
            const std::optional<int> n = numberAt(text, false);
            if (!n || *n < 1 || *n > 31) return std::nullopt;  // 31: Japan's Gregorian months since 1873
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

// Whether the writer wrote Traditional characters, to answer in them: by
// the names read, and by the words that differ (閏, 後, 臘, 國).
bool isTraditional(std::string_view text, const std::vector<Word>& words) {
    int votes = 0;
    auto vote = [&](std::string_view written, const char* hant, const char* hans) {
        if (std::string_view(hant) == std::string_view(hans)) return;
        if (written == hant) ++votes;
        if (written == hans) --votes;
    };
    for (const Word& w : words)
        for (const EraWord* e : w.entries) {
            if (e->kind == 0) vote(w.text, kEraRegimes[e->index].hant, kEraRegimes[e->index].hans);
            if (e->kind == 1) vote(w.text, kEraEmperors[e->index].hant, kEraEmperors[e->index].hans);
            if (e->kind == 2) vote(w.text, kEraRecords[e->index].hant, kEraRecords[e->index].hans);
        }
    for (std::string_view c : {"閏", "後", "臘", "國"}) votes += text.find(c) != std::string_view::npos;
    for (std::string_view c : {"闰", "后", "腊", "国"}) votes -= text.find(c) != std::string_view::npos;
    return votes > 0;
}

parsed<era_reading> readRepublic(std::string_view rest, std::string_view whole) {
    const std::optional<int> year = numberAt(rest, true);
    if (!year || !consume(rest, "年")) return fail("not an era date: the year of 民国 is missing");
    if (*year == 0) return fail("民国 has no year 0: its years count from 民国元年, 1912");
    std::string_view monthText = rest;
    const std::optional<int> month = numberAt(monthText, false);
    if (!month || !consume(monthText, "月")) return fail("not an era date: the month is missing");
    const std::optional<int> day = numberAt(monthText, false);
    consume(monthText, "日");
    if (!day || !monthText.empty()) return fail("not an era date: the day is missing or followed by more");
    const result<sys_days> d = to_days(civil_date{kRepublicFirstYear + *year - 1, *month, *day});
    if (!d && d.error() == errc::out_of_range) return fail("民国" + std::to_string(*year) + "年 is outside the years -32768 to 32767");
    if (!d) return fail("民国" + std::to_string(*year) + "年" + std::to_string(*month) + "月 has no day " + std::to_string(*day));
    era_reading out{*d, republicDate(*to_civil(*d), isTraditional(whole, {})), {}};
    return {out, {}};
}

// Japan's modern eras by the letters forms write them with: R8.12.17,
// H31/4/30.
struct Initial {
    char letter;
    std::string_view era;
};
constexpr Initial kInitials[] = {{'M', "明治"}, {'T', "大正"}, {'S', "昭和"}, {'H', "平成"}, {'R', "令和"}};

std::optional<std::string_view> initialEra(char c) {
    for (const Initial& i : kInitials)
        if (c == i.letter || c == i.letter + ('a' - 'A')) return i.era;
    return std::nullopt;
}

// The compatibility forms Japanese text writes era dates with, as NFKC
// folds them: the era ligatures (㋿ ㍻ ㍼ ㍽ ㍾), full-width figures and
// letters, and the full stop, slash and hyphen between figures (令和８年,
// Ｒ８．１２．１７). Other full-width forms stay: names hold （ and ）.
std::string folded(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kLigatures[] = {
        {"\u32FF", "令和"}, {"\u337B", "平成"}, {"\u337C", "昭和"}, {"\u337D", "大正"}, {"\u337E", "明治"}};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        bool done = false;
        for (const auto& [from, to] : kLigatures)
            if (rest.starts_with(from)) out += to, i += from.size(), done = true;
        if (done) continue;
        // U+FF01…U+FF5E, EF BC 81 … EF BD 9E, are ASCII 0x21…0x7E; U+3000 a space.
        const auto b = [&](size_t k) { return static_cast<unsigned char>(rest[k]); };
        if (rest.size() >= 3 && b(0) == 0xEF && (b(1) == 0xBC || b(1) == 0xBD) && b(2) >= 0x80 && b(2) <= 0xBF) {
            const int code = 0xFF00 + (b(1) - 0xBC) * 64 + (b(2) - 0x80);
            const char ascii = char(code - 0xFF01 + 0x21);
            if ((ascii >= '0' && ascii <= '9') || (ascii >= 'A' && ascii <= 'Z') || (ascii >= 'a' && ascii <= 'z') || ascii == '.' ||
                ascii == '/' || ascii == '-') {
                out += ascii;
                i += 3;
                continue;
            }
        }
        if (rest.starts_with("\u3000")) {
            out += ' ';
            i += 3;
            continue;
        }
        out += text[i++];
    }
    return out;
}

// Whether a text holds a form folded() changes: a ligature's, a full-width
// form's or the ideographic space's lead bytes.
bool holdsCompatibilityForm(std::string_view text) {
    for (std::string_view lead : {"\xEF\xBC", "\xEF\xBD", "\xE3\x8B\xBF", "\xE3\x8D", "\u3000"})
        if (text.find(lead) != std::string_view::npos) return true;
    return false;
}

// R8.12.17, R08.12.17, R8/12/17, H31-4-30: an initial, then year, month
// and day in figures with one separator between them; read as 令和8年12月17日.
std::optional<std::string> spelledInitial(std::string_view text) {
    if (text.size() < 6 || !initialEra(text[0])) return std::nullopt;
    std::string out(*initialEra(text[0]));
    std::string_view rest = text.substr(1);
    char separator = 0;
    for (const char* unit : {"年", "月", "日"}) {
        size_t n = 0;
        while (n < rest.size() && n < 4 && rest[n] >= '0' && rest[n] <= '9') ++n;
        if (n == 0) return std::nullopt;
        out += rest.substr(0, n);
        out += unit;
        rest.remove_prefix(n);
        if (std::string_view(unit) == "日") break;
        if (rest.empty() || (rest[0] != '.' && rest[0] != '/' && rest[0] != '-') || (separator && rest[0] != separator)) return std::nullopt;
        separator = rest[0];
        rest.remove_prefix(1);
    }
    if (!rest.empty()) return std::nullopt;
    return out;
}

parsed<era_reading> readEra(std::string_view text, calendar prefer, bool* ambiguous = nullptr);

}  // namespace

bool looks_like_era(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (text.empty() || (text.front() >= '0' && text.front() <= '9') || text.front() == '-' || text.front() == '+') return false;
    if (static_cast<unsigned char>(text.front()) < 0x80) return initialEra(text.front()) && spelledInitial(text).has_value();
    if (text.size() <= kLongestInput && holdsCompatibilityForm(text)) {
        // Once: a form that does not fold (a broken sequence) stays as it is.
        const std::string plain = folded(text);
        if (plain != text) return looks_like_era(plain);
    }
    return !wordsAt(text).empty() || text.starts_with("民国") || text.starts_with("民國") || text.starts_with("中华民国") ||
           text.starts_with("中華民國");
}

parsed<era_reading> from_era(std::string_view text, calendar prefer) {
    if (text.size() > kLongestInput) return fail("too long to be an era date");
    // Most texts have no compatibility form: fold only those that do.
    std::string plain;
    std::string_view t = text;
    if (holdsCompatibilityForm(t)) {
        plain = folded(text);
        t = plain;
    }
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
    if (!t.empty() && initialEra(t.front())) {
        const std::optional<std::string> spelled = spelledInitial(t);
        if (!spelled) return fail("not an era date: an initial (M, T, S, H or R) is followed by year.month.day");
        return readEra(*spelled, calendar::japanese);
    }
    // A name both used whose preferred era has no such date may be the
    // other's: 天平元年八月 is Japan's (729), though 东魏's 天平 came first. A
    // name several of the preferred side's eras share stays a question.
    bool ambiguous = false;
    parsed<era_reading> r = readEra(t, prefer, &ambiguous);
    if (!r && !ambiguous) {
        parsed<era_reading> other = readEra(t, prefer == calendar::japanese ? calendar::chinese : calendar::japanese);
        if (other) return other;
    }
    return r;
}

namespace {

parsed<era_reading> readEra(std::string_view text, calendar prefer, bool* ambiguous) {
    const std::string_view whole = text;
    std::string_view rest = text;
    if (consume(rest, "中华民国") || consume(rest, "中華民國") || consume(rest, "民国") || consume(rest, "民國"))
        return readRepublic(rest, whole);

    // The names before the year.
    std::vector<Word> words;
    std::vector<const EraRecord*> candidates;
    if (!readNames(rest, words, candidates)) {
        const std::vector<Word> first = wordsAt(rest);
        if (first.empty()) return fail("not an era date: no era, emperor or dynasty of that name is known");
        size_t known = first.front().text.size();
        // As far as names go, for the message.
        for (std::string_view more = rest.substr(known); !more.empty() && !yearFollows(more);) {
            const std::vector<Word> next = wordsAt(more);
            if (next.empty()) break;
            known += next.front().text.size();
            more.remove_prefix(next.front().text.size());
        }
        const std::string_view after = rest.substr(known);
        if (!yearFollows(after)) return fail("not an era date: the year after " + std::string(rest.substr(0, known)) + " is missing");
        return fail("'" + std::string(rest.substr(0, known)) + "' is not an era this calendar knows");
    }
    {
        // Japan's eras where Japan's calendar is asked for, China's and
        // Korea's otherwise; an era only the other side has still reads.
        const bool japan = prefer == calendar::japanese;
        std::vector<const EraRecord*> preferred;
        for (const EraRecord* r : candidates)
            if ((countryOf(*r) == Country::japan) == japan) preferred.push_back(r);
        if (!preferred.empty()) candidates = std::move(preferred);
    }
    for (const Word& w : words) rest.remove_prefix(w.text.size());
    const bool traditional = isTraditional(whole, words);
    const Word& last = words.back();
    const bool named = std::any_of(last.entries.begin(), last.entries.end(), [](const EraWord* e) { return e->kind == 2; });
    const std::string asWritten(whole.substr(0, size_t(rest.data() - whole.data())));

    const std::optional<int> year = numberAt(rest, true);
    if (!year || !consume(rest, "年")) return fail("not an era date: the year after " + asWritten + " is missing");
    // Years of an era count from 元年: there is no year 0 to reckon back from.
    if (*year == 0) return fail(asWritten + " has no year 0: an era's years count from 元年, its first");
    const std::optional<MonthWanted> month = monthAtText(rest);
    if (!month) return fail("not an era date: the month is missing or not a month");
    const std::optional<DayWanted> day = dayAtText(rest);
    if (!day) return fail("not an era date: the day is missing or not a day");
    if (!rest.empty()) return fail("not an era date: '" + std::string(rest.substr(0, 24)) + "' follows the day");

    // The eras meant: those whose years reach the year, by regime and name.
    std::vector<std::vector<const EraRecord*>> groups;
    // One era: the same regime, name and emperor, or an era carried on
    // unbroken into the next reign (康熙六十一年 under 世宗).
    auto sameEra = [](const std::vector<const EraRecord*>& group, const EraRecord* b) {
        for (const EraRecord* a : group) {
            if (kEraEmperors[a->emperor].regime != kEraEmperors[b->emperor].regime || std::string_view(a->hant) != b->hant) continue;
            // The same emperor, or runs that meet or overlap (DDBC lists 和銅8年
            // under both 元明 and 元正 on the day the reign passed).
            if (a->emperor == b->emperor || (a->firstDay <= b->lastDay + 1 && b->firstDay <= a->lastDay + 1)) return true;
        }
        return false;
    };
    for (const EraRecord* r : candidates) {
        auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return sameEra(group, r); });
        if (g == groups.end()) groups.push_back({r});
        else g->push_back(r);
    }
    std::vector<std::vector<const EraRecord*>> reaching;
    for (const auto& group : groups) {
        bool reaches = false;
        for (const EraRecord* r : group) {
            std::int32_t a, b;
            reaches = reaches || yearSpan(*r, *year, a, b);
        }
        if (reaches) reaching.push_back(group);
    }
    // A Japanese era's year or day after its end, as forms still meet
    // them (平成32年, 平成31年5月1日): the Gregorian date they mean, with a note.
    if (!month->second && !month->la && !month->branch && !day->last && day->pair < 0)
        for (const auto& group : groups) {
            const EraRecord& r = *std::max_element(group.begin(), group.end(), [](const EraRecord* a, const EraRecord* b) {
                return a->lastDay < b->lastDay;
            })[0];
            if (countryOf(r) != Country::japan || r.lastDay < japanese::kGregorianFirstDay) continue;
            const result<sys_days> d = to_days(civil_date{r.baseYear + *year - 1, month->number, day->day});
            if (!d || dayCount(*d) <= r.lastDay) continue;
            era_reading out{*d, {}, {}};
            std::vector<era_date> now;
            era_dates(*d, traditional ? language::zh_hant : language::zh_hans, calendar::japanese, now);
            if (!now.empty()) out.date = now.front();
            out.note = asWritten + " ended on " + to_string(*to_civil(dayOf(r.lastDay))) + "; " + asWritten + std::to_string(*year) +
                       "年" + std::to_string(month->number) + "月" + std::to_string(day->day) + "日 is read as " +
                       to_string(*to_civil(*d)) + (out.date.text.empty() ? "" : ", " + out.date.text);
            return {out, {}};
        }
    if (reaching.empty()) {
        int longest = 0;
        for (const auto& group : groups)
            for (const EraRecord* r : group) longest = std::max(longest, yearAt(*r, r->lastDay));
        return fail(asWritten + " has no year " + std::to_string(*year) + ": the era ended in its year " + std::to_string(longest));
    }
    // A name that is one era's own and another's other name means the first.
    if (reaching.size() > 1 && named) {
        std::vector<std::vector<const EraRecord*>> own;
        for (const auto& group : reaching)
            if (last.text == group.front()->hant || last.text == group.front()->hans) own.push_back(group);
        if (!own.empty()) reaching = own;
    }
    auto resolve = [&](const std::vector<const EraRecord*>& group) -> parsed<era_reading> {
        // The months of that year, in the regime's months. A year of more than
        // twelve months (太初元年 began with 十月 and ran to 十二月 of the next)
        // may hold a month twice: the first that has the day is read, with a note.
        const language script = traditional ? language::zh_hant : language::zh_hans;
        bool monthFound = false;
        std::string why;
        for (const EraRecord* r : group) {
            std::int32_t first, end;
            if (!yearSpan(*r, *year, first, end)) continue;
            std::vector<Month> found;
            for (std::int32_t d = first; d < end;) {
                const Month m = monthAt(*r, d);
                if (matches(*month, m)) found.push_back(m);
                d = m.first + m.length;
            }
            // 武周 wrote 正月 for the 子 month and 一月 for the 寅 month (689–700):
            // in a year that has its 一月, 一月 is that month alone.
            if (month->yi && std::any_of(found.begin(), found.end(), [](const Month& m) { return m.kind == MonthKind::yi; }))
                found.erase(std::remove_if(found.begin(), found.end(), [](const Month& m) { return m.kind != MonthKind::yi; }),
                            found.end());
            monthFound = monthFound || !found.empty();
            for (const Month& m : found) {
                const std::int32_t lastDay = m.first + m.length - 1;
                std::int32_t at = m.first;
                if (day->last) {
                    at = lastDay;
                } else if (day->pair >= 0) {
                    // Day counts before 1970 are negative: no sentinel.
                    bool inMonth = false;
                    for (std::int32_t k = m.first; k <= lastDay; ++k)
                        if (dayPair(k).index() == day->pair) at = k, inMonth = true;
                    if (!inMonth) {
                        if (why.empty())
                            why = "no " + std::string(stem_branch(day->pair).name(script)) + " day in that month: it runs from " +
                                  std::string(dayPair(m.first).name(script)) + " to " + std::string(dayPair(lastDay).name(script));
                        continue;
                    }
                } else if (day->day > m.length) {
                    if (why.empty()) why = "that month has " + std::to_string(m.length) + " days, not " + std::to_string(day->day);
                    continue;
                } else {
                    at = m.first + day->day - 1;
                }
                // Japan's last old month: 明治5年12月 ended on its second day,
                // when Japan took the Gregorian calendar.
                if (at >= end) {
                    if (why.empty())
                        why = "there was no such day: " + asWritten + std::to_string(*year) + "年" + std::to_string(month->number) +
                              "月 ended on its day " + std::to_string(end - m.first) + ", " + to_string(*to_civil(dayOf(end - 1))) +
                              ", and the next day Japan took the Gregorian calendar";
                    continue;
                }
                // A month an era began or ended in: its days outside the era are
                // another era's.
                if (at < r->firstDay || at > r->lastDay) {
                    if (why.empty()) why = "that day of the month falls outside " + asWritten;
                    continue;
                }
                era_reading out{dayOf(at), dateIn(*r, at, traditional ? language::zh_hant : language::zh_hans), {}};
                if (out.date.beyond_reign)
                    out.note = asWritten + " " + std::to_string(*year) + ": the sources used the era beyond its reign";
                if (found.size() > 1)
                    out.note = "that year of " + asWritten + " has the month twice; the first with that day is read, " +
                               to_string(*to_civil(dayOf(found.back().first))) + " begins the last";
                return {out, {}};
            }
        }
        if (!monthFound) {
            // Where the era began or ended within the year, say so.
            std::string span;
            for (const EraRecord* r : group) {
                std::int32_t first, end;
                if (!yearSpan(*r, *year, first, end)) continue;
                span = " (it runs from " + to_string(*to_civil(dayOf(first))) + " to " + to_string(*to_civil(dayOf(end - 1))) + ")";
            }
            return fail("that year of " + asWritten + " has no such month" + span);
        }
        return fail(why);
    };

    // The eras that have that day; an era's name several eras share must be
    // told apart by the names before it.
    std::vector<parsed<era_reading>> answers;
    std::vector<std::vector<const EraRecord*>> answered;
    for (const auto& group : reaching) {
        parsed<era_reading> r = resolve(group);
        if (r) answers.push_back(std::move(r)), answered.push_back(group);
    }
    // Eras that name the same day (one era DDBC lists under both of Japan's
    // lines, 元徳 in 1331) are no choice to make.
    if (std::all_of(answers.begin(), answers.end(), [&](const auto& a) { return a.value->day == answers.front().value->day; }) &&
        !answers.empty())
        return std::move(answers.front());
    if (answers.empty()) return resolve(reaching.front());
    reaching = answered;
    {
        if (ambiguous) *ambiguous = true;
        std::string list;
        for (const auto& group : reaching) list += (list.empty() ? "" : "; ") + describe(group, traditional);
        return fail("'" + asWritten + "' names " + std::to_string(reaching.size()) + " eras: " + list +
                    "; write the dynasty or the emperor before the era's name");
    }
}

}  // namespace

}  // namespace tavrel
