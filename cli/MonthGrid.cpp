#include "MonthGrid.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Describe.h"
#include "Text.h"
#include "WorkdayText.h"

namespace cli {

namespace {

constexpr int kCell = 6;
constexpr int kListWidth = 80;

constexpr const char* kRed = "\x1b[31m";
constexpr const char* kGreen = "\x1b[32m";
constexpr const char* kReverse = "\x1b[7m";
constexpr const char* kReset = "\x1b[0m";

enum class Mark { none, term, festival };

struct Cell {
    std::string number;  // "10"
    std::string label;   // 初二, 立春, 春节, 闰二月
    Mark mark = Mark::none;
    bool today = false;
    std::string work;    // 休, 班 or nothing
};

// The month's name on its first day; in Chinese the last two by their old
// names, so that every name, 闰冬月 too, fits its cell.
std::string monthLabel(const tavrel::lunar_date& l, tavrel::language lang) {
    if (lang == tavrel::language::zh_hans || lang == tavrel::language::zh_hant) {
        const bool hant = lang == tavrel::language::zh_hant;
        std::string name = l.month == 11 ? "冬月" : l.month == 12 ? (hant ? "臘月" : "腊月") : std::string(l.month_name(lang));
        if (l.leap && l.month >= 11) name = (hant ? "閏" : "闰") + name;
        return name;
    }
    return l.month_label(lang);
}

Cell cellOf(tavrel::sys_days day, const tavrel::civil_date& c, const std::optional<tavrel::solar_term>& term,
            const tavrel::festival_set& festivals, const GridStyle& style) {
    Cell cell;
    cell.number = std::to_string(c.day);
    cell.today = style.today && *style.today == day;
    const tavrel::result<tavrel::lunar_date> l = tavrel::to_lunar(day, style.calendar);
    if (!l) return cell;
    // A label wider than the cell ("mùng 10") gives way to the day's number.
    auto fit = [&](std::string label, std::string_view star) {
        label += star;
        return displayWidth(label) <= kCell ? label : std::to_string(l->day) + std::string(star);
    };
    const std::string plain = l->day == 1 ? monthLabel(*l, style.lang) : std::string(l->day_name(style.lang));
    cell.label = fit(plain, "");
    // A term's or festival's name that does not fit the cell leaves the
    // lunar date there with a star; the lists below the grid name it.
    auto mark = [&](std::string_view name, Mark m) {
        cell.label = displayWidth(name) <= kCell ? std::string(name) : fit(plain, "*");
        cell.mark = m;
    };
    if (term) mark(term->name(style.lang), Mark::term);
    for (tavrel::festival f : festivals) {
        if (tavrel::is_term_day(f)) continue;
        mark(tavrel::name(f, style.lang), Mark::festival);
        break;
    }
    return cell;
}

std::string paint(const std::string& text, const char* code, bool color) {
    return color ? std::string(code) + text + kReset : text;
}

std::string cellText(const std::string& text, const Cell& cell, bool label, const GridStyle& style) {
    std::string s = center(text, kCell);
    // A one- or two-digit number centred in six columns leaves two spaces
    // after it for the mark.
    if (!label && !cell.work.empty()) s = s.substr(0, s.size() - 2) + cell.work;
    if (!style.color) return s;
    std::string codes;
    if (cell.today) codes += kReverse;
    if (label && cell.mark == Mark::term) codes += kGreen;
    if (label && cell.mark == Mark::festival) codes += kRed;
    if (!label && cell.work == "休") codes += kRed;
    return codes.empty() ? s : codes + s + kReset;
}

// Items of a list line, wrapped before kListWidth columns.
void appendList(std::string& out, const std::string& heading, const std::vector<std::string>& items) {
    if (items.empty()) return;
    std::string line = heading;
    int width = displayWidth(line);
    for (const std::string& item : items) {
        const int w = displayWidth(item);
        if (width + 2 + w > kListWidth) {
            out += line + "\n";
            line = "    ";
            width = 4;
        }
        line += "  " + item;
        width += 2 + w;
    }
    out += line + "\n";
}

std::string monthDay(const tavrel::civil_date& c, tavrel::language lang) { return tavrel::month_day_text(c.month, c.day, lang); }

}  // namespace

void appendMonth(std::string& out, int year, int month, const GridStyle& style) {
    const tavrel::sys_days first = *tavrel::to_days({year, month, 1});
    const int length = tavrel::days_in_month(year, month);

    // Title: the month and the lunar years it holds.
    std::string title = tavrel::month_title(year, month, style.lang);
    std::vector<int> lunarYears;
    std::vector<tavrel::sys_days> days;
    for (tavrel::sys_days d = first;; d += std::chrono::days(1)) {
        const tavrel::result<tavrel::civil_date> c = tavrel::to_civil(d);
        if (!c || c->month != month) break;
        days.push_back(d);
        const tavrel::result<tavrel::lunar_date> l = tavrel::to_lunar(d, style.calendar);
        if (l && (lunarYears.empty() || lunarYears.back() != l->year)) lunarYears.push_back(l->year);
        if (int(days.size()) == length) break;
    }
    for (int y : lunarYears) title += " · " + tavrel::lunar_year_text(y, style.lang, style.calendar);
    out += center(title, kMonthWidth);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';

    std::string header;
    for (unsigned i = 0; i < 7; ++i)  // Monday first
        header += (i ? " " : "") + center(tavrel::weekday_short(std::chrono::weekday((i + 1) % 7), style.lang), kCell);
    out += header;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';

    // Weeks: the day numbers above, the lunar labels below.
    std::vector<std::string> terms, festivals;
    bool unannounced = false;  // a day off of a year whose arrangement is not announced
    std::array<std::optional<Cell>, 7> week{};
    auto flush = [&] {
        for (bool label : {false, true}) {
            std::string line;
            for (size_t i = 0; i < 7; ++i) {
                if (i) line += ' ';
                line += week[i] ? cellText(label ? week[i]->label : week[i]->number, *week[i], label, style) : std::string(kCell, ' ');
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + '\n';
        }
        week.fill(std::nullopt);
    };
    for (tavrel::sys_days d : days) {
        const tavrel::civil_date c = *tavrel::to_civil(d);
        const size_t column = (std::chrono::weekday(d).iso_encoding() + 6) % 7;
        if (week[column]) flush();
        const std::optional<tavrel::solar_term> t = tavrel::term_on(d, style.calendar);
        const tavrel::festival_set dayFestivals = tavrel::festivals_on(d, style.calendar);
        week[column] = cellOf(d, c, t, dayFestivals, style);
        const auto status = style.calendar != tavrel::calendar::chinese ? tavrel::result<tavrel::day_status>(tavrel::errc::no_workday_data)
                            : style.holidays ? tavrel::status_of(d, *style.holidays)
                                             : tavrel::status_of(d);
        if (status && status->arranged()) {
            week[column]->work = status->workday ? "班" : "休";
            unannounced = unannounced || !status->announced;
        }
        if (t)
            terms.push_back(paint(std::string(t->name(style.lang)), kGreen, style.color) + " " + monthDay(c, style.lang) + " " +
                            tavrel::clock_text(t->hour, t->minute));
        for (tavrel::festival f : dayFestivals)
            festivals.push_back(paint(std::string(tavrel::name(f, style.lang)), kRed, style.color) + " " + monthDay(c, style.lang));
        if (column == 6) flush();
    }
    if (std::any_of(week.begin(), week.end(), [](const auto& c) { return c.has_value(); })) flush();
    appendList(out, std::string(tavrel::text(tavrel::word::solar_terms, style.lang)), terms);
    appendList(out, std::string(tavrel::text(tavrel::word::festivals, style.lang)), festivals);
    if (unannounced) out += "休班  " + unannouncedNote(year) + "，按法定节假日标出（含补假）\n";
}

}  // namespace cli
