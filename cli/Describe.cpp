#include "Describe.h"

#include "Json.h"

namespace cli {

std::string weekdayText(tavrel::sys_days day) {
    return "星期" + std::string(tavrel::weekday_name(std::chrono::weekday(day)));
}

std::string dateTimeText(const tavrel::civil_date& date, int hour, int minute) {
    return tavrel::to_string(date) + "T" + tavrel::clock_text(hour, minute) + ":00+08:00";
}

void appendDayLine(std::string& out, tavrel::sys_days day) {
    const tavrel::day_description d = *tavrel::describe_day(day);
    out += tavrel::to_string(d.date);
    out += " 星期";
    out += tavrel::weekday_name(d.weekday);
    out += ' ';
    out += tavrel::lunar_date_text(d.lunar);
    for (tavrel::festival f : d.named_festivals()) {
        out += ' ';
        out += tavrel::name(f);
    }
    if (d.term) {
        out += ' ';
        out += d.term->name();
        out += ' ';
        out += tavrel::clock_text(d.term->hour, d.term->minute);
    }
    out += '\n';
}

void appendDayJson(std::string& out, tavrel::sys_days day) {
    const tavrel::day_description d = *tavrel::describe_day(day);
    JsonWriter j(out);
    j.beginObject()
        .member("date", tavrel::to_string(d.date))
        .member("weekday", int(d.weekday.iso_encoding()))
        .member("weekday_text", weekdayText(day));
    j.key("lunar")
        .beginObject()
        .member("year", d.lunar.year)
        .member("month", d.lunar.month)
        .member("leap", d.lunar.leap)
        .member("day", d.lunar.day)
        .member("text", std::string(d.lunar.month_name()) + std::string(d.lunar.day_name()))
        .endObject();
    j.member("year_pillar", d.lunar.year_pair().name()).member("zodiac", d.lunar.animal());
    // Every festival of the day, 清明 and 冬至 too.
    j.key("festivals").beginArray();
    for (tavrel::festival f : d.festivals) j.value(tavrel::name(f));
    j.endArray();
    j.key("term");
    if (d.term)
        j.beginObject()
            .member("name", d.term->name())
            .member("time", tavrel::clock_text(d.term->hour, d.term->minute))
            .member("datetime", dateTimeText(d.term->date, d.term->hour, d.term->minute))
            .endObject();
    else
        j.null();
    j.endObject();
    out += '\n';
}

}  // namespace cli
