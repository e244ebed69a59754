// Reading dates: one grammar for every face.
#include "tavrel/parse.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "MonthLabel.h"
#include "Utf8.h"
#include "tavrel/describe.h"
#include "tavrel/language.h"

namespace tavrel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads [sign]digits from the front of `text`; at most 9 digits, so that
// the value always fits.
std::optional<long> takeNumber(std::string_view& text, bool allowSign) {
    size_t i = 0;
    bool negative = false;
    if (allowSign && i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const size_t start = i;
    long value = 0;
    while (i < text.size() && isDigit(text[i])) {
        if (i - start == 9) return std::nullopt;
        value = value * 10 + (text[i++] - '0');
    }
    if (i == start) return std::nullopt;
    text.remove_prefix(i);
    return negative ? -value : value;
}

bool take(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string reason(errc e) { return std::string(describe(e)); }

// Letters folded to lower case, ASCII only: "Leap Second Month" is read in
// any case; Vietnamese keeps its marks.
std::string folded(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The words the calendar writes for lunar months and days, in every
// language: each month's name and its short label, plain and leap (闰二月,
// 閏二月, Leap Second Month, 윤2월, tháng 2 Nhuận, 冬月, Mo2bis), and each
// day's (初一, 1일, mùng 1). Made once, from the language tables.
struct Vocabulary {
    struct Month {
        std::string word;  // folded
        int month;
        bool leap;
    };
    std::vector<Month> months;  // longest first, so that 闰二月 is met before 二月
    std::vector<std::pair<std::string, int>> days;

    Vocabulary() {
        for (int i = 0; i < kLanguageCount; ++i) {
            const language lang = language(i);
            for (int m = 1; m <= 12; ++m)
                for (bool leap : {false, true}) {
                    const lunar_date l{2000, m, 1, leap};
                    for (const std::string& w : {l.month_name(lang), l.month_label(lang), detail::cellMonthLabel(l, lang)})
                        if (!w.empty()) months.push_back({folded(w), m, leap});
                }
            for (int d = 1; d <= 30; ++d) days.emplace_back(folded(lunar_date{2000, 1, d}.day_name(lang)), d);
        }
        std::stable_sort(months.begin(), months.end(), [](const Month& a, const Month& b) { return a.word.size() > b.word.size(); });
    }

    static const Vocabulary& get() {
        static const Vocabulary v;
        return v;
    }

    const Month* month(std::string_view word) const {
        const std::string w = folded(word);
        for (const Month& m : months)
            if (m.word == w) return &m;
        return nullptr;
    }
    std::optional<int> day(std::string_view word) const {
        const std::string w = folded(word);
        for (const auto& [text, d] : days)
            if (text == w) return d;
        return std::nullopt;
    }
};

// A month as the structured form writes it: [闰|閏|L|윤]digits, or a name.
bool readMonth(std::string_view text, long& month, bool& leap) {
    if (const Vocabulary::Month* named = Vocabulary::get().month(text)) {
        month = named->month;
        leap = named->leap;
        return true;
    }
    leap = take(text, "闰") || take(text, "閏") || take(text, "윤") || take(text, "L") || take(text, "l");
    const std::optional<long> m = takeNumber(text, false);
    if (!m || !text.empty()) return false;
    month = *m;
    return true;
}

// A day as digits, or as a language names it (初一, 1일, mùng 1).
bool readDay(std::string_view text, long& day) {
    text = yidate::trim(text);
    std::string_view digits = text;
    if (const std::optional<long> d = takeNumber(digits, false); d && digits.empty()) return day = *d, true;
    const std::optional<int> named = Vocabulary::get().day(text);
    if (!named) return false;
    day = *named;
    return true;
}

// The rest after the year as the calendar prints a lunar date: a month's
// name and a day's, in either order, apart or together ("闰二月初一",
// "Leap Second Month 1", "mùng 1 tháng 2 Nhuận").
bool readPrinted(std::string_view text, long& month, bool& leap, long& day) {
    const std::string rest = folded(text);
    for (const Vocabulary::Month& m : Vocabulary::get().months) {
        const size_t at = rest.find(m.word);
        if (at == std::string::npos) continue;
        std::string dayText = rest.substr(0, at) + " " + rest.substr(at + m.word.size());
        for (char& c : dayText)
            if (c == ',') c = ' ';
        month = m.month;
        leap = m.leap;
        return readDay(dayText, day);
    }
    return false;
}

// Full-width digits (２０２４, as Chinese and Japanese input methods type
// them) as ASCII ones; the rest as it stands.
std::string asciiDigits(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // U+FF10 … U+FF19 are EF BC 90 … EF BC 99.
        if (i + 2 < text.size() && text[i] == '\xEF' && text[i + 1] == '\xBC' && (unsigned char)text[i + 2] >= 0x90 &&
            (unsigned char)text[i + 2] <= 0x99) {
            out += char('0' + ((unsigned char)text[i + 2] - 0x90));
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

bool skipSpaces(std::string_view& text) {
    const size_t before = text.size();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text.size() < before;
}

// A Gregorian date as people write it: 2024年2月10日 (or 号), 2024년 2월 10일,
// 2024.2.10, 2024/2/10, with the year first. Its fields, when it is one.
std::optional<civil_date> writtenDate(std::string_view text) {
    struct Form {
        std::string_view year, month, day;  // what follows each number; day may be left off
    };
    static constexpr Form kForms[] = {{"年", "月", "日"}, {"年", "月", "号"}, {"年", "月", "號"}, {"년", "월", "일"},
                                      {".", ".", ""},     {"/", "/", ""}};
    // Month and day have one or two digits; with dots or slashes the year has
    // four or more, so that 10/2/2024, day or month first, is no date here.
    auto number = [](std::string_view& t, size_t least, size_t most) -> std::optional<long> {
        const size_t before = t.size();
        const std::optional<long> n = takeNumber(t, false);
        const size_t digits = before - t.size();
        return n && digits >= least && digits <= most ? n : std::nullopt;
    };
    for (const Form& f : kForms) {
        std::string_view t = text;
        const std::optional<long> year = number(t, f.year.size() == 1 ? 4 : 1, 9);
        if (!year || !take(t, f.year)) continue;
        skipSpaces(t);
        const std::optional<long> month = number(t, 1, 2);
        if (!month || !take(t, f.month)) continue;
        skipSpaces(t);
        const std::optional<long> day = number(t, 1, 2);
        if (!day) continue;
        if (!f.day.empty()) take(t, f.day);
        if (!t.empty()) continue;
        return civil_date{int(std::min(*year, 99999L)), int(std::min(*month, 999L)), int(std::min(*day, 999L))};
    }
    return std::nullopt;
}

// A year written in Chinese numerals, digit by digit (二〇二三), as ASCII digits.
std::optional<std::string> chineseYearDigits(std::string_view& text) {
    static constexpr std::string_view kDigits[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    std::string out;
    for (bool more = true; more;) {
        more = false;
        for (int d = 0; d < 10; ++d)
            if (take(text, kDigits[d]) || (d == 0 && (take(text, "零") || take(text, "○") || take(text, "０")))) {
                out += char('0' + d);
                more = true;
                break;
            }
    }
    if (out.empty() || out.size() > 5) return std::nullopt;
    return out;
}

constexpr const char* kDateForm = "not a date (expected YYYY-MM-DD)";
constexpr const char* kLunarForm = "not a lunar date (expected YEAR-MONTH-DAY, 闰 or L before a leap month)";

}  // namespace

std::optional<int> parse_integer(std::string_view text, int lo, int hi) {
    std::optional<long> v = takeNumber(text, true);
    if (!v || !text.empty() || *v < lo || *v > hi) return std::nullopt;
    return int(*v);
}

std::optional<int> parse_month(std::string_view text) {
    if (auto n = parse_integer(text, 1, 12)) return n;
    // 2月, 2월 (with full-width digits too), and 二月 … 十二月, 正月 aside.
    const std::string ascii = asciiDigits(text);
    for (std::string_view suffix : {"月", "월"}) {
        std::string_view t = ascii;
        if (t.size() <= suffix.size() || t.substr(t.size() - suffix.size()) != suffix) continue;
        t.remove_suffix(suffix.size());
        if (auto n = parse_integer(t, 1, 12)) return n;
        static constexpr std::string_view kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
        for (size_t i = 0; i < std::size(kNumerals); ++i)
            if (t == kNumerals[i]) return int(i + 1);
    }
    static constexpr std::array<std::string_view, 12> kNames = {"january", "february", "march",     "april",
                                                               "may",     "june",     "july",      "august",
                                                               "september", "october", "november", "december"};
    if (text.size() < 3) return std::nullopt;
    const std::string lower = folded(text);
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i].substr(0, lower.size()) == lower) return int(i + 1);
    return std::nullopt;
}

parsed<sys_days> parse_date(std::string_view text) {
    // The common form, YYYY-MM-DD exactly, straight to its day.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        int v[8], n = 0;
        for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
            if (isDigit(text[i])) v[n++] = text[i] - '0';
        if (n == 8) {
            const result<sys_days> d = to_days({v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3], v[4] * 10 + v[5], v[6] * 10 + v[7]});
            if (d) return {*d, {}};
        }
    }
    text = yidate::trim(text);
    const std::string ascii = asciiDigits(text);
    std::string_view rest = ascii;
    std::optional<long> year = takeNumber(rest, true), month, day;
    if (year && take(rest, "-")) month = takeNumber(rest, false);
    if (month && take(rest, "-")) day = takeNumber(rest, false);
    if (!day || !rest.empty()) {
        // Else as people write it: 2024年2月10日, 2024.2.10, 2024/2/10.
        const std::optional<civil_date> written = writtenDate(ascii);
        if (!written) return {{}, kDateForm};
        year = written->year;
        month = written->month;
        day = written->day;
    }
    if (*year < kFirstYear || *year > kLastYear) return {{}, reason(errc::out_of_range)};
    if (*month > 99 || *day > 99) return {{}, *month > 99 ? reason(errc::bad_month) : reason(errc::bad_day)};
    const result<sys_days> d = to_days({int(*year), int(*month), int(*day)});
    if (!d) return {{}, reason(d.error())};
    return {*d, {}};
}

parsed<lunar_date> parse_lunar_fields(std::string_view whole) {
    // 农历 before the date says what it is: 农历2023年闰2月1日.
    const std::string ascii = asciiDigits(yidate::trim(whole));
    std::string_view text = ascii;
    if (take(text, "农历") || take(text, "農曆") || take(text, "农曆") || take(text, "阴历") || take(text, "陰曆")) skipSpaces(text);
    // A year in Chinese numerals, digit by digit, before 年: 二〇二三年.
    std::string digits;
    if (std::string_view t = text; const std::optional<std::string> y = chineseYearDigits(t)) {
        if (t.substr(0, 3) == "年") {
            digits = *y + std::string(t);
            text = digits;
        }
    }
    const std::optional<long> year = takeNumber(text, true);
    if (!year) return {{}, kLunarForm};
    long month = 0, day = 0;
    bool leap = false;
    if (take(text, "-")) {
        // YEAR-MONTH-DAY: the day after the last dash.
        const size_t dash = text.rfind('-');
        if (dash == std::string_view::npos || !readMonth(text.substr(0, dash), month, leap) || !readDay(text.substr(dash + 1), day))
            return {{}, kLunarForm};
    } else {
        // YEAR then the date as the calendar prints it: "2023 闰二月初一", "2023年闰二月初一".
        const size_t before = text.size();
        text = yidate::trim(text);
        const bool apart = text.size() < before;
        if (!take(text, "年") && !apart) return {{}, kLunarForm};
        // 闰2月1日: the month and day in digits, as the Gregorian date writes them.
        std::string_view t = yidate::trim(text);
        const bool leapMonth = take(t, "闰") || take(t, "閏");
        const std::optional<long> m = takeNumber(t, false);
        std::optional<long> d;
        if (m && take(t, "月")) d = takeNumber(t, false);
        if (d) take(t, "日");
        if (d && t.empty()) {
            month = *m;
            day = *d;
            leap = leapMonth;
        } else if (!readPrinted(text, month, leap, day)) {
            return {{}, kLunarForm};
        }
    }
    if (*year < kFirstYear - 1 || *year > kLastYear + 1) return {{}, reason(errc::out_of_range)};
    if (month < 1 || month > 12) return {{}, reason(errc::bad_month)};
    if (day < 1 || day > 30) return {{}, "no such day in a lunar month (1-30)"};
    return {lunar_date{int(*year), int(month), int(day), leap}, {}};
}

parsed<sys_days> parse_lunar(std::string_view text, calendar cal) {
    const parsed<lunar_date> l = parse_lunar_fields(text);
    if (!l) return {{}, l.error};
    const result<sys_days> d = to_gregorian(*l.value, cal);
    if (!d) return {{}, reason(d.error())};
    return {*d, {}};
}

parsed<time_of_day> parse_time(std::string_view text) {
    text = yidate::trim(text);
    const std::optional<long> hour = takeNumber(text, false);
    if (!hour || !take(text, ":")) return {{}, "not a time (expected HH:MM)"};
    // HH:MM, or HH:MM:SS to the second.
    auto twoDigits = [&]() -> std::optional<long> {
        const size_t before = text.size();
        const std::optional<long> n = takeNumber(text, false);
        return n && before - text.size() == 2 ? n : std::nullopt;
    };
    const std::optional<long> minute = twoDigits();
    std::optional<long> second = 0;
    if (minute && take(text, ":")) second = twoDigits();
    if (!minute || !second || !text.empty()) return {{}, "not a time (expected HH:MM or HH:MM:SS)"};
    if (*hour > 23 || *minute > 59 || *second > 59) return {{}, "no such time of day"};
    return {time_of_day{int(*hour), int(*minute), int(*second)}, {}};
}

std::string echo(std::string_view text) {
    constexpr size_t kCharacters = 40;
    size_t i = 0, characters = 0;
    while (i < text.size() && characters < kCharacters) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        ++characters;
    }
    if (i >= text.size()) return std::string(text);
    return std::string(text.substr(0, i)) + "…";
}

}  // namespace tavrel
