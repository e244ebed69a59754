// Reading the State Council's notice of a year's days off (国务院办公厅关于
// YYYY年部分节假日安排的通知) into the arrangement it announces, and checking
// what the notice implies against the calendar and the regulation.
//
// The notice has one fixed form: a title naming the year, then one line a
// holiday,
//     二、春节：2月5日至13日放假调休，共9天。1月31日（周日）、2月14日（周日）上班。
// and the reader takes it as people copy it from the web page or a
// newspaper: Simplified or Traditional characters, full-width or half-width
// punctuation and digits, lines wrapped anywhere, weekday notes as 星期六,
// 周六 or none, spans within a month, across months and across the year's
// end (12月31日至1月2日 of 元旦 begins in the year before), the phrases 放假调休
// and 放假公休，共N天, 放假，共N天, 放假1天, 补休, 与周末连休 and 不调休, and
// two holidays on one line (中秋节、国庆节). A later notice that changes a
// year (延长2020年春节假期至2月2日) is read over the arrangement it changes.
//
// It refuses, naming the line and the fault: a span whose length is not its
// 共N天; a weekday or lunar-date note that is not the date's; a make-up
// workday (上班) that is not a Saturday or Sunday; a holiday whose days off
// leave out one of its statutory days under the regulation in force; a day
// both off and worked; and text with no holiday line. No I/O: text in, an
// arrangement or a reason out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "date.h"
#include "holidays.h"

namespace tavrel {

// One day a notice makes off or worked.
struct notice_day {
    sys_days day;
    bool work;      // a make-up workday (上班); else a day off
    holiday which;  // the holiday it belongs to or makes up
    friend bool operator==(const notice_day&, const notice_day&) = default;
};

struct notice {
    int year = 0;            // the year it arranges
    std::string title;       // "国务院办公厅关于2027年部分节假日安排的通知"; empty when not in the text
    std::string number;      // "国办发明电〔2026〕10号"; empty when not in the text
    std::optional<sys_days> issued;  // the date it is signed, when the text has it
    bool amends = false;     // it changes an arrangement announced before it (延长…假期)
    std::vector<notice_day> days;  // every day off or worked of the year's arrangement, by date;
                                   // an amending notice's over the one it changes
    // The holidays the regulation names for the year that the text gives no
    // line for: a part of a notice, pasted alone. Empty for a whole notice.
    std::vector<holiday> missing;
};

// Why a text is not a notice that can be stood behind.
struct notice_error {
    int line;            // [1:], of the text; 0 for the text as a whole
    std::string reason;  // "春节: 2月5日至13日 is 9 days, but the notice says 共8天"
};

// "line 7: 春节: …", or the reason alone for the text as a whole.
std::string describe(const notice_error& e);

struct notice_reading {
    std::optional<notice> value;
    notice_error error{};
    explicit operator bool() const { return value.has_value(); }
    const notice& operator*() const { return *value; }
    const notice* operator->() const { return &*value; }
};

// No notice is this long; a longer text is refused unread.
constexpr std::size_t max_notice_size = 1 << 16;

// Reads a notice. An amending notice is read over the year's arrangement as
// `known` has it (the built-in one and a person's files), or over `over`, an
// earlier notice of the same year.
notice_reading read_notice(std::string_view text);
notice_reading read_notice(std::string_view text, const holiday_overlay& known);
notice_reading read_notice(std::string_view text, const notice& over);

// The notice as an arrangement file: its title and number as comments, the
// line "announced: YYYY", then "YYYY-MM-DD off NAME" or "… work NAME" for
// each day, as holiday_overlay::add reads it. A part of a notice (`missing`
// not empty) does not announce its year: its days correct those days alone,
// and a comment says which holidays it lacks.
std::string arrangement_text(const notice& n);

}  // namespace tavrel
