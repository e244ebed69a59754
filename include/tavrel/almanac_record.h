// A day's almanac as one record of fields: every face (the command's JSON,
// Python, JavaScript, the month page, the window and the export) walks this
// one description, so that each has the same fields, in the same order and
// nesting, under keys derived the same way (snake_case here and in JSON and
// Python, camelCase in JavaScript).
#pragma once

#include <span>
#include <string_view>

#include "almanac.h"
#include "language.h"

namespace tavrel {

// What a face does with each field, in order. `key` is the stable ASCII key
// in snake_case; `label` the field's name on a page, in Chinese (Traditional
// when asked for; the almanac has no other language).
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

// The keys of the record's top level, in order.
std::span<const std::string_view> almanac_keys();

// A key in camelCase, as JavaScript names it: "good_gods" → "goodGods".
std::string camel_case(std::string_view key);

}  // namespace tavrel
