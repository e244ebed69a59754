// The record's keys and labels; the walk itself is walk_almanac in the
// header, for every visitor type.
#include "tavrel/almanac_record.h"

#include "tables/AlmanacWords.h"

namespace tavrel {

namespace {

namespace words = detail::almanac_words;

// key() and label() index the generated tables by the enum's value with no bounds check, so a
// field added on one side alone must stop the build; equal counts do not prove equal order.
static_assert(kAlmanacFieldCount == words::kLabelCount,
              "almanac_field lists the labelled fields of tools/tablegen/languages/almanac.txt, in their order");

constexpr std::string_view kTopKeys[] = {
    "date",         "weekday", "lunar",  "year_pillar", "month_pillar", "day_pillar",   "yi",
    "ji",           "duty",    "god",    "god_type",    "mansion",      "mansion_luck", "clash",
    "clash_pillar", "sha",     "pengzu", "fetus",       "nayin",        "nine_star",    "directions",
    "good_gods",    "bad_gods", "phenology", "nine_days", "dog_days",   "plum_rain",    "hours"};

}  // namespace

std::string_view key(almanac_field f) { return words::kLabelKeys[int(f)]; }

// Traditional Chinese reads catalogue 1; any other language value reads catalogue 0.
std::string_view label(almanac_field f, language lang) {
    return words::kCatalogue[lang == language::zh_hant ? 1 : 0].labels[int(f)];
}

std::span<const std::string_view> almanac_keys() { return kTopKeys; }

// Drops each underscore and raises the letter after it: day_pillar becomes dayPillar.
std::string camel_case(std::string_view key) {
    std::string out;
    bool upper = false;
    for (char c : key) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // Only a to z are raised; a digit after an underscore stays and uses up the mark, so a_1b
        // gives a1b.
        out += upper && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        upper = false;
    }
    return out;
}

void visit_almanac(const day_almanac& a, almanac_visitor& v, language lang) { walk_almanac(a, v, lang); }

}  // namespace tavrel
