// A day's almanac as a page to read: the command prints it, the window shows
// it, the export describes each day with it.
#include "tavrel/almanac.h"
#include "tavrel/describe.h"
#include "tavrel/lunar.h"

namespace tavrel {

namespace {

// The words of a list, or — when there are none.
std::string wordsText(const word_list& words) {
    if (words.empty()) return "—";
    std::string s;
    for (std::string_view w : words) {
        if (!s.empty()) s += ' ';
        s += w;
    }
    return s;
}

std::string str(std::string_view s) { return std::string(s); }

}  // namespace

std::string almanac_page(const day_almanac& a) {
    const lunar_date l = *to_lunar(a.day);
    std::string out;
    out += to_string(*to_civil(a.day)) + " 星期" + str(weekday_name(std::chrono::weekday(a.day))) + "  " +
           lunar_date_text(l) + "  " + str(a.month_pillar.name()) + "月 " + str(a.day_pillar.name()) + "日\n";
    out += "宜  " + wordsText(a.yi) + "\n";
    out += "忌  " + wordsText(a.ji) + "\n";
    out += "值神  " + str(name(a.god)) + "（" + str(spirit_type(a.god)) + "）  建除  " + str(name(a.officer)) +
           "  星宿  " + str(a.mansion_name()) + "（" + (a.mansion_lucky() ? "吉" : "凶") + "）\n";
    out += "冲煞  冲" + str(a.clash_animal()) + "（" + str(a.clash.name()) + "） 煞" + str(bare_name(a.sha)) +
           "  九星  " + str(a.nine_star) + "\n";
    out += "纳音  " + str(a.nayin_year) + "年 " + str(a.nayin_month) + "月 " + str(a.nayin_day) + "日  胎神  " +
           str(a.fetus) + "\n";
    out += "彭祖  " + str(a.pengzu_stem) + " " + str(a.pengzu_branch) + "\n";
    out += "方位  喜神" + str(name(a.joy)) + " 财神" + str(name(a.wealth)) + " 福神" + str(name(a.fortune)) + " 阳贵" +
           str(name(a.yang_noble)) + " 阴贵" + str(name(a.yin_noble)) + "\n";
    out += "吉神  " + wordsText(a.good_gods) + "\n";
    out += "凶煞  " + wordsText(a.bad_gods) + "\n";
    out += "物候  " + phenology_text(a);
    if (a.nine_days) out += "  " + to_string(*a.nine_days);
    if (a.dog_days) out += "  " + to_string(*a.dog_days);
    if (!a.plum_rain.empty()) out += "  " + str(a.plum_rain);
    out += "\n时辰\n";
    // Every god's name is two characters, so the columns keep in line.
    for (const hour_almanac& h : a.hours)
        out += "  " + clock_text(h.start_hour, 0) + " " + str(h.pillar.name()) + " " + str(name(h.god)) + " " +
               str(spirit_type(h.god)) + " 冲" + str(h.clash) + " 煞" + str(bare_name(h.sha)) + "  宜 " +
               wordsText(h.yi) + "  忌 " + wordsText(h.ji) + "\n";
    return out;
}

}  // namespace tavrel
