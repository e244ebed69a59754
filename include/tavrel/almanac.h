// The almanac of a day (黄历): what it is good for (宜) and what to avoid (忌),
// its officer (建除), its god (黄道 or 黑道), its lunar mansion, its clash,
// the old sayings and directions, the season's marks, and its twelve
// two-hour periods.
//
// Conventions, as the almanacs print them:
//  - The month for 建除, the twelve gods, 神煞 and 宜忌 is the solar month,
//    which begins on the day of its 节 (立春, 惊蛰, …), whatever its minute.
//  - The 子 period begins at 23:00 of the day before and belongs to the day.
//  - The year's 纳音 is that of the lunar year, from 正月初一.
//  - The day's 九星 runs up from 一白 from the 甲子 day nearest 冬至 and down
//    from 九紫 from the 甲子 day nearest 夏至 (a solstice 30 or more days
//    after a 甲子 takes the next one). The almanacs' peers differ on this
//    nearest day in some years; the rule is the one that names it.
//  - 入梅 is the first 丙 day from 芒种, 出梅 the first 未 day from 小暑: a
//    芒种 on a 丙 day is itself 入梅, a 小暑 on a 未 day itself 出梅.
//  - 初伏 begins on the third 庚 day counted from 夏至 (夏至 itself counts when
//    it is a 庚 day), 中伏 ten days later, 末伏 on the first 庚 day from 立秋;
//    数九 counts nine nines from the day of 冬至.
// The terms are the library's, so every mark falls where its term does in
// every year served. 宜忌 and 神煞 have no one rule: they are read from the
// tables the almanacs print them from, keyed by the month's and the day's
// stem–branch.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "date.h"
#include "language.h"
#include "names.h"

namespace tavrel {

// 建除十二值星: 建 除 满 平 定 执 破 危 成 收 开 闭.
enum class duty : std::uint8_t { jian, chu, man, ping, ding, zhi, po, wei, cheng, shou, kai, bi };
// The almanac's words are Chinese in every language: Traditional when
// zh_hant is asked for, Simplified otherwise.
std::string_view name(duty d, language lang = language::zh_hans);
std::string_view key(duty d);  // a stable ASCII key: "jian" … "bi"

// The twelve gods of the day: 青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武
// 司命 勾陈. Six of them are 黄道 (lucky), six 黑道.
enum class spirit : std::uint8_t {
    qing_long, ming_tang, tian_xing, zhu_que, jin_kui, tian_de, bai_hu, yu_tang, tian_lao, xuan_wu, si_ming, gou_chen
};
std::string_view name(spirit s, language lang = language::zh_hans);
std::string_view key(spirit s);  // "qing_long" … "gou_chen"
bool huangdao(spirit s);
std::string_view spirit_type(spirit s, language lang = language::zh_hans);  // 黄道 or 黑道

// The eight directions as almanacs name them (正北, 东北, …), and the four
// of 煞 (北, 东, 南, 西).
enum class direction : std::uint8_t { north, northeast, east, southeast, south, southwest, west, northwest };
std::string_view name(direction d, language lang = language::zh_hans);
std::string_view key(direction d);  // "north" … "northwest"
std::string_view bare_name(direction d, language lang = language::zh_hans);  // 北, 东, 南, 西 for the four cardinal ones

// A word of the almanac's tables (an activity, a god, a saying of 彭祖, …) in
// a language: its Traditional form for zh_hant, itself otherwise.
std::string_view almanac_word(std::string_view word, language lang);

// A list of words of the almanac (activities or gods), in the almanac's order.
class word_list {
public:
    constexpr word_list() = default;
    constexpr word_list(const std::uint8_t* items, int count, const std::string_view* words,
                        const std::string_view* traditional = nullptr)
        : items_(items), count_(count), words_(words), traditional_(traditional) {}
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](int i) const { return words_[items_[i]]; }
    bool contains(std::string_view word) const;
    // The same words in a language: Traditional for zh_hant where the list
    // has Traditional forms.
    word_list in(language lang) const {
        return lang == language::zh_hant && traditional_ ? word_list(items_, count_, traditional_, traditional_) : *this;
    }

    class iterator {
    public:
        iterator(const word_list* l, int i) : list_(l), i_(i) {}
        std::string_view operator*() const { return (*list_)[i_]; }
        iterator& operator++() { return ++i_, *this; }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }

    private:
        const word_list* list_;
        int i_;
    };
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, count_}; }

private:
    const std::uint8_t* items_ = nullptr;
    int count_ = 0;
    const std::string_view* words_ = nullptr;
    const std::string_view* traditional_ = nullptr;
};

