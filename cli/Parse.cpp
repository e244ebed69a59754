/*
 * Turns arguments into checked values: integers in a range, months, Gregorian and lunar dates,
 * times of day. Two small readers take a number or a dash off the front of a string_view passed by
 * reference, so a date is a chain of reads in the order of its fields, and text left over at the
 * end means a bad form. Form is checked before range, which gives a misspelt date and an
 * impossible one different messages.
 */
#include "Parse.h"

#include <array>
#include <cctype>

namespace cli {

namespace {

constexpr std::string_view kLeap = "闰";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads [sign]digits from the front of `text`; at most 9 digits, so that
// the value always fits.
std::optional<long> takeNumber(std::string_view& text, bool allowSign) {
    // `text` is shortened only on success; after a failed read it still holds all it had.
    size_t i = 0;
    bool negative = false;
    if (allowSign && i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const size_t start = i;
    long value = 0;
    while (i < text.size() && isDigit(text[i])) {
        // A tenth digit fails the whole read instead of being cut off, and leading zeros count
        // too: "0000000001" is refused.
        if (i - start == 9) return std::nullopt;
        value = value * 10 + (text[i++] - '0');
    }
    // No digits at all, or a sign with nothing after it.
    if (i == start) return std::nullopt;
    text.remove_prefix(i);
    return negative ? -value : value;
}

bool takeDash(std::string_view& text) {
    if (text.empty() || text.front() != '-') return false;
    text.remove_prefix(1);
    return true;
}

std::string reason(tavrel::errc e) { return std::string(tavrel::describe(e)); }

}  // namespace

std::optional<int> parseInteger(std::string_view text, int lo, int hi) {
    std::optional<long> v = takeNumber(text, true);
    // Both bounds are allowed values, and blanks are not trimmed here, so " 5" fails.
    if (!v || !text.empty() || *v < lo || *v > hi) return std::nullopt;
    return int(*v);
}

std::optional<int> parseMonth(std::string_view text) {
    if (auto n = parseInteger(text, 1, 12)) return n;
    static constexpr std::array<std::string_view, 12> kNames = {"january", "february", "march",     "april",
                                                               "may",     "june",     "july",      "august",
                                                               "september", "october", "november", "december"};
    // Three letters are the fewest that tell all the months apart: "ju" would fit June and July,
    // "ma" March and May.
    if (text.size() < 3) return std::nullopt;
    std::string lower;
    // tolower is undefined for a negative char, which a byte of UTF-8 text may be, hence the cast.
    for (char c : text) lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i].substr(0, lower.size()) == lower) return int(i + 1);
    return std::nullopt;
}

Parsed<tavrel::sys_days> parseGregorian(std::string_view text) {
    // The common form, YYYY-MM-DD exactly, straight to its day.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        int v[8], n = 0;
        // `n` counts the digits found at these eight places; "2024-0a-10" gives seven, so `v` is
        // not read and the general path below decides.
        for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
            if (isDigit(text[i])) v[n++] = text[i] - '0';
        if (n == 8) {
            const tavrel::result<tavrel::sys_days> d =
                tavrel::to_days({v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3], v[4] * 10 + v[5], v[6] * 10 + v[7]});
            // A date the library turns down is not answered here: it goes on to the general path,
            // which words the reason.
            if (d) return {*d, {}};
        }
    }
    text = trim(text);
    const std::optional<long> year = takeNumber(text, true);
    if (!year || !takeDash(text)) return {{}, "not a date (expected YYYY-MM-DD)"};
    // No sign from here on: in "2024--2-10" the second dash is not taken as a minus, and the date
    // is refused.
    const std::optional<long> month = takeNumber(text, false);
    if (!month || !takeDash(text)) return {{}, "not a date (expected YYYY-MM-DD)"};
    const std::optional<long> day = takeNumber(text, false);
    if (!day || !text.empty()) return {{}, "not a date (expected YYYY-MM-DD)"};
    if (*year < tavrel::kFirstYear || *year > tavrel::kLastYear) return {{}, reason(tavrel::errc::out_of_range)};
    if (*month > 99 || *day > 99) return {{}, *month > 99 ? reason(tavrel::errc::bad_month) : reason(tavrel::errc::bad_day)};
    const tavrel::result<tavrel::sys_days> d = tavrel::to_days({int(*year), int(*month), int(*day)});
    if (!d) return {{}, reason(d.error())};
    return {*d, {}};
}

Parsed<tavrel::lunar_date> parseLunarFields(std::string_view text) {
    text = trim(text);
    constexpr const char* kForm = "not a lunar date (expected YEAR-MONTH-DAY, 闰 or L before a leap month)";
    const std::optional<long> year = takeNumber(text, true);
    if (!year || !takeDash(text)) return {{}, kForm};
    bool leap = false;
    // The sign is compared and removed as its whole run of UTF-8 bytes. "2023-闰2-1" gives year
    // 2023, leap, month 2, day 1.
    if (text.substr(0, kLeap.size()) == kLeap) {
        leap = true;
        text.remove_prefix(kLeap.size());
    } else if (!text.empty() && (text.front() == 'L' || text.front() == 'l')) {
        leap = true;
        text.remove_prefix(1);
    }
    const std::optional<long> month = takeNumber(text, false);
    if (!month || !takeDash(text)) return {{}, kForm};
    const std::optional<long> day = takeNumber(text, false);
    if (!day || !text.empty()) return {{}, kForm};
    // One year more at each end than for Gregorian dates, because the two years begin on different
    // days: January 2024 still lies in lunar 2023.
    if (*year < tavrel::kFirstYear - 1 || *year > tavrel::kLastYear + 1) return {{}, reason(tavrel::errc::out_of_range)};
    if (*month < 1 || *month > 12) return {{}, reason(tavrel::errc::bad_month)};
    // Only the bounds of the fields are checked, as no calendar is known here; parseLunar finds
    // out through to_gregorian whether the date exists.
    if (*day < 1 || *day > 30) return {{}, "no such day in a lunar month (1-30)"};
    return {tavrel::lunar_date{int(*year), int(*month), int(*day), leap}, {}};
}

Parsed<tavrel::sys_days> parseLunar(std::string_view text, tavrel::calendar cal) {
    const Parsed<tavrel::lunar_date> l = parseLunarFields(text);
    if (!l) return {{}, l.error};
    const tavrel::result<tavrel::sys_days> d = tavrel::to_gregorian(*l.value, cal);
    if (!d) return {{}, reason(d.error())};
    return {*d, {}};
}

Parsed<TimeOfDay> parseTime(std::string_view text) {
    text = trim(text);
    const std::optional<long> hour = takeNumber(text, false);
    if (!hour || text.empty() || text.front() != ':') return {{}, "not a time (expected HH:MM)"};
    text.remove_prefix(1);
    // Counted before takeNumber removes them, so that minutes need two digits: "9:05" is read,
    // "9:5" is not.
    const size_t digits = text.size();
    const std::optional<long> minute = takeNumber(text, false);
    if (!minute || !text.empty() || digits != 2) return {{}, "not a time (expected HH:MM)"};
    if (*hour > 23 || *minute > 59) return {{}, "no such time of day"};
    return {TimeOfDay{int(*hour), int(*minute)}, {}};
}

}  // namespace cli
