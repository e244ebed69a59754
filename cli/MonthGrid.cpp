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

struct Cell {
    std::string number;  // "10"
    std::string label;   // 初二, 立春, 春节, 闰二月
    tavrel::cell_mark mark = tavrel::cell_mark::none;
    bool today = false;
    std::string work;    // 休, 班 or nothing
};

// The library's cell in six columns: a label wider than the cell gives way
// to the lunar date with a star (the lists below the grid name the term or
// festival), and a lunar date wider still ("mùng 10") to the day's number.
// The language the 六曜 are written in: the grid's, unless a name is too
// wide for the cell ("Butsumetsu"); then all six in characters, as
// Japanese calendars print them.
tavrel::language rokuyoLanguage(tavrel::language lang) {
    for (int i = 0; i < 6; ++i)
        if (displayWidth(tavrel::name(tavrel::rokuyo(i), lang)) > kCell) return tavrel::language::zh_hant;
    return lang;
}

Cell cellOf(const tavrel::month_cell& c, const GridStyle& style, tavrel::language rokuyoLang) {
    Cell cell;
    cell.number = std::to_string(c.day_of_month);
    cell.today = style.today && *style.today == c.day;
    cell.mark = c.mark;
    cell.work = std::string(tavrel::work_text(c.work, style.lang));
    auto fit = [&](std::string label, std::string_view star) {
        label += star;
        return displayWidth(label) <= kCell ? label : std::to_string(c.lunar.day) + std::string(star);
    };
    cell.label = displayWidth(c.label) <= kCell ? c.label : fit(c.lunar_label, c.mark == tavrel::cell_mark::none ? "" : "*");
    if (style.rokuyo) {
        // The month's list below names its terms and festivals.
        const tavrel::result<tavrel::rokuyo> r = tavrel::rokuyo_on(c.day);
        cell.label = r ? std::string(tavrel::name(*r, rokuyoLang)) : std::string();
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
    if (label && cell.mark == tavrel::cell_mark::term) codes += kGreen;
    if (label && cell.mark == tavrel::cell_mark::festival) codes += kRed;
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

tavrel::errc appendMonth(std::string& out, int year, int month, const GridStyle& style) {
    const tavrel::result<tavrel::month_view> made =
        tavrel::month_view_of(year, month, style.calendar, style.lang, style.holidays, style.country);
    if (!made) return made.error();
    const tavrel::month_view& view = *made;

    out += center(view.title, kMonthWidth);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';

    std::string header;
    for (unsigned i = 0; i < 7; ++i)  // Monday first
        header += (i ? " " : "") + center(tavrel::weekday_short(std::chrono::weekday((i + 1) % 7), style.lang), kCell);
    out += header;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';

    // Weeks: the day numbers above, the lunar labels below.
    std::vector<std::string> terms, festivals, daysOff;
    bool starred = false;  // a label cut to its lunar day, marked *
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
    const tavrel::language rokuyoLang = rokuyoLanguage(style.lang);
    for (const tavrel::month_cell& c : view.days) {
        const size_t column = size_t(c.column);
        if (week[column]) flush();
        week[column] = cellOf(c, style, rokuyoLang);
        starred = starred || week[column]->label.ends_with('*');
        const tavrel::civil_date date{year, month, c.day_of_month};
        if (style.country != tavrel::country::cn && c.work == tavrel::work_mark::off && !c.holiday.empty())
            daysOff.push_back(paint(std::string(c.holiday), kRed, style.color) + " " + monthDay(date, style.lang));
        if (c.term)
            terms.push_back(paint(std::string(c.term->name(style.lang)), kGreen, style.color) + " " + monthDay(date, style.lang) +
                            " " + tavrel::clock_text(c.term->hour, c.term->minute));
        for (tavrel::festival f : c.festivals)
            festivals.push_back(paint(std::string(tavrel::name(f, style.lang)), kRed, style.color) + " " + monthDay(date, style.lang));
        if (column == 6) flush();
    }
    if (std::any_of(week.begin(), week.end(), [](const auto& c) { return c.has_value(); })) flush();
    appendList(out, std::string(tavrel::text(tavrel::word::solar_terms, style.lang)), terms);
    appendList(out, std::string(tavrel::text(tavrel::word::festivals, style.lang)), festivals);
    if (const std::string_view star = tavrel::text(tavrel::word::star_note, style.lang); starred && star != "-")
        out += std::string(star) + "\n";
    switch (style.country) {
    case tavrel::country::cn:
        if (!view.work_note.empty()) out += "休班  " + view.work_note + "\n";
        break;
    case tavrel::country::jp:
        appendList(out, "休日", daysOff);
        if (!view.work_note.empty()) out += "休日  " + view.work_note + "\n";
        break;
    case tavrel::country::kr:
        appendList(out, "공휴일", daysOff);
        if (!view.work_note.empty()) out += "공휴일  " + view.work_note + "\n";
        break;
    }
    return tavrel::errc::ok;
}

}  // namespace cli
