// The almanac of a day: the rules in code, the 宜忌 and 神煞 read from the
// generated tables.
#include "tavrel/almanac.h"

#include <algorithm>

#include "Reckoning.h"
#include "tables/AlmanacTables.h"
#include "tables/AlmanacWords.h"
#include "tavrel/holidays.h"
#include "tavrel/lunar.h"
#include "tavrel/terms.h"

namespace tavrel {

using namespace detail;
namespace tables = detail::almanac_tables;
namespace words = detail::almanac_words;

namespace {

// 1 January 1970 was a 斗 day, 7 of the 28 mansions.
constexpr int kMansionOf1970 = 7;

int floorMod(std::int64_t a, int b) { return int(((a % b) + b) % b); }

word_list listOf(const tables::ListRef& r, const std::string_view* simplified, const std::string_view* traditional) {
    return {tables::kListItems + r.offset, r.count, simplified, traditional};
}

const words::Catalogue& catalogue(language lang) { return words::kCatalogue[lang == language::zh_hant ? 1 : 0]; }

// The eight trigrams as the directions of the Later Heaven arrangement.
constexpr direction kan = direction::north, gen = direction::northeast, zhen = direction::east,
                    xun = direction::southeast, li = direction::south, kun = direction::southwest,
                    dui = direction::west, qian = direction::northwest;

// The day's stem decides where each god stands.
constexpr direction kJoy[10] = {gen, qian, kun, li, xun, gen, qian, kun, li, xun};            // 喜神
constexpr direction kWealth[10] = {gen, gen, kun, kun, kan, kan, zhen, zhen, li, li};        // 财神
constexpr direction kFortune[10] = {kan, kun, qian, xun, gen, kan, kun, qian, xun, gen};      // 福神
constexpr direction kYangNoble[10] = {kun, kun, dui, qian, gen, kan, li, gen, zhen, xun};     // 阳贵神
constexpr direction kYinNoble[10] = {gen, kan, qian, dui, kun, kun, gen, li, xun, zhen};      // 阴贵神

// 煞 lies south on 子 辰 申 days, east on 丑 巳 酉, north on 寅 午 戌, west on 卯 未 亥.
constexpr direction kSha[4] = {direction::south, direction::east, direction::north, direction::west};
direction shaOf(int branch) { return kSha[branch % 4]; }

// The god of a day (or hour): 青龙 stands on the branch four on from twice
// the month's (or day's) branch, counted back.
spirit spiritOf(int branch, int governing) { return spirit(floorMod(branch + 4 - 2 * governing, 12)); }

// The day of a term. The almanac of the first and last days served reckons
// from terms a year beyond them (冬至 of 32767 falls in October), which the
// model gives as it gives any other.
std::int32_t termDay(int year, int n) { return std::int32_t(dayOfMinute(termShownMinute(year, n))); }

// The days of a year's terms, 1–24, after the 冬至 of the year before (0),
// and of the 夏至 of the year before (25). A page of days asks for the same
// year again and again, so the last few stay with the thread that asked.
const std::int32_t* termDaysOf(int year) {
    struct Kept {
        int year = 0;
        bool used = false;
        std::int32_t days[26]{};
    };
    static thread_local Kept kept[4];
    static thread_local int next = 0;
    for (const Kept& k : kept)
        if (k.used && k.year == year) return k.days;
    Kept& k = kept[next];
    next = (next + 1) % 4;
    for (int n = 0; n <= 25; ++n) k.days[n] = n == 0 ? termDay(year - 1, 24) : n == 25 ? termDay(year - 1, 12) : termDay(year, n);
    k.year = year;
    k.used = true;
    return k.days;
}

int stemOf(std::int64_t day) { return dayPair(day).stem(); }
int branchOf(std::int64_t day) { return dayPair(day).branch(); }

// The first day from `from` on (itself included when `included`) whose stem
// (or branch) is `which`.
std::int32_t firstStemDay(std::int32_t from, int stem, bool included) {
    const std::int32_t start = included ? from : from + 1;
    return start + floorMod(stem - stemOf(start), 10);
}
std::int32_t firstBranchDay(std::int32_t from, int branch, bool included) {
    const std::int32_t start = included ? from : from + 1;
    return start + floorMod(branch - branchOf(start), 12);
}

// The 甲子 day nearest a solstice: the one before, or the next when the
// solstice lies 30 or more days after it.
std::int32_t nearestJiazi(std::int32_t solstice) {
    const int index = dayPair(solstice).index();
    return index > 29 ? solstice + (60 - index) : solstice - index;
}

}  // namespace

std::string_view almanac_word(std::string_view word, language lang) {
    if (lang != language::zh_hant) return word;
    const auto* end = std::end(words::kTraditional);
    const auto* w = std::lower_bound(std::begin(words::kTraditional), end, word,
                                     [](const words::Traditional& t, std::string_view v) { return t.simplified < v; });
    return w != end && w->simplified == word ? w->traditional : word;
}

std::string_view name(duty d, language lang) { return almanac_word(tables::kDutyNames[int(d)], lang); }
std::string_view key(duty d) {
    constexpr std::string_view kKeys[12] = {"jian", "chu", "man", "ping", "ding", "zhi",
                                            "po",   "wei", "cheng", "shou", "kai", "bi"};
    return kKeys[int(d)];
}
std::string_view name(spirit s, language lang) { return almanac_word(tables::kSpiritNames[int(s)], lang); }
std::string_view key(spirit s) {
    constexpr std::string_view kKeys[12] = {"qing_long", "ming_tang", "tian_xing", "zhu_que", "jin_kui", "tian_de",
                                            "bai_hu",    "yu_tang",   "tian_lao",  "xuan_wu", "si_ming", "gou_chen"};
    return kKeys[int(s)];
}
std::string_view key(direction d) {
    constexpr std::string_view kKeys[8] = {"north", "northeast", "east", "southeast",
                                           "south", "southwest", "west", "northwest"};
    return kKeys[int(d)];
}
bool huangdao(spirit s) {
    switch (s) {
    case spirit::qing_long: case spirit::ming_tang: case spirit::jin_kui:
    case spirit::tian_de: case spirit::yu_tang: case spirit::si_ming: return true;
    default: return false;
    }
}

std::string_view spirit_type(spirit s, language lang) { return catalogue(lang).god_types[huangdao(s) ? 0 : 1]; }
std::string_view name(direction d, language lang) { return catalogue(lang).directions[int(d)]; }
std::string_view bare_name(direction d, language lang) { return catalogue(lang).bare_directions[int(d)]; }

bool word_list::contains(std::string_view word) const {
    for (int i = 0; i < count_; ++i)
        if ((*this)[i] == word) return true;
    return false;
}

std::string_view day_almanac::mansion_name(language lang) const { return almanac_word(tables::kMansionNames[mansion], lang); }
bool day_almanac::mansion_lucky() const { return tables::kMansionGood[mansion]; }
std::string_view day_almanac::mansion_luck(language lang) const { return catalogue(lang).luck[mansion_lucky() ? 0 : 1]; }

std::span<const std::string_view> almanac_activities() { return tables::kActivities; }

std::string phenology_text(const day_almanac& a, language lang) {
    const language chinese = lang == language::zh_hant ? lang : language::zh_hans;
    return std::string(term_name(a.term, chinese)) + std::string(catalogue(lang).pentads[a.pentad]) + " " +
           std::string(almanac_word(a.phenology_name, lang));
}

std::string to_string(const season_count& c, language lang) {
    // {0}第{1}天
    const std::string_view pattern = catalogue(lang).day_count;
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 3) == "{0}") out += almanac_word(c.name, lang), i += 2;
        else if (pattern.substr(i, 3) == "{1}") out += std::to_string(c.day), i += 2;
        else out += pattern[i];
    }
    return out;
}

