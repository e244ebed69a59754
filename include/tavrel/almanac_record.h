// A day's almanac as one record of fields: every face (the command's JSON,
// Python, JavaScript, the month page, the window and the export) walks this
// one description, so that each has the same fields, in the same order and
// nesting, under keys derived the same way (snake_case here and in JSON and
// Python, camelCase in JavaScript).
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "almanac.h"
#include "describe.h"
#include "language.h"
#include "lunar.h"

namespace tavrel {

// The fields of the record and of its parts (lunar, nayin, directions, a
// period of hours), each with its key and its label.
enum class almanac_field : std::uint8_t {
    date, weekday, lunar, year, month, leap, day, text, year_pillar, month_pillar, day_pillar, yi, ji, duty, god,
    god_type, mansion, mansion_luck, clash, clash_pillar, sha, pengzu, fetus, nayin, nine_star, directions, joy,
    wealth, fortune, yang_noble, yin_noble, good_gods, bad_gods, phenology, nine_days, dog_days, plum_rain, hours,
    start, pillar
};
constexpr int kAlmanacFieldCount = int(almanac_field::pillar) + 1;

// "good_gods"
std::string_view key(almanac_field f);
// The field's name on a page, in Chinese (Traditional for zh_hant; the
// almanac has no other language): 吉神.
std::string_view label(almanac_field f, language lang = language::zh_hans);

// The keys of the record's top level, in order.
std::span<const std::string_view> almanac_keys();

// A key in camelCase, as JavaScript names it: "good_gods" → "goodGods".
std::string camel_case(std::string_view key);

// What a face does with each field, in order: `key` is the stable ASCII key
// in snake_case, `label` the field's name on a page. A face may derive from
// this class, or pass any type with the same members to walk_almanac, which
// calls them directly (the command's JSON does, for speed).
class almanac_visitor {
public:
    virtual ~almanac_visitor() = default;
    virtual void text(std::string_view key, std::string_view label, std::string_view value) = 0;
    virtual void number(std::string_view key, std::string_view label, int value) = 0;
    virtual void flag(std::string_view key, std::string_view label, bool value) = 0;
    virtual void none(std::string_view key, std::string_view label) = 0;  // a field with no value that day
    virtual void words(std::string_view key, std::string_view label, const word_list& value) = 0;
    // A field whose value is a record of its own: its fields, then end_record.
    virtual void begin_record(std::string_view key, std::string_view label) = 0;
    virtual void end_record() = 0;
    // A field whose value is a list of records: begin_row … end_row for each.
    virtual void begin_rows(std::string_view key, std::string_view label) = 0;
    virtual void begin_row() = 0;
    virtual void end_row() = 0;
    virtual void end_rows() = 0;
};

// Walks the day's almanac field by field.
void visit_almanac(const day_almanac& a, almanac_visitor& v, language lang = language::zh_hans);

// The one walk, for any visitor type.
// A visitor type that declares `static constexpr bool labels = false` is
// handed empty labels, which the walk then never looks up.
template <class Visitor>
void walk_almanac(const day_almanac& a, Visitor& v, language lang = language::zh_hans) {
    using F = almanac_field;
    const language zh = lang == language::zh_hant ? lang : language::zh_hans;  // the almanac's Chinese
    auto label = [zh](F f) -> std::string_view {
        if constexpr (requires { Visitor::labels; }) {
            if constexpr (!Visitor::labels) return {};
        }
        return tavrel::label(f, zh);
    };
    auto text = [&](F f, std::string_view value) { v.text(key(f), label(f), value); };
    auto words = [&](F f, const word_list& value) { v.words(key(f), label(f), value.in(zh)); };
    auto optional = [&](F f, std::string_view value) {
        if (value.empty()) v.none(key(f), label(f));
        else v.text(key(f), label(f), value);
    };
    auto record = [&](F f, auto fields) {
        v.begin_record(key(f), label(f));
        fields();
        v.end_record();
    };
    const lunar_date l = *to_lunar(a.day);
    text(F::date, to_string(*to_civil(a.day)));
    text(F::weekday, weekday_text(std::chrono::weekday(a.day), zh));
    record(F::lunar, [&] {
        v.number(key(F::year), label(F::year), l.year);
        v.number(key(F::month), label(F::month), l.month);
        v.flag(key(F::leap), label(F::leap), l.leap);
        v.number(key(F::day), label(F::day), l.day);
        text(F::text, lunar_day_text(l, zh));
    });
    text(F::year_pillar, a.year_pillar.name(zh));
    text(F::month_pillar, a.month_pillar.name(zh));
    text(F::day_pillar, a.day_pillar.name(zh));
    words(F::yi, a.yi);
    words(F::ji, a.ji);
    text(F::duty, name(a.officer, zh));
    text(F::god, name(a.god, zh));
    text(F::god_type, spirit_type(a.god, zh));
    text(F::mansion, a.mansion_name(zh));
    text(F::mansion_luck, a.mansion_luck(zh));
    text(F::clash, a.clash.animal(zh));
    text(F::clash_pillar, a.clash.name(zh));
    text(F::sha, bare_name(a.sha, zh));
    static constexpr std::uint8_t kTwo[] = {0, 1};
    const std::string_view pengzu[] = {almanac_word(a.pengzu_stem, zh), almanac_word(a.pengzu_branch, zh)};
    v.words(key(F::pengzu), label(F::pengzu), word_list(kTwo, 2, pengzu));
    text(F::fetus, almanac_word(a.fetus, zh));
    record(F::nayin, [&] {
        text(F::year, almanac_word(a.nayin_year, zh));
        text(F::month, almanac_word(a.nayin_month, zh));
        text(F::day, almanac_word(a.nayin_day, zh));
    });
    text(F::nine_star, almanac_word(a.nine_star, zh));
    record(F::directions, [&] {
        text(F::joy, name(a.joy, zh));
        text(F::wealth, name(a.wealth, zh));
        text(F::fortune, name(a.fortune, zh));
        text(F::yang_noble, name(a.yang_noble, zh));
        text(F::yin_noble, name(a.yin_noble, zh));
    });
    words(F::good_gods, a.good_gods);
    words(F::bad_gods, a.bad_gods);
    text(F::phenology, phenology_text(a, zh));
    optional(F::nine_days, a.nine_days ? to_string(*a.nine_days, zh) : std::string());
    optional(F::dog_days, a.dog_days ? to_string(*a.dog_days, zh) : std::string());
    optional(F::plum_rain, almanac_word(a.plum_rain, zh));
    v.begin_rows(key(F::hours), label(F::hours));
    for (const hour_almanac& h : a.hours) {
        v.begin_row();
        text(F::start, clock_text(h.start_hour, 0));
        text(F::pillar, h.pillar.name(zh));
        text(F::god, name(h.god, zh));
        text(F::god_type, spirit_type(h.god, zh));
        text(F::clash, h.clash.animal(zh));
        text(F::sha, bare_name(h.sha, zh));
        words(F::yi, h.yi);
        words(F::ji, h.ji);
        v.end_row();
    }
    v.end_rows();
}

}  // namespace tavrel
