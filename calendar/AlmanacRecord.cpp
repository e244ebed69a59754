// The one description of a day's almanac that every face walks. Its words
// and labels are Chinese in every language: Traditional for zh_hant,
// Simplified otherwise.
#include "tavrel/almanac_record.h"

#include "tables/AlmanacWords.h"
#include "tavrel/describe.h"
#include "tavrel/lunar.h"

namespace tavrel {

namespace {

namespace words = detail::almanac_words;
using L = words::Label;

class Walk {
public:
    Walk(almanac_visitor& v, language lang)
        : v_(v), lang_(lang == language::zh_hant ? lang : language::zh_hans), words_(words::kCatalogue[lang_ == language::zh_hant]) {}
    language lang() const { return lang_; }
    std::string_view label(L l) const { return words_.labels[int(l)]; }
    std::string_view word(std::string_view w) const { return almanac_word(w, lang_); }
    void text(std::string_view key, L l, std::string_view value) { v_.text(key, label(l), value); }
    void number(std::string_view key, L l, int value) { v_.number(key, label(l), value); }
    void flag(std::string_view key, L l, bool value) { v_.flag(key, label(l), value); }
    void words(std::string_view key, L l, const word_list& value) { v_.words(key, label(l), value.in(lang_)); }
    void textOrNone(std::string_view key, L l, std::string_view value) {
        if (value.empty()) v_.none(key, label(l));
        else v_.text(key, label(l), value);
    }
    template <class Fields>
    void record(std::string_view key, L l, Fields fields) {
        v_.begin_record(key, label(l));
        fields();
        v_.end_record();
    }
    const words::Catalogue& catalogue() const { return words_; }

private:
    almanac_visitor& v_;
    language lang_;
    const words::Catalogue& words_;
};

constexpr std::string_view kTopKeys[] = {
    "date",         "weekday", "lunar",  "year_pillar", "month_pillar", "day_pillar",   "yi",
    "ji",           "duty",    "god",    "god_type",    "mansion",      "mansion_luck", "clash",
    "clash_pillar", "sha",     "pengzu", "fetus",       "nayin",        "nine_star",    "directions",
    "good_gods",    "bad_gods", "phenology", "nine_days", "dog_days",   "plum_rain",    "hours"};

// 星期日: the catalogue's pattern round the weekday's own character.
std::string weekdayText(std::string_view pattern, std::string_view day) {
    std::string out(pattern);
    return out.replace(out.find("{0}"), 3, day);
}

}  // namespace

std::span<const std::string_view> almanac_keys() { return kTopKeys; }

std::string camel_case(std::string_view key) {
    std::string out;
    bool upper = false;
    for (char c : key) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        upper = false;
    }
    return out;
}

void visit_almanac(const day_almanac& a, almanac_visitor& v, language lang) {
    Walk w(v, lang);
    const language zh = w.lang();
    const auto& c = w.catalogue();
    const lunar_date l = *to_lunar(a.day);
    w.text("date", L::date, to_string(*to_civil(a.day)));
    w.text("weekday", L::weekday, weekdayText(c.weekday, weekday_short(std::chrono::weekday(a.day))));
    w.record("lunar", L::lunar, [&] {
        w.number("year", L::year, l.year);
        w.number("month", L::month, l.month);
        w.flag("leap", L::leap, l.leap);
        w.number("day", L::day, l.day);
        w.text("text", L::text, std::string(l.month_name(zh)) + std::string(l.day_name(zh)));
    });
    w.text("year_pillar", L::year_pillar, a.year_pillar.name(zh));
    w.text("month_pillar", L::month_pillar, a.month_pillar.name(zh));
    w.text("day_pillar", L::day_pillar, a.day_pillar.name(zh));
    w.words("yi", L::yi, a.yi);
    w.words("ji", L::ji, a.ji);
    w.text("duty", L::duty, name(a.officer, zh));
    w.text("god", L::god, name(a.god, zh));
    w.text("god_type", L::god_type, spirit_type(a.god, zh));
    w.text("mansion", L::mansion, a.mansion_name(zh));
    w.text("mansion_luck", L::mansion_luck, c.luck[a.mansion_lucky() ? 0 : 1]);
    w.text("clash", L::clash, a.clash.animal(zh));
    w.text("clash_pillar", L::clash_pillar, a.clash.name(zh));
    w.text("sha", L::sha, bare_name(a.sha, zh));
    static constexpr std::uint8_t kTwo[] = {0, 1};
    const std::string_view pengzu[] = {w.word(a.pengzu_stem), w.word(a.pengzu_branch)};
    w.words("pengzu", L::pengzu, word_list(kTwo, 2, pengzu));
    w.text("fetus", L::fetus, w.word(a.fetus));
    w.record("nayin", L::nayin, [&] {
        w.text("year", L::year, w.word(a.nayin_year));
        w.text("month", L::month, w.word(a.nayin_month));
        w.text("day", L::day, w.word(a.nayin_day));
    });
    w.text("nine_star", L::nine_star, w.word(a.nine_star));
    w.record("directions", L::directions, [&] {
        w.text("joy", L::joy, name(a.joy, zh));
        w.text("wealth", L::wealth, name(a.wealth, zh));
        w.text("fortune", L::fortune, name(a.fortune, zh));
        w.text("yang_noble", L::yang_noble, name(a.yang_noble, zh));
        w.text("yin_noble", L::yin_noble, name(a.yin_noble, zh));
    });
    w.words("good_gods", L::good_gods, a.good_gods);
    w.words("bad_gods", L::bad_gods, a.bad_gods);
    w.text("phenology", L::phenology, phenology_text(a, zh));
    w.textOrNone("nine_days", L::nine_days, a.nine_days ? to_string(*a.nine_days, zh) : std::string());
    w.textOrNone("dog_days", L::dog_days, a.dog_days ? to_string(*a.dog_days, zh) : std::string());
    w.textOrNone("plum_rain", L::plum_rain, w.word(a.plum_rain));
    v.begin_rows("hours", w.label(L::hours));
    for (const hour_almanac& h : a.hours) {
        v.begin_row();
        w.text("start", L::start, clock_text(h.start_hour, 0));
        w.text("pillar", L::pillar, h.pillar.name(zh));
        w.text("god", L::god, name(h.god, zh));
        w.text("god_type", L::god_type, spirit_type(h.god, zh));
        w.text("clash", L::clash, h.clash.animal(zh));
        w.text("sha", L::sha, bare_name(h.sha, zh));
        w.words("yi", L::yi, h.yi);
        w.words("ji", L::ji, h.ji);
        v.end_row();
    }
    v.end_rows();
}

}  // namespace tavrel
