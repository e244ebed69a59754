// A Gregorian month as a calendar page shows it.
#include "tavrel/month_view.h"

#include "IssuedMonths.h"
#include "MonthLabel.h"
#include "Reckoning.h"
#include "tavrel/describe.h"
#include "tavrel/holidays.h"

namespace tavrel {

namespace detail {

std::string cellMonthLabel(const lunar_date& l, language lang) {
    if (issuedName(l) != IssuedName::none) return l.month_label(lang);
    if (lang == language::zh_hans || lang == language::zh_hant) {
        const bool hant = lang == language::zh_hant;
        std::string name = l.month == 11 ? "冬月" : l.month == 12 ? (hant ? "臘月" : "腊月") : l.month_name(lang);
        if (l.leap && l.month >= 11) name = (hant ? "閏" : "闰") + name;
        return name;
    }
    return l.month_label(lang);
}

}  // namespace detail

std::string_view work_text(work_mark m, language lang) {
    if (lang == language::ko) return m == work_mark::off ? "휴" : m == work_mark::work ? "근" : "";
    return m == work_mark::off ? "休" : m == work_mark::work ? "班" : "";
}

result<month_view> month_view_of(int year, int month, calendar cal, language lang, const holiday_overlay* holidays,
                                 country where) {
    if (month < 1 || month > 12) return errc::bad_month;
    const result<sys_days> first = to_days({year, month, 1});
    if (!first) return first.error();
    month_view view{year, month, month_title(year, month, lang), {}, {}};
    const int length = days_in_month(year, month);
    view.days.reserve(size_t(length));
    int lastYear = 0;
    for (int d = 1; d <= length; ++d) {
        const sys_days day = *first + std::chrono::days(d - 1);
        const result<lunar_date> l = to_lunar(day, cal);
        if (!l) return l.error();
        month_cell cell{};
        cell.day = day;
        // Its own number: October 1582 runs 1–4, then 15–31.
        cell.day_of_month = detail::civilOf(detail::dayCount(day)).day;
        cell.column = int((std::chrono::weekday(day).iso_encoding() + 6) % 7);
        cell.lunar = *l;
        cell.term = term_on(day, cal);
        cell.festivals = festivals_on(day, cal);
        cell.lunar_label = l->day == 1 ? detail::cellMonthLabel(*l, lang) : std::string(l->day_name(lang));
        cell.label = cell.lunar_label;
        if (cell.term) {
            cell.label = cell.term->name(lang);
            cell.mark = cell_mark::term;
        }
        // A festival before the term: 元宵 on 雨水 (2000-02-19) is 元宵; 清明,
        // a festival named as its term, stays the term.
        for (festival f : cell.festivals) {
            if (is_term_day(f)) continue;
            cell.label = std::string(name(f, lang));
            cell.mark = cell_mark::festival;
            break;
        }
        if (cal == calendar::chinese || where != country::cn) {
            const result<day_status> s = holidays ? status_of(day, where, *holidays) : status_of(day, where);
            if (s && s->arranged()) {
                cell.work = s->workday ? work_mark::work : work_mark::off;
                cell.holiday = s->name;
                cell.announced = !s->provisional();
            }
        }
        if (d == 1 || l->year != lastYear) view.title += " · " + lunar_year_text(l->year, lang, cal);
        lastYear = l->year;
        // Japan and Korea mark only their named days off as possibly changing.
        const bool marked = where == country::cn ? cell.work != work_mark::none
                                                 : cell.work == work_mark::off && !cell.holiday.empty();
        if (marked && !cell.announced && view.work_note.empty()) {
            view.work_note = unannounced_note(year, where, lang);
            if (where == country::cn) view.work_note += lang == language::zh_hant ? "，按法定節假日標出（含補假）" : "，按法定节假日标出（含补假）";
        }
        view.days.push_back(std::move(cell));
    }
    return view;
}

}  // namespace tavrel
