#include "Describe.h"

#include <cstdio>

namespace cli {

namespace {

void appendInt(std::string& out, long v) {
    char buf[24];
    char* p = buf + sizeof buf;
    unsigned long u = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0) *--p = '-';
    out.append(p, size_t(buf + sizeof buf - p));
}

}  // namespace

std::string weekdayText(tavrel::sys_days day) {
    return "星期" + std::string(tavrel::weekday_name(std::chrono::weekday(day)));
}

std::string lunarYearText(int lunarYear) {
    const tavrel::stem_branch p = tavrel::year_pair(lunarYear);
    return std::string(p.name()) + "年（" + std::string(p.animal()) + "）";
}

std::string clockText(int hour, int minute) {
    const char text[5] = {char('0' + hour / 10 % 10), char('0' + hour % 10), ':', char('0' + minute / 10 % 10),
                          char('0' + minute % 10)};
    return std::string(text, 5);
}

void appendDayLine(std::string& out, tavrel::sys_days day) {
    const tavrel::civil_date c = *tavrel::to_civil(day);
    out += tavrel::to_string(c);
    out += ' ';
    out += weekdayText(day);
    const tavrel::result<tavrel::lunar_date> l = tavrel::to_lunar(day);
    if (l) {
        out += ' ';
        out += lunarYearText(l->year);
        out += l->month_name();
        out += l->day_name();
        if (l->day == 99) out += "(?)";
    }
    for (tavrel::festival f : tavrel::festivals_on(day)) {
        if (tavrel::is_term_day(f)) continue;  // told with its term below
        out += ' ';
        out += tavrel::name(f);
    }
    if (const std::optional<tavrel::solar_term> t = tavrel::term_on(day)) {
        out += ' ';
        out += t->name();
        out += ' ';
        out += clockText(t->hour, t->minute);
    }
    out += '\n';
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    out += '"';
}

void appendDayJson(std::string& out, tavrel::sys_days day) {
    const tavrel::civil_date c = *tavrel::to_civil(day);
    out += "{\"date\":\"";
    out += tavrel::to_string(c);
    out += "\",\"weekday\":";
    appendInt(out, long(std::chrono::weekday(day).iso_encoding()));
    out += ",\"weekday_text\":\"星期";
    out += tavrel::weekday_name(std::chrono::weekday(day));
    out += '"';
    const tavrel::result<tavrel::lunar_date> l = tavrel::to_lunar(day);
    if (l) {
        out += ",\"lunar\":{\"year\":";
        appendInt(out, l->year);
        out += ",\"month\":";
        appendInt(out, l->month);
        out += l->leap ? ",\"leap\":true,\"day\":" : ",\"leap\":false,\"day\":";
        appendInt(out, l->day);
        out += ",\"text\":\"";
        out += l->month_name();
        out += l->day_name();
        out += "\"},\"year_pillar\":\"";
        out += l->year_pair().name();
        out += "\",\"zodiac\":\"";
        out += l->animal();
        out += '"';
    }
    out += ",\"festivals\":[";
    bool first = true;
    for (tavrel::festival f : tavrel::festivals_on(day)) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += tavrel::name(f);
        out += '"';
    }
    out += "],\"term\":";
    if (const std::optional<tavrel::solar_term> t = tavrel::term_on(day)) {
        out += "{\"name\":\"";
        out += t->name();
        out += "\",\"time\":\"";
        out += clockText(t->hour, t->minute);
        out += "\",\"datetime\":\"";
        out += tavrel::to_string(t->date);
        out += 'T';
        out += clockText(t->hour, t->minute);
        out += "+08:00\"}";
    } else {
        out += "null";
    }
    out += "}\n";
}

}  // namespace cli
