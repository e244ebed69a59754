// The one description of a day's almanac that every face walks.
#include "tavrel/almanac_record.h"

#include <array>

#include "tavrel/describe.h"
#include "tavrel/language.h"
#include "tavrel/lunar.h"

namespace tavrel {

namespace {

// A field's label on a page, in Simplified and Traditional Chinese.
struct Label {
    std::string_view hans, hant;
};

class Walk {
public:
    Walk(almanac_visitor& v, language lang) : v_(v), hant_(lang == language::zh_hant) {}
    std::string_view label(Label l) const { return hant_ ? l.hant : l.hans; }
    void text(std::string_view key, Label l, std::string_view value) { v_.text(key, label(l), value); }
    void number(std::string_view key, Label l, int value) { v_.number(key, label(l), value); }
    void flag(std::string_view key, Label l, bool value) { v_.flag(key, label(l), value); }
    void words(std::string_view key, Label l, const word_list& value) { v_.words(key, label(l), value); }
    void textOrNone(std::string_view key, Label l, std::string_view value) {
        if (value.empty()) v_.none(key, label(l));
        else v_.text(key, label(l), value);
    }
    template <class Fields>
    void record(std::string_view key, Label l, Fields fields) {
        v_.begin_record(key, label(l));
        fields();
        v_.end_record();
    }
    almanac_visitor& visitor() { return v_; }

private:
    almanac_visitor& v_;
    bool hant_;
};

constexpr std::string_view kTopKeys[] = {
    "date",      "weekday",  "lunar",     "year_pillar", "month_pillar", "day_pillar", "duty",      "god",
    "god_type",  "mansion",  "mansion_luck", "clash",    "clash_pillar", "sha",        "pengzu",    "fetus",
    "nayin",     "nine_star", "directions", "yi",        "ji",           "good_gods",  "bad_gods",  "phenology",
    "nine_days", "dog_days", "plum_rain", "hours"};

std::string_view godType(spirit s, bool hant) {
    return huangdao(s) ? (hant ? "黃道" : "黄道") : "黑道";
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
    const bool hant = lang == language::zh_hant;
    const lunar_date l = *to_lunar(a.day);
    w.text("date", {"日期", "日期"}, to_string(*to_civil(a.day)));
    w.text("weekday", {"星期", "星期"}, std::string("星期") + std::string(weekday_name(std::chrono::weekday(a.day))));
    w.record("lunar", {"农历", "農曆"}, [&] {
        w.number("year", {"年", "年"}, l.year);
        w.number("month", {"月", "月"}, l.month);
        w.flag("leap", {"闰月", "閏月"}, l.leap);
        w.number("day", {"日", "日"}, l.day);
        w.text("text", {"农历日期", "農曆日期"}, std::string(l.month_name(lang)) + std::string(l.day_name(lang)));
    });
    w.text("year_pillar", {"年柱", "年柱"}, a.year_pillar.name());
    w.text("month_pillar", {"月柱", "月柱"}, a.month_pillar.name());
    w.text("day_pillar", {"日柱", "日柱"}, a.day_pillar.name());
    w.text("duty", {"建除", "建除"}, name(a.officer));
    w.text("god", {"值神", "值神"}, name(a.god));
    w.text("god_type", {"黄道黑道", "黃道黑道"}, godType(a.god, hant));
    w.text("mansion", {"星宿", "星宿"}, a.mansion_name());
    w.text("mansion_luck", {"星宿吉凶", "星宿吉凶"}, a.mansion_lucky() ? "吉" : "凶");
    w.text("clash", {"冲", "沖"}, a.clash_animal());
    w.text("clash_pillar", {"冲日", "沖日"}, a.clash.name());
    w.text("sha", {"煞", "煞"}, bare_name(a.sha));
    static constexpr std::uint8_t kTwo[] = {0, 1};
    const std::string_view pengzu[] = {a.pengzu_stem, a.pengzu_branch};
    w.words("pengzu", {"彭祖百忌", "彭祖百忌"}, word_list(kTwo, 2, pengzu));
    w.text("fetus", {"胎神", "胎神"}, a.fetus);
    w.record("nayin", {"纳音", "納音"}, [&] {
        w.text("year", {"年", "年"}, a.nayin_year);
        w.text("month", {"月", "月"}, a.nayin_month);
        w.text("day", {"日", "日"}, a.nayin_day);
    });
    w.text("nine_star", {"九星", "九星"}, a.nine_star);
    w.record("directions", {"方位", "方位"}, [&] {
        w.text("joy", {"喜神", "喜神"}, name(a.joy));
        w.text("wealth", {"财神", "財神"}, name(a.wealth));
        w.text("fortune", {"福神", "福神"}, name(a.fortune));
        w.text("yang_noble", {"阳贵神", "陽貴神"}, name(a.yang_noble));
        w.text("yin_noble", {"阴贵神", "陰貴神"}, name(a.yin_noble));
    });
    w.words("yi", {"宜", "宜"}, a.yi);
    w.words("ji", {"忌", "忌"}, a.ji);
    w.words("good_gods", {"吉神", "吉神"}, a.good_gods);
    w.words("bad_gods", {"凶煞", "凶煞"}, a.bad_gods);
    w.text("phenology", {"物候", "物候"}, phenology_text(a));
    w.textOrNone("nine_days", {"数九", "數九"}, a.nine_days ? to_string(*a.nine_days) : std::string());
    w.textOrNone("dog_days", {"三伏", "三伏"}, a.dog_days ? to_string(*a.dog_days) : std::string());
    w.textOrNone("plum_rain", {"梅雨", "梅雨"}, a.plum_rain);
    v.begin_rows("hours", w.label({"时辰", "時辰"}));
    for (const hour_almanac& h : a.hours) {
        v.begin_row();
        w.text("start", {"时", "時"}, clock_text(h.start_hour, 0));
        w.text("pillar", {"干支", "干支"}, h.pillar.name());
        w.text("god", {"值神", "值神"}, name(h.god));
        w.text("god_type", {"黄道黑道", "黃道黑道"}, godType(h.god, hant));
        w.text("clash", {"冲", "沖"}, h.clash);
        w.text("sha", {"煞", "煞"}, bare_name(h.sha));
        w.words("yi", {"宜", "宜"}, h.yi);
        w.words("ji", {"忌", "忌"}, h.ji);
        v.end_row();
    }
    v.end_rows();
}

}  // namespace tavrel