result<day_almanac> almanac_of(sys_days d) {
    const result<civil_date> c = to_civil(d);
    if (!c) return c.error();
    const std::int32_t n = dayCount(d);

    day_almanac a{};
    a.day = d;
    const result<lunar_date> lunar = to_lunar(d);
    if (!lunar) return lunar.error();
    a.year_pillar = year_pair(lunar->year);
    a.day_pillar = dayPair(n);

    // The terms of the year of the day's terms: from the 冬至 before it
    // (days[0]) to the next (days[24]). Far from the present the civil
    // calendar drifts against the terms, so that year is sought.
    int ty = c->year;
    const std::int32_t* days = termDaysOf(ty);  // days[k]: term k of year ty, and days[0] the 冬至 of ty − 1
    while (n < days[0]) days = termDaysOf(--ty);
    while (n >= days[24]) days = termDaysOf(++ty);

    // The solar month, from the day of its 节 (whatever its minute): the
    // latest odd term on or before the day, 大雪 of the year before when
    // none is; its year begins at 立春, as for the four pillars.
    int jie = 23, jieYear = ty - 1;
    for (int k = 1; k <= 23; k += 2)
        if (days[k] <= n) jie = k, jieYear = ty;
    const int monthFromYin = (jie + 21) / 2 % 12;  // 立春 (3) → 0, 小寒 (1) → 11
    const int pillarYear = jieYear == ty && jie >= 3 ? ty : ty - 1;
    a.month_pillar = monthPair(year_pair(pillarYear), monthFromYin);
    const int dayStem = a.day_pillar.stem(), dayBranch = a.day_pillar.branch();
    const int monthBranch = a.month_pillar.branch();

    a.officer = duty(floorMod(dayBranch - monthBranch, 12));
    a.god = spiritOf(dayBranch, monthBranch);
    a.mansion = floorMod(std::int64_t(n) + kMansionOf1970, 28);
    // The clash: the branch six on, with the stem four on (戊午 for 甲子).
    a.clash = stem_branch(a.day_pillar.index() + 54);  // 54 is 4 stems and 6 branches on
    a.sha = shaOf(dayBranch);
    a.pengzu_stem = tables::kPengzuStem[dayStem];
    a.pengzu_branch = tables::kPengzuBranch[dayBranch];
    a.fetus = tables::kFetus[a.day_pillar.index()];
    a.nayin_year = tables::kNayin[a.year_pillar.index() / 2];
    a.nayin_month = tables::kNayin[a.month_pillar.index() / 2];
    a.nayin_day = tables::kNayin[a.day_pillar.index() / 2];
    a.joy = kJoy[dayStem];
    a.wealth = kWealth[dayStem];
    a.fortune = kFortune[dayStem];
    a.yang_noble = kYangNoble[dayStem];
    a.yin_noble = kYinNoble[dayStem];
    a.yi = listOf(tables::kDayYi[a.month_pillar.index()][a.day_pillar.index()], tables::kActivities, words::kActivitiesHant);
    a.ji = listOf(tables::kDayJi[a.month_pillar.index()][a.day_pillar.index()], tables::kActivities, words::kActivitiesHant);
    a.good_gods = listOf(tables::kGoodGods[monthBranch][a.day_pillar.index()], tables::kGods, words::kGodsHant);
    a.bad_gods = listOf(tables::kBadGods[monthBranch][a.day_pillar.index()], tables::kGods, words::kGodsHant);

    const std::int32_t lastSummer = days[25];

    // 候: five days each, from the latest term on or before the day.
    int k = 23;
    while (days[k] > n) --k;
    a.term = k == 0 ? 24 : k;
    a.pentad = std::min((n - days[k]) / 5, 2);
    a.phenology_name = tables::kPhenology[(a.term % 24) * 3 + a.pentad];

    // 数九, from the 冬至 before.
    const words::Catalogue& w = catalogue(language::zh_hans);
    if (n - days[0] < 81) a.nine_days = season_count{w.nines[(n - days[0]) / 9], (n - days[0]) % 9 + 1};

    // 三伏: 庚 is stem 6.
    const std::int32_t summer = days[12], autumn = days[15];
    const std::int32_t chufu = firstStemDay(summer, 6, true) + 20;
    const std::int32_t mofu = firstStemDay(autumn, 6, true);
    if (n >= chufu && n < chufu + 10) a.dog_days = season_count{w.dog_days[0], n - chufu + 1};
    else if (n >= chufu + 10 && n < mofu) a.dog_days = season_count{w.dog_days[1], n - chufu - 9};
    else if (n >= mofu && n < mofu + 10) a.dog_days = season_count{w.dog_days[2], n - mofu + 1};

    // 入梅 on the first 丙 (2) day from 芒种, 出梅 on the first 未 (7) day from
    // 小暑; a term that falls on such a day is itself the mark, as 夏至 on a
    // 庚 day counts for 三伏.
    if (n == firstStemDay(days[11], 2, true)) a.plum_rain = w.plum_rain[0];
    if (n == firstBranchDay(days[13], 7, true)) a.plum_rain = w.plum_rain[1];

    // 九星: up from 一白 since the 甲子 nearest 冬至, down from 九紫 since the
    // one nearest 夏至, whichever began last.
    struct Start {
        std::int32_t day;
        bool up;
    } starts[4] = {{nearestJiazi(lastSummer), false}, {nearestJiazi(days[0]), true},
                   {nearestJiazi(summer), false}, {nearestJiazi(days[24]), true}};
    const Start* last = nullptr;
    for (const Start& st : starts)
        if (st.day <= n && (!last || st.day > last->day)) last = &st;
    if (!last) return errc::out_of_range;
    a.nine_star = tables::kNineStars[last->up ? floorMod(n - last->day, 9) : 8 - floorMod(n - last->day, 9)];

    // The twelve periods, 子 first.
    for (int h = 0; h < 12; ++h) {
        hour_almanac& hour = a.hours[size_t(h)];
        hour.start_hour = h == 0 ? 23 : 2 * h - 1;
        hour.pillar = hourPair(a.day_pillar, h);
        hour.god = spiritOf(h, dayBranch);
        hour.clash = stem_branch((h + 6) % 12);
        hour.sha = shaOf(h);
        hour.yi = listOf(tables::kHourYi[a.day_pillar.index()][h], tables::kActivities, words::kActivitiesHant);
        hour.ji = listOf(tables::kHourJi[a.day_pillar.index()][h], tables::kActivities, words::kActivitiesHant);
    }
    return a;
}

