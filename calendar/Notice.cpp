// The State Council's notice of a year's days off, read into its
// arrangement. The text is first made plain (Simplified characters,
// half-width punctuation and digits, no blanks or line ends, each character
// remembering its line), then cut into holiday lines ("二、春节：…"), each
// line into sentences (。 or ;) and each sentence into clauses (, outside
// brackets). A clause is known by its words: 放假 gives the days off, 上班
// the make-up workdays, 补休 a day off made up, 共N天 the count; clauses that
// only explain (其中…为法定节假日, 照常公休, 调至) are read for their notes
// alone. A sentence with no date and none of these words is prose: the
// holiday line ends before it.
#include "tavrel/notice.h"

#include <algorithm>
#include <functional>

#include "Reckoning.h"
#include "Regulation.h"
#include "Utf8.h"
#include "tables/NoticeWords.h"
#include "tavrel/lunar.h"
#include "tavrel/parse.h"

namespace tavrel {
namespace {

using std::chrono::days;
using detail::dayCount;

// --- plain text ---

std::string utf8(std::u32string_view s) {
    std::string out;
    for (const char32_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A character as the reader compares it; 0 for one that is dropped.
char32_t plain(char32_t c) {
    if (c >= U'０' && c <= U'９') return c - U'０' + U'0';
    switch (c) {
    case U'，': case U'﹐': return U',';
    case U'：': case U'﹕': return U':';
    case U'（': case U'﹙': return U'(';
    case U'）': case U'﹚': return U')';
    case U'；': case U'﹔': return U';';
    case U'.': case U'．': case U'｡': return U'。';
    case U'[': case U'［': case U'【': return U'〔';
    case U']': case U'］': case U'】': return U'〕';
    // A span's dash, as older notices and retyped copies write 至.
    case U'—': case U'–': case U'－': case U'-': case U'~': case U'～': case U'〜': case U'到': return U'至';
    case U'禮': return U'礼';
    case U' ': case U'\t': case U'\r': case U'\u3000': case U'\u00A0': case U'\u200B': case U'\uFEFF': return 0;
    default: break;
    }
    namespace words = detail::notice_words;
    const auto* end = std::end(words::kNoticeFolds);
    const auto* f = std::lower_bound(std::begin(words::kNoticeFolds), end, c,
                                     [](const words::NoticeFold& x, char32_t v) { return x.traditional < v; });
    return f != end && f->traditional == c ? f->simplified : c;
}

// The plain text: its characters, the line of each, and where a line or a
// paragraph (after a blank line) begins.
struct Plain {
    std::u32string s;
    std::vector<int> line;
    std::vector<std::uint8_t> lineStart, paragraphStart;  // 0 or 1

    int lineAt(size_t i) const { return line.empty() ? 1 : line[std::min(i, line.size() - 1)]; }
};

Plain plainText(std::string_view text) {
    Plain p;
    int line = 1;
    bool startOfLine = true, blankLine = false;
    for (size_t i = 0; i < text.size();) {
        char32_t c = yidate::nextCodePoint(text, i);
        if (c == U'\n') {
            if (startOfLine) blankLine = true;
            startOfLine = true;
            ++line;
            continue;
        }
        c = plain(c);
        if (c == 0) continue;
        p.s += c;
        p.line.push_back(line);
        p.lineStart.push_back(startOfLine);
        p.paragraphStart.push_back(blankLine);
        startOfLine = blankLine = false;
    }
    return p;
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Digits at `i`, at most `most` of them, as a number; the position after.
std::optional<int> digitsAt(const std::u32string& s, size_t& i, int most) {
    size_t j = i;
    int v = 0;
    while (j < s.size() && isDigit(s[j]) && int(j - i) < most) v = v * 10 + int(s[j++] - U'0');
    if (j == i || (j < s.size() && isDigit(s[j]))) return std::nullopt;
    i = j;
    return v;
}

bool at(const std::u32string& s, size_t i, std::u32string_view word) {
    return s.compare(i, word.size(), word) == 0;
}

std::string iso(sys_days d) { return to_string(*to_civil(d)); }

constexpr std::string_view kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
unsigned weekdayOf(sys_days d) { return std::chrono::weekday(d).c_encoding(); }
bool isWeekend(sys_days d) { return weekdayOf(d) == 0 || weekdayOf(d) == 6; }

// --- holidays by name ---

struct HolidayName {
    std::u32string_view name;
    holiday which;
};
// Longest first, so that 清明节 is not read as 清明 and a stray 节.
constexpr HolidayName kHolidayNames[] = {
    {U"五一劳动节", holiday::labour_day}, {U"清明节", holiday::qingming},   {U"劳动节", holiday::labour_day},
    {U"端午节", holiday::dragon_boat},    {U"中秋节", holiday::mid_autumn}, {U"国庆节", holiday::national_day},
    {U"元旦", holiday::new_year},         {U"春节", holiday::spring_festival}, {U"清明", holiday::qingming},
    {U"端午", holiday::dragon_boat},      {U"中秋", holiday::mid_autumn},   {U"国庆", holiday::national_day},
};

std::optional<holiday> holidayAt(const std::u32string& s, size_t& i) {
    for (const HolidayName& h : kHolidayNames)
        if (at(s, i, h.name)) {
            i += h.name.size();
            return h.which;
        }
    return std::nullopt;
}

// --- dates and their notes ---

struct NoticeDate {
    sys_days day;
    int line;
    std::u32string note;  // what the brackets after it say, without them
    std::string written;  // as the notice wrote it, for messages
};

// Where a date without a year belongs: the notice's year, but a December
// day of 元旦 is in the year before it (12月31日至1月2日).
struct DateContext {
    int year;
    bool newYearLine;
    std::optional<int> lastYear, lastMonth;  // of the date before, for "至3日" and "、31日"
};

struct DateReading {
    std::optional<NoticeDate> date;
    std::string error;  // when the text at `i` looks like a date but is none
};

// A date at `i` ("2027年2月5日", "2月5日", "5日"), with the position after it.
DateReading dateAt(const Plain& p, size_t& i, DateContext& context) {
    const std::u32string& s = p.s;
    size_t j = i;
    std::optional<int> year, month, day;
    size_t k = j;
    if (const std::optional<int> y = digitsAt(s, k, 4); y && k - j == 4 && k < s.size() && s[k] == U'年') {
        year = y;
        j = k + 1;
    }
    k = j;
    if (const std::optional<int> m = digitsAt(s, k, 2); m && k < s.size() && s[k] == U'月') {
        month = m;
        j = k + 1;
    }
    k = j;
    day = digitsAt(s, k, 2);
    if (!day || k >= s.size() || s[k] != U'日') return {};
    j = k + 1;
    const std::string written = utf8(std::u32string_view(s).substr(i, j - i));
    if (!month) {
        if (year || !context.lastMonth) return {std::nullopt, written + ": which month?"};
        month = context.lastMonth;
        year = context.lastYear;
    }
    if (!year) year = context.newYearLine && *month == 12 ? context.year - 1 : context.year;
    const std::chrono::year_month_day ymd{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                          std::chrono::day(unsigned(*day))};
    if (!ymd.ok()) return {std::nullopt, written + ": no such day"};
    context.lastYear = year;
    context.lastMonth = month;
    NoticeDate out{sys_days(ymd), p.lineAt(i), {}, written};
    if (j < s.size() && s[j] == U'(') {
        const size_t close = s.find(U')', j);
        if (close != std::u32string::npos) {
            out.note = s.substr(j + 1, close - j - 1);
            j = close + 1;
        }
    }
    i = j;
    return {out, {}};
}

// 一 … 日 (天) as a weekday, Sunday 0.
std::optional<unsigned> weekdayNamed(char32_t c) {
    constexpr std::u32string_view kNames = U"日一二三四五六";
    if (c == U'天') return 0u;
    const size_t i = kNames.find(c);
    return i == std::u32string_view::npos ? std::nullopt : std::optional<unsigned>(unsigned(i));
}

// A lunar day's number as written: 初一 … 初十, 十一 … 十九, 二十, 廿一 … 廿九, 二十一 …, 三十.
std::optional<int> lunarDayNumber(std::u32string_view t) {
    constexpr std::u32string_view kDigits = U"〇一二三四五六七八九";
    auto digit = [&](char32_t c) -> int {
        const size_t i = kDigits.find(c);
        return i == std::u32string_view::npos || i == 0 ? -1 : int(i);
    };
    if (t.size() == 2 && t[0] == U'初') return t[1] == U'十' ? 10 : digit(t[1]);
    if (t == U"十") return 10;
    if (t == U"二十") return 20;
    if (t == U"三十") return 30;
    if (t.size() == 2 && t[0] == U'十' && digit(t[1]) > 0) return 10 + digit(t[1]);
    if (t.size() == 2 && t[0] == U'廿' && digit(t[1]) > 0) return 20 + digit(t[1]);
    if (t.size() == 3 && t[1] == U'十' && (t[0] == U'二' || t[0] == U'三') && digit(t[2]) > 0)
        return (t[0] == U'二' ? 20 : 30) + digit(t[2]);
    return std::nullopt;
}

// A lunar month's number as written before 月: 正, 一 … 十二, 冬, 腊.
std::optional<int> lunarMonthNumber(std::u32string_view t) {
    constexpr std::u32string_view kDigits = U"〇一二三四五六七八九";
    if (t == U"正") return 1;
    if (t == U"冬") return 11;
    if (t == U"腊") return 12;
    if (t == U"十") return 10;
    if (t == U"十一") return 11;
    if (t == U"十二") return 12;
    if (t.size() == 1 && kDigits.find(t[0]) != std::u32string_view::npos && t[0] != U'〇') return int(kDigits.find(t[0]));
    return std::nullopt;
}

// 正月 … 冬月, 腊月, as notices write lunar months.
std::string lunarText(const lunar_date& d) {
    static constexpr std::string_view kMonths[] = {"正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};
    return (d.leap ? "闰" : "") + std::string(kMonths[d.month - 1]) + "月" + std::string(d.day_name());
}

// The notes in brackets after a date: its weekday (周五, 星期五) and its
// lunar date (农历腊月二十八, 除夕), each checked; anything else (春节, a
// span's lunar days) is left alone.
std::optional<std::string> checkNote(const NoticeDate& d) {
    if (d.note.empty()) return std::nullopt;
    std::u32string_view rest = d.note;
    while (!rest.empty()) {
        const size_t cut = rest.find_first_of(U"、,");
        const std::u32string_view part = rest.substr(0, cut);
        rest = cut == std::u32string_view::npos ? std::u32string_view() : rest.substr(cut + 1);
        for (const std::u32string_view prefix : {U"星期", U"礼拜", U"周"}) {
            if (!part.starts_with(prefix) || part.size() != prefix.size() + 1) continue;
            const std::optional<unsigned> wd = weekdayNamed(part.back());
            if (wd && *wd != weekdayOf(d.day))
                return iso(d.day) + " is a " + std::string(kWeekdays[weekdayOf(d.day)]) + ", not " + utf8(part);
        }
        std::u32string_view lunar = part;
        const bool saidLunar = lunar.starts_with(U"农历");
        if (saidLunar) lunar.remove_prefix(2);
        if (lunar.find(U'至') != std::u32string_view::npos) continue;  // the lunar days of a span
        const result<lunar_date> actual = to_lunar(d.day);
        if (!actual) continue;
        if (lunar == U"除夕") {
            const result<lunar_date> next = to_lunar(d.day + days(1));
            if (next && !(next->month == 1 && next->day == 1 && !next->leap))
                return iso(d.day) + " is " + lunarText(*actual) + ", not 除夕";
            continue;
        }
        const bool leap = lunar.starts_with(U"闰");
        if (leap) lunar.remove_prefix(1);
        const size_t moon = lunar.find(U'月');
        if (moon == std::u32string_view::npos) continue;
        const std::optional<int> month = lunarMonthNumber(lunar.substr(0, moon));
        const std::optional<int> day = lunarDayNumber(lunar.substr(moon + 1));
        if (!month || !day) {
            if (saidLunar) return "cannot read the lunar date " + utf8(part);
            continue;
        }
        if (actual->month != *month || actual->day != *day || actual->leap != leap)
            return iso(d.day) + " is " + lunarText(*actual) + " in the lunar calendar, not " + utf8(part);
    }
    return std::nullopt;
}

// --- a holiday line ---

struct Clause {
    std::vector<NoticeDate> dates;
    bool span = false;  // 至 between its first two dates
    std::u32string words;  // the clause without its dates
    int line = 1;
};

enum class ClauseKind { off, work, makeUpOff, count, joinWeekend, noSwap, resume, explains, empty, unknown };

bool has(const std::u32string& w, std::u32string_view word) { return w.find(word) != std::u32string::npos; }

// 共N天 or 放假N天: N.
std::optional<int> countIn(const std::u32string& w) {
    for (const std::u32string_view before : {U"共", U"放假"}) {
        size_t i = w.find(before);
        if (i == std::u32string::npos) continue;
        i += before.size();
        size_t j = i;
        const std::optional<int> n = digitsAt(w, j, 3);
        if (n && j < w.size() && w[j] == U'天') return n;
    }
    return std::nullopt;
}

ClauseKind kindOf(const Clause& c) {
    const std::u32string& w = c.words;
    if (has(w, U"正常上班")) return ClauseKind::resume;
    if (has(w, U"调至") || has(w, U"法定") || has(w, U"照常") || has(w, U"公休日")) return ClauseKind::explains;
    if (has(w, U"上班")) return ClauseKind::work;
    if (has(w, U"补休")) return ClauseKind::makeUpOff;
    if (has(w, U"放假")) return ClauseKind::off;
    if (has(w, U"与周末连休")) return ClauseKind::joinWeekend;
    if (has(w, U"不调休")) return ClauseKind::noSwap;
    if (countIn(w)) return ClauseKind::count;
    if (w.empty()) return c.dates.empty() ? ClauseKind::empty : ClauseKind::unknown;
    if (w == U"其中" || w == U"调休") return ClauseKind::explains;
    return ClauseKind::unknown;
}

struct Line {
    std::vector<holiday> names;  // the holidays it is of, as written
    size_t begin = 0, end = 0;   // its text after the colon
    int line = 1;
};

struct Failure {
    int line;
    std::string reason;
};

// What one holiday line says.
struct LineReading {
    std::vector<sys_days> off;   // every day off, by date
    std::vector<sys_days> work;  // make-up workdays
};

// 中秋、国庆: holidays as a notice lists them.
std::string namesOf(const std::vector<holiday>& holidays) {
    std::string out;
    for (const holiday h : holidays) out += (out.empty() ? "" : "、") + std::string(name(h));
    return out;
}

// The statutory days of a holiday under the regulation in force in `year`.
std::vector<sys_days> statutoryDays(int year, holiday h) {
    std::vector<sys_days> out;
    for (const detail::StatutoryDay& s : detail::statutoryDaysOf(year, h)) out.push_back(s.day);
    return out;
}

std::optional<Failure> readLine(const Plain& p, const Line& l, int year, LineReading& out) {
    const std::u32string& s = p.s;
    const std::string what = namesOf(l.names);
    auto fail = [&](int line, std::string reason) { return std::optional<Failure>(Failure{line, what + ": " + std::move(reason)}); };

    // Sentences, then clauses.
    DateContext context{year, l.names.size() == 1 && l.names[0] == holiday::new_year, {}, {}};
    std::vector<std::vector<Clause>> sentences(1);
    Clause clause;
    clause.line = p.lineAt(l.begin);
    auto endClause = [&] {
        sentences.back().push_back(std::move(clause));
        clause = Clause{};
    };
    for (size_t i = l.begin; i < l.end;) {
        if (i > l.begin && p.paragraphStart[i] && s[i] != U'。') {
            endClause();
            sentences.emplace_back();
        }
        if (clause.words.empty() && clause.dates.empty()) clause.line = p.lineAt(i);
        const char32_t c = s[i];
        if (c == U'。' || c == U';') {
            endClause();
            sentences.emplace_back();
            ++i;
            continue;
        }
        if (c == U',') {
            endClause();
            ++i;
            continue;
        }
        if (isDigit(c)) {
            size_t j = i;
            DateReading d = dateAt(p, j, context);
            if (d.date) {
                if (const std::optional<std::string> bad = checkNote(*d.date)) return fail(d.date->line, *bad);
                if (clause.dates.size() == 1 && clause.words.find(U'至') != std::u32string::npos) clause.span = true;
                clause.dates.push_back(std::move(*d.date));
                i = j;
                continue;
            }
            if (!d.error.empty()) return fail(p.lineAt(i), d.error);
        }
        if (c == U'(') {  // a note not after a date: 两个公休日(…) or the like
            const size_t close = s.find(U')', i);
            if (close != std::u32string::npos && close < l.end) {
                i = close + 1;
                continue;
            }
        }
        clause.words += c;
        ++i;
    }
    endClause();

    std::vector<sys_days> spanDays, extraOff, work;
    std::optional<int> count;
    std::string spanText;
    int spanLine = l.line;
    bool joinWeekend = false, noSwap = false;
    for (auto& sentence : sentences) {
        const bool anyDate = std::any_of(sentence.begin(), sentence.end(), [](const Clause& c) { return !c.dates.empty(); });
        const bool anyKnown = std::any_of(sentence.begin(), sentence.end(), [](const Clause& c) {
            const ClauseKind k = kindOf(c);
            return k != ClauseKind::unknown && k != ClauseKind::empty;
        });
        // Prose after the holiday's own words, or the signature (国务院办公厅
        // and the date) straight after them.
        if (!anyDate && !anyKnown) break;
        if (sentence.front().words.starts_with(U"国务院")) break;
        std::vector<NoticeDate> pending;   // dates a later clause of the sentence tells of
        for (Clause& c : sentence) {
            if (!pending.empty()) {
                c.dates.insert(c.dates.begin(), pending.begin(), pending.end());
                pending.clear();
            }
            const ClauseKind kind = kindOf(c);
            if (const std::optional<int> n = countIn(c.words); n && kind != ClauseKind::work) count = n;
            switch (kind) {
            case ClauseKind::off:
                if (c.dates.empty()) return fail(c.line, "放假 with no date");
                if (!spanDays.empty()) return fail(c.line, "two spans of days off");
                if (c.span && c.dates.size() == 2) {
                    if (c.dates[1].day < c.dates[0].day)
                        return fail(c.line, c.dates[0].written + "至" + c.dates[1].written + " ends before it begins");
                    for (sys_days d = c.dates[0].day; d <= c.dates[1].day; d += days(1)) spanDays.push_back(d);
                    spanText = c.dates[0].written + "至" + c.dates[1].written;
                } else if (c.dates.size() == 1) {
                    spanDays.push_back(c.dates[0].day);
                    spanText = c.dates[0].written;
                } else {
                    return fail(c.line, "cannot tell the span of days off");
                }
                spanLine = c.line;
                break;
            case ClauseKind::makeUpOff:
                if (c.dates.empty()) return fail(c.line, "补休 with no date");
                for (const NoticeDate& d : c.dates) extraOff.push_back(d.day);
                break;
            case ClauseKind::work:
                for (const NoticeDate& d : c.dates) {
                    if (!isWeekend(d.day))
                        return fail(d.line, iso(d.day) + " is a " + std::string(kWeekdays[weekdayOf(d.day)]) +
                                                " and cannot be a make-up workday (上班 falls on a Saturday or Sunday)");
                    work.push_back(d.day);
                }
                break;
            case ClauseKind::joinWeekend: joinWeekend = true; break;
            case ClauseKind::noSwap: noSwap = true; break;
            case ClauseKind::count:
            case ClauseKind::explains:
            case ClauseKind::empty:
                break;
            case ClauseKind::resume:
                return fail(c.line, "正常上班 belongs to a notice that extends a holiday");
            case ClauseKind::unknown:
                if (!c.dates.empty() && c.words.empty()) {
                    pending = c.dates;  // "1月31日(周日)," then "2月14日(周日)上班"
                    break;
                }
                return fail(c.line, "cannot read “" + echo(utf8(c.words)) + "”");
            }
        }
        if (!pending.empty()) return fail(pending.front().line, "cannot tell whether " + iso(pending.front().day) + " is off or worked");
    }
    if (spanDays.empty()) return fail(l.line, "no days off");

    // Every day off, by date: the span, its 补休, and what lies between a
    // day off and its 补休, which must be a weekend.
    std::vector<sys_days> off = spanDays;
    off.insert(off.end(), extraOff.begin(), extraOff.end());
    std::sort(off.begin(), off.end());
    off.erase(std::unique(off.begin(), off.end()), off.end());
    auto isOff = [&](sys_days d) { return std::binary_search(off.begin(), off.end(), d); };
    for (sys_days d = off.front(); d <= off.back(); d += days(1))
        if (!isOff(d) && !isWeekend(d)) return fail(spanLine, iso(d) + ", a working day, lies between its days off");
    const sys_days first = off.front(), last = off.back();
    off.clear();
    for (sys_days d = first; d <= last; d += days(1)) off.push_back(d);
    if (count && int(spanDays.size()) != *count && extraOff.empty())
        return fail(spanLine, spanText + " is " + std::to_string(spanDays.size()) + " day" + (spanDays.size() == 1 ? "" : "s") +
                                  ", but the notice says 共" + std::to_string(*count) + "天");
    if (joinWeekend && !isWeekend(first - days(1)) && !isWeekend(last + days(1)))
        return fail(spanLine, "与周末连休, but " + spanText + " is not next to a weekend");
    if (noSwap && !work.empty()) return fail(l.line, "不调休, yet " + iso(work.front()) + " is worked");
    for (const sys_days w : work)
        if (isOff(w)) return fail(l.line, iso(w) + " is both off and worked");
    // Every statutory day of each holiday named is off.
    for (const holiday h : l.names)
        for (const sys_days d : statutoryDays(year, h))
            if (!isOff(d))
                return fail(spanLine, "the days off (" + spanText + ") leave out " + iso(d) + ", a statutory day of " +
                                          std::string(name(h)) + " under the regulation of " +
                                          std::to_string(detail::regulationInForce(d)));
    out.off = std::move(off);
    out.work = std::move(work);
    std::sort(out.work.begin(), out.work.end());
    return std::nullopt;
}

// --- the notice ---

// The holiday lines: "NAMES:" where NAMES is one or more holidays joined by
// 、, 和 or 与, at the start of the text, of a line, of a sentence or after
// its number (二、).
std::vector<Line> holidayLines(const Plain& p) {
    const std::u32string& s = p.s;
    std::vector<Line> lines;
    constexpr std::u32string_view kNumerals = U"一二三四五六七八九十";
    for (size_t i = 0; i < s.size(); ++i) {
        const bool boundary = i == 0 || p.lineStart[i] || s[i - 1] == U'。' || s[i - 1] == U';';
        if (!boundary) continue;
        size_t j = i;
        while (j < s.size() && kNumerals.find(s[j]) != std::u32string_view::npos) ++j;
        if (j > i) {
            if (j < s.size() && (s[j] == U'、' || s[j] == U',')) ++j;
            else continue;
        } else if (j < s.size() && s[j] == U'(') {  // (一)
            continue;
        }
        Line l;
        l.line = p.lineAt(i);
        while (true) {
            const std::optional<holiday> h = holidayAt(s, j);
            if (!h) break;
            l.names.push_back(*h);
            if (j < s.size() && (s[j] == U'、' || s[j] == U'和' || s[j] == U'与')) ++j;
            else break;
        }
        if (l.names.empty() || j >= s.size() || s[j] != U':') continue;
        l.begin = j + 1;
        if (!lines.empty()) lines.back().end = i;
        lines.push_back(l);
        i = j;
    }
    if (!lines.empty()) lines.back().end = s.size();
    return lines;
}

// "YYYY年" not followed by a month: the year a title or a sentence names.
std::optional<int> yearNamedAt(const std::u32string& s, size_t i) {
    size_t j = i;
    const std::optional<int> y = digitsAt(s, j, 4);
    if (!y || j - i != 4 || j >= s.size() || s[j] != U'年') return std::nullopt;
    if (j + 1 < s.size() && isDigit(s[j + 1])) return std::nullopt;  // a date: 2026年11月4日
    return y;
}

// The year the notice arranges: the first named before its holiday lines.
std::optional<int> noticeYear(const Plain& p, size_t before) {
    for (size_t i = 0; i < before; ++i)
        if ((i == 0 || !isDigit(p.s[i - 1])) && isDigit(p.s[i]))
            if (const std::optional<int> y = yearNamedAt(p.s, i)) return y;
    return std::nullopt;
}

// "国办发明电〔2026〕10号".
std::string noticeNumber(const std::u32string& s) {
    for (const std::u32string_view prefix : {U"国办发明电", U"国发明电", U"国办发", U"国发"}) {
        for (size_t i = s.find(prefix); i != std::u32string::npos; i = s.find(prefix, i + 1)) {
            size_t j = i + prefix.size();
            if (j >= s.size() || (s[j] != U'〔' && s[j] != U'(')) continue;
            ++j;
            size_t k = j;
            if (!digitsAt(s, k, 4) || k - j != 4 || k >= s.size() || (s[k] != U'〕' && s[k] != U')')) continue;
            const size_t yearEnd = k++;
            const size_t n = k;
            if (!digitsAt(s, k, 4) || k >= s.size() || s[k] != U'号') continue;
            return utf8(prefix) + "〔" + utf8(std::u32string_view(s).substr(j, yearEnd - j)) + "〕" +
                   utf8(std::u32string_view(s).substr(n, k - n)) + "号";
        }
    }
    return {};
}

// The title: from 国务院 to 通知, when one sentence holds both.
std::string noticeTitle(const Plain& p, size_t before) {
    const std::u32string& s = p.s;
    const size_t start = s.find(U"国务院");
    if (start == std::u32string::npos || start >= before) return {};
    const size_t end = s.find(U"通知", start);
    if (end == std::u32string::npos || end > before) return {};
    const std::u32string_view title = std::u32string_view(s).substr(start, end + 2 - start);
    if (title.find_first_of(U"。,:") != std::u32string_view::npos || title.size() > 60) return {};
    return utf8(title);
}

// The day it is signed: a whole date after 国务院办公厅 (or 国务院) at its end.
std::optional<sys_days> issuedOn(const Plain& p) {
    const std::u32string& s = p.s;
    for (const std::u32string_view office : {U"国务院办公厅", U"国务院"}) {
        const size_t i = s.rfind(office);
        if (i == std::u32string::npos) continue;
        size_t j = i + office.size();
        DateContext none{0, false, {}, {}};
        if (j < s.size() && isDigit(s[j])) {
            size_t k = j;
            if (!digitsAt(s, k, 4) || k - j != 4 || s[k] != U'年') continue;
            const DateReading d = dateAt(p, j, none);
            if (d.date) return d.date->day;
        }
    }
    return std::nullopt;
}

// 延长2020年春节假期至2月2日: the holiday and its new last day.
struct Extension {
    holiday which;
    NoticeDate through;
    std::optional<NoticeDate> resume;  // 2月3日(星期一)起正常上班
    int line;
};

std::optional<Failure> extensionIn(const Plain& p, int year, std::optional<Extension>& out) {
    const std::u32string& s = p.s;
    // The first 延长 that names a holiday and its new last day: the preamble
    // (现就延长2020年春节假期有关事项) only announces it.
    for (size_t i = s.find(U"延长"); i != std::u32string::npos; i = s.find(U"延长", i + 1)) {
        size_t j = i + 2;
        std::optional<int> named = yearNamedAt(s, j);
        if (named) j += 5;
        const std::optional<holiday> h = holidayAt(s, j);
        if (!h || !at(s, j, U"假期至")) continue;
        if (named && *named != year)
            return Failure{p.lineAt(i), "the notice extends a holiday of " + std::to_string(*named) + ", not of " + std::to_string(year)};
        j += 3;
        DateContext context{year, false, {}, {}};
        DateReading through = dateAt(p, j, context);
        if (!through.date) return Failure{p.lineAt(j), through.error.empty() ? "延长…假期至 needs a date" : through.error};
        out = Extension{*h, *through.date, std::nullopt, p.lineAt(i)};
        // The day work resumes, when the notice names it.
        for (size_t k = j; k < s.size() && s[k] != U'。'; ++k) {
            if (!isDigit(s[k])) continue;
            size_t m = k;
            DateReading d = dateAt(p, m, context);
            if (!d.date) continue;
            if (at(s, m, U"起正常上班")) {
                out->resume = d.date;
                break;
            }
            k = m - 1;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

notice_reading failed(int line, std::string reason) { return {std::nullopt, {line, std::move(reason)}}; }

// The arrangement an amending notice changes: the year's days, or why there are none.
using Base = std::function<std::optional<Failure>(int year, std::vector<notice_day>& days)>;

notice_day* dayIn(std::vector<notice_day>& days, sys_days d) {
    for (notice_day& x : days)
        if (x.day == d) return &x;
    return nullptr;
}

// The notice whole. `base` is asked for only when the notice amends.
notice_reading readNotice(std::string_view text, const Base& base) {
    if (text.size() > max_notice_size) return failed(0, "too long for a notice (over 64 KiB)");
    if (!yidate::isUtf8(text)) {
        int line = 1;
        for (size_t i = 0, start = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == '\n') {
                if (!yidate::isUtf8(text.substr(start, i - start))) return failed(line, "not UTF-8 text");
                start = i + 1;
                ++line;
            }
        return failed(0, "not UTF-8 text");
    }
    const Plain p = plainText(text);
    const std::vector<Line> lines = holidayLines(p);
    const size_t firstLine = lines.empty() ? p.s.size() : lines.front().begin;
    const std::optional<int> year = noticeYear(p, lines.empty() ? p.s.size() : firstLine);
    if (!year)
        return failed(lines.empty() ? 0 : lines.front().line,
                      lines.empty() ? "no holiday line: a notice gives each holiday as 一、元旦：1月1日放假，共1天。"
                                    : "the notice names no year: keep its title, 国务院办公厅关于YYYY年部分节假日安排的通知");
    if (*year < first_workday_year || *year > last_workday_year)
        return failed(0, std::to_string(*year) + ": " + std::string(workday_span(country::cn)));

    notice out;
    out.year = *year;
    out.number = noticeNumber(p.s);
    out.title = noticeTitle(p, firstLine);
    out.issued = issuedOn(p);
    std::vector<notice_day>& arranged = out.days;
    auto byDate = [&] {
        std::sort(arranged.begin(), arranged.end(), [](const notice_day& a, const notice_day& b) { return a.day < b.day; });
    };

    if (lines.empty()) {
        std::optional<Extension> e;
        if (const std::optional<Failure> f = extensionIn(p, *year, e)) return failed(f->line, f->reason);
        if (!e) return failed(0, "no holiday line: a notice gives each holiday as 一、元旦：1月1日放假，共1天。");
        const std::string what = std::string(name(e->which)) + ": ";
        if (const std::optional<std::string> bad = checkNote(e->through)) return failed(e->through.line, what + *bad);
        if (const std::optional<Failure> f = base(*year, arranged)) return failed(e->line, f->reason);
        byDate();
        // The holiday's last day off before, and each day after it to the new last day.
        std::optional<sys_days> last;
        for (const notice_day& d : arranged)
            if (!d.work && d.which == e->which) last = d.day;
        if (!last) return failed(e->line, what + "the arrangement it extends has no such holiday");
        // Read over an arrangement that has it already, it changes nothing.
        if (e->through.day < *last)
            return failed(e->through.line, what + "extended to " + iso(e->through.day) + ", which is before its last day off, " + iso(*last));
        if (e->through.day > last_workday_day())
            return failed(e->through.line, what + iso(e->through.day) + " is outside the days known: " +
                                               std::string(workday_span(country::cn)));
        for (sys_days d = *last + days(1); d <= e->through.day; d += days(1)) {
            if (notice_day* x = dayIn(arranged, d)) *x = {d, false, e->which};
            else arranged.push_back({d, false, e->which});
        }
        if (e->resume) {
            if (const std::optional<std::string> bad = checkNote(*e->resume)) return failed(e->resume->line, what + *bad);
            if (e->resume->day != e->through.day + days(1))
                return failed(e->resume->line, what + "work resumes on " + iso(e->resume->day) + ", not the day after the holiday ends, " +
                                                   iso(e->through.day + days(1)));
        }
        out.amends = true;
        byDate();
        return {std::move(out), {}};
    }

    unsigned seen = 0;  // a bit a holiday
    for (const Line& l : lines) {
        for (const holiday h : l.names) {
            if (seen & (1u << unsigned(h))) return failed(l.line, std::string(name(h)) + " is given twice");
            seen |= 1u << unsigned(h);
        }
        LineReading days;
        if (const std::optional<Failure> f = readLine(p, l, *year, days)) return failed(f->line, f->reason);
        // Every day must be one whose working status is known, or the file
        // written from it could not be read.
        for (const std::vector<sys_days>* list : {&days.off, &days.work})
            for (const sys_days d : *list)
                if (d < first_workday_day() || d > last_workday_day())
                    return failed(l.line, namesOf(l.names) + ": " + iso(d) + " is outside the days known: " +
                                              std::string(workday_span(country::cn)));
        // Each day is named by the holiday whose statutory day it is; the
        // rest of a shared line (中秋节、国庆节) by the one with most of them.
        holiday most = l.names.front();
        size_t mostCount = 0;
        for (const holiday h : l.names)
            if (const size_t n = statutoryDays(*year, h).size(); n > mostCount) {
                most = h;
                mostCount = n;
            }
        const std::vector<sys_days> main = statutoryDays(*year, most);
        auto nameOf = [&](sys_days d) {
            for (const holiday h : l.names) {
                if (h == most) continue;
                const std::vector<sys_days> own = statutoryDays(*year, h);
                if (std::count(own.begin(), own.end(), d) && !std::count(main.begin(), main.end(), d)) return h;
            }
            return most;
        };
        for (const sys_days d : days.off) {
            if (const notice_day* x = dayIn(arranged, d))
                return failed(l.line, iso(d) + (x->work ? " is both off and worked" : " is off for two holidays"));
            arranged.push_back({d, false, nameOf(d)});
        }
        for (const sys_days d : days.work) {
            if (const notice_day* x = dayIn(arranged, d))
                return failed(l.line, iso(d) + (x->work ? " is worked for two holidays" : " is both off and worked"));
            arranged.push_back({d, true, most});
        }
    }
    byDate();
    // A holiday of the year with no line: a part of the notice.
    for (int h = int(holiday::new_year); h <= int(holiday::national_day); ++h)
        if (!(seen & (1u << unsigned(h))) && !statutoryDays(*year, holiday(h)).empty()) out.missing.push_back(holiday(h));
    return {std::move(out), {}};
}

// The year's arrangement as `known` has it, for an amending notice.
std::optional<Failure> knownArrangement(int year, const holiday_overlay& known, std::vector<notice_day>& out) {
    const result<year_arrangement> a = arrangement_of(year, country::cn, known);
    if (!a || !a->announced)
        return Failure{0, "the " + std::to_string(year) + " arrangement is not announced: read the notice it changes first"};
    for (const day_status& s : a->days) out.push_back({s.day, s.workday, s.which});
    return std::nullopt;
}

const holiday_overlay& noFiles() {
    static const holiday_overlay none;
    return none;
}

}  // namespace

notice_reading read_notice(std::string_view text) { return read_notice(text, noFiles()); }

notice_reading read_notice(std::string_view text, const holiday_overlay& known) {
    return readNotice(text, [&](int year, std::vector<notice_day>& days) { return knownArrangement(year, known, days); });
}

notice_reading read_notice(std::string_view text, const notice& over) {
    return readNotice(text, [&](int year, std::vector<notice_day>& days) -> std::optional<Failure> {
        if (over.year != year)
            return Failure{0, "the notice is of " + std::to_string(year) + ", the one it changes of " + std::to_string(over.year)};
        days = over.days;
        return std::nullopt;
    });
}

std::string describe(const notice_error& e) {
    return e.line > 0 ? "line " + std::to_string(e.line) + ": " + e.reason : e.reason;
}

std::string arrangement_text(const notice& n) {
    std::string out;
    if (!n.title.empty()) out += "# " + n.title + "\n";
    std::string source = n.number;
    if (n.issued) {
        const civil_date c = *to_civil(*n.issued);
        source += (source.empty() ? "" : "，") + std::to_string(c.year) + "年" + std::to_string(c.month) + "月" +
                  std::to_string(c.day) + "日";
    }
    if (!source.empty()) out += "# " + source + "\n";
    if (n.missing.empty()) {
        out += "announced: " + std::to_string(n.year) + "\n";
    } else {
        out += "# A part of the notice, without " + namesOf(n.missing) + ": this file does not announce " + std::to_string(n.year) + ".\n";
    }
    for (const notice_day& d : n.days)
        out += iso(d.day) + (d.work ? " work " : " off ") + std::string(name(d.which)) + "\n";
    return out;
}

}  // namespace tavrel