// One two-hour period (时辰) of a day: 子 (from 23:00 of the day before) to 亥.
struct hour_almanac {
    int start_hour;  // 23, 1, 3, … 21
    stem_branch pillar;
    spirit god;
    stem_branch clash;  // its branch is the one clashed: clash.animal() names the animal
    direction sha;
    word_list yi, ji;
};

// A count within a season's mark: 五九第4天, 初伏第1天.
struct season_count {
    std::string_view name;  // 一九 … 九九, or 初伏, 中伏, 末伏
    int day;                // [1:20]
};

struct day_almanac {
    sys_days day;
    stem_branch year_pillar;   // of the lunar year
    stem_branch month_pillar;  // of the solar month, from the day of its 节
    stem_branch day_pillar;
    duty officer;
    spirit god;
    int mansion;  // [0:27], 角 to 轸
    std::string_view mansion_name(language lang = language::zh_hans) const;  // such as 箕水豹
    bool mansion_lucky() const;
    std::string_view mansion_luck(language lang = language::zh_hans) const;  // 吉 or 凶
    stem_branch clash;  // the stem–branch clashed, such as 戊午
    std::string_view clash_animal() const { return clash.animal(); }
    direction sha;
    std::string_view pengzu_stem, pengzu_branch;  // 彭祖百忌
    std::string_view fetus;                       // 胎神, such as 占门碓外东南
    std::string_view nayin_year, nayin_month, nayin_day;
    std::string_view nine_star;  // such as 一白水天枢
    direction joy, wealth, fortune, yang_noble, yin_noble;  // 喜神 财神 福神 阳贵神 阴贵神
    word_list yi, ji, good_gods, bad_gods;
    int term;     // [1:24], the term the day's 候 belongs to
    int pentad;   // [0:2], 初候, 二候, 三候
    std::string_view phenology_name;  // such as 虎始交
    std::optional<season_count> nine_days, dog_days;
    std::string_view plum_rain;  // 入梅 or 出梅 on those days, otherwise empty
    std::array<hour_almanac, 12> hours;
};

// "大雪二候 虎始交": the day's 候 as almanacs print it.
std::string phenology_text(const day_almanac& a, language lang = language::zh_hans);
// "五九第4天", "初伏第1天".
std::string to_string(const season_count& c, language lang = language::zh_hans);

// The day's almanac as a page to read, within 80 terminal columns: the date,
// lunar date and pillars, then each field of the almanac's record on a line
// of its own (宜 and 忌 first), then the twelve periods. In Chinese, Simplified
// unless Traditional is asked for; the almanac has no other language.
std::string almanac_page(const day_almanac& a, language lang = language::zh_hans);

// The almanac of a day; out_of_range outside the days served.
result<day_almanac> almanac_of(sys_days day);

// Every activity the 宜 and 忌 tables know, in their order.
std::span<const std::string_view> almanac_activities();

// What a word someone writes for an activity names: the almanac's own word
// (开市), the same in Traditional characters (開市), or a word of everyday
// speech (搬家 names 移徙 and 入宅, 结婚 嫁娶).
struct activity_words {
    std::vector<std::string_view> activities;  // the activities it names, none for an unknown word
    // For an unknown word, up to three activities, the closest first: those
    // a synonym or a part of the word leads to, then those sharing a
    // character with it, then the fewest edits away.
    std::vector<std::string_view> closest;
    bool known() const { return !activities.empty(); }
};
activity_words find_activity(std::string_view word);

// The everyday words find_activity knows beside the almanac's own, in
// Simplified characters (for completion).
std::vector<std::string_view> activity_synonyms();

class holiday_overlay;
enum class country : std::uint8_t;

// Which days pick keeps beside those good for the activity.
struct pick_filter {
    bool off = false;       // days off only: weekends not worked and 休 days
    bool huangdao = false;  // 黄道 days only
    const holiday_overlay* holidays = nullptr;  // a person's arrangements for `off`
    country where{};  // whose days off: mainland China's unless told
};

// The almanacs of the days from `from` to `to`, both included, whose 宜
// holds an activity that `word` names (find_activity) and whose 忌 holds none
// of them. bad_argument for a word that names no activity or `from` after
// `to`; no_workday_data when `off` asks about days whose working status is
// not known.
result<std::vector<day_almanac>> pick_days(std::string_view word, sys_days from, sys_days to, pick_filter filter = {});
// The same days handed to `each` one by one as they are found, none kept;
// how many there were.
result<int> pick_each(std::string_view word, sys_days from, sys_days to, pick_filter filter,
                      const std::function<void(const day_almanac&)>& each);

}  // namespace tavrel