result<std::vector<day_almanac>> pick_days(std::string_view word, sys_days from, sys_days to, pick_filter filter) {
    std::vector<day_almanac> days;
    const result<int> found = pick_each(word, from, to, filter, [&](const day_almanac& a) { days.push_back(a); });
    if (!found) return found.error();
    return days;
}

result<int> pick_each(std::string_view word, sys_days from, sys_days to, pick_filter filter,
                      const std::function<void(const day_almanac&)>& each) {
    const activity_words named = find_activity(word);
    if (!named.known()) return errc::bad_argument;
    if (from > to) return errc::reversed_span;
    if (filter.off && (from < first_workday_day(filter.where) || to > last_workday_day(filter.where)))
        return errc::no_workday_data;
    auto holds = [&](const word_list& list) {
        return std::any_of(named.activities.begin(), named.activities.end(), [&](std::string_view a) { return list.contains(a); });
    };
    int found = 0;
    for (sys_days d = from; d <= to; d += std::chrono::days(1)) {
        const result<day_almanac> a = almanac_of(d);
        if (!a) return a.error();
        if (!holds(a->yi) || holds(a->ji)) continue;
        if (filter.huangdao && !huangdao(a->god)) continue;
        if (filter.off) {
            const result<bool> worked =
                filter.holidays ? is_workday(d, filter.where, *filter.holidays) : is_workday(d, filter.where);
            if (!worked || *worked) continue;
        }
        each(*a);
        ++found;
    }
    return found;
}

}  // namespace tavrel
