/*
 * Gives months that were issued under a special name their name, then its text in six languages,
 * long or short. issuedName turns a lunar date into an enumerator, and issuedText uses that
 * enumerator to pick a table row. Both steps lean on the enumerators' order, so the enum and the
 * two tables must change together.
 */
#include "IssuedMonths.h"

namespace tavrel::detail {

IssuedName issuedName(const lunar_date& d) {
    if (d.year > 762) return IssuedName::none;
    // Leap months are settled inside this branch, so a leap month never takes one of the names
    // from 689 on below.
    if (d.leap) {
        if (d.month == 12 && d.year >= -721 && d.year <= -222) return IssuedName::thirteenth;
        if (d.month == 9 && d.year >= -221 && d.year <= -104) return IssuedName::laterNinth;
        if (d.month == 12 && (d.year == 23 || d.year == 239)) return IssuedName::laterTwelfth;
        return IssuedName::none;
    }
    // 载初元年正月 (18 December 689) to 久视元年一月 (700).
    if (d.year >= 689 && d.year <= 699 && d.month >= 11) return d.month == 11 ? IssuedName::zhouZheng : IssuedName::zhouLa;
    // The lunar year turns before 一月, so this span lies one year later than the one above: months
    // 11 and 12 of 689 run on into month 1 of 690.
    if (d.year >= 690 && d.year <= 700 && d.month == 1) return IssuedName::zhouOne;
    // 建子月 (2 December 761) to 建辰月 (30 March 762).
    if (d.year == 761 && d.month >= 11) return d.month == 11 ? IssuedName::jianZi : IssuedName::jianChou;
    // Month 3 gives jianYin + 2, which is jianChen; the three enumerators must stay adjacent.
    if (d.year == 762 && d.month <= 3) return IssuedName(int(IssuedName::jianYin) + d.month - 1);
    return IssuedName::none;
}

namespace {

// By language: zh-Hans, zh-Hant, en, ko, vi, ja.
struct Names {
    // Indexed by int(language), so the columns must keep that enum's order.
    std::string_view text[6];
};
constexpr Names kNames[] = {
    {{"十三月", "十三月", "Thirteenth Month", "13월", "tháng 13", "十三月"}},
    {{"后九月", "後九月", "Later Ninth Month", "후9월", "tháng 9 sau", "後九月"}},
    {{"后十二月", "後十二月", "Later Twelfth Month", "후12월", "tháng 12 sau", "後十二月"}},
    {{"正月", "正月", "Zheng Month", "정월", "tháng Chính", "正月"}},
    {{"腊月", "臘月", "La Month", "납월", "tháng Lạp", "臘月"}},
    {{"一月", "一月", "Month One", "일월", "tháng Nhất", "一月"}},
    {{"建子月", "建子月", "Jianzi Month", "건자월", "tháng Kiến Tý", "建子月"}},
    {{"建丑月", "建丑月", "Jianchou Month", "건축월", "tháng Kiến Sửu", "建丑月"}},
    {{"建寅月", "建寅月", "Jianyin Month", "건인월", "tháng Kiến Dần", "建寅月"}},
    {{"建卯月", "建卯月", "Jianmao Month", "건묘월", "tháng Kiến Mão", "建卯月"}},
    {{"建辰月", "建辰月", "Jianchen Month", "건진월", "tháng Kiến Thìn", "建辰月"}},
};
// A grid's cell keeps to three characters in Chinese.
constexpr Names kShort[] = {
    {{"十三月", "十三月", "Mo13", "13월", "Th13", "十三月"}},
    {{"后九月", "後九月", "Mo9L", "후9월", "Th9S", "後九月"}},
    {{"后腊月", "後臘月", "Mo12L", "후12월", "Th12S", "後臘月"}},
    {{"正月", "正月", "Zheng", "정월", "ThCh", "正月"}},
    {{"腊月", "臘月", "La", "납월", "ThL", "臘月"}},
    {{"一月", "一月", "Mo1", "일월", "ThN", "一月"}},
    {{"建子月", "建子月", "Zi", "건자월", "KTý", "建子月"}},
    {{"建丑月", "建丑月", "Chou", "건축월", "KSửu", "建丑月"}},
    {{"建寅月", "建寅月", "Yin", "건인월", "KDần", "建寅月"}},
    {{"建卯月", "建卯月", "Mao", "건묘월", "KMão", "建卯月"}},
    {{"建辰月", "建辰月", "Chen", "건진월", "KThìn", "建辰月"}},
};

}  // namespace

std::string_view issuedText(IssuedName name, language lang, bool shortForm) {
    if (name == IssuedName::none) return {};
    // `none` has no row, hence the minus one: laterNinth is 2 and reads row 1.
    return (shortForm ? kShort : kNames)[int(name) - 1].text[int(lang)];
}

}  // namespace tavrel::detail
