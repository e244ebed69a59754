#include "Describe.h"

#include <stdexcept>

#include "LineBuffer.h"

namespace cli {

std::string weekdayText(tavrel::sys_days day) {
    return "星期" + std::string(tavrel::weekday_short(std::chrono::weekday(day)));
}

std::string weekdayText(tavrel::sys_days day, tavrel::language lang) {
    return std::string(tavrel::weekday_text(std::chrono::weekday(day), lang));
}

std::string dateTimeText(const tavrel::civil_date& date, int hour, int minute, int utcOffset) {
    const int east = utcOffset < 0 ? -utcOffset : utcOffset;
    return tavrel::to_string(date) + "T" + tavrel::clock_text(hour, minute) + ":00" + (utcOffset < 0 ? "-" : "+") +
           tavrel::clock_text(east / 60, east % 60);
}

tavrel::errc appendDayLine(std::string& out, tavrel::sys_days day, tavrel::calendar cal, tavrel::language lang, bool eras) {
    const tavrel::result<tavrel::day_description> described = tavrel::describe_day(day, cal);
    if (!described) return described.error();
    const tavrel::day_description& d = *described;
    // In a language that puts spaces between words, the names that follow
    // are set apart by commas.
    const bool spaced = lang == tavrel::language::en || lang == tavrel::language::vi;
    out += tavrel::to_string(d.date);
    out += ' ';
    out += tavrel::weekday_text(d.weekday, lang);
    out += ' ';
    out += tavrel::lunar_date_text(d.lunar, lang, cal);
    if (cal == tavrel::calendar::japanese) {
        out += spaced ? ", " : " ";
        out += tavrel::name(tavrel::rokuyo_of(d.lunar), lang);
    }
    for (tavrel::festival f : d.named_festivals(lang)) {
        out += spaced ? ", " : " ";
        out += tavrel::name(f, lang);
    }
    if (d.term) {
        out += spaced ? ", " : " ";
        out += d.term->name(lang);
        out += ' ';
        out += tavrel::clock_text(d.term->hour, d.term->minute);
    }
    if (eras) {
        // Each regime's date; one the sources used beyond its reign in
        // brackets.
        for (const tavrel::era_date& e : tavrel::era_dates(day, lang, cal)) {
            out += e.beyond_reign ? " (" : " ";
            // Japan's dates need no regime but a court's (南朝, 北朝).
            const bool regime = cal == tavrel::calendar::japanese ? e.dynasty != "日本" : e.era.empty() || !e.dynasty.ends_with(e.era);
            if (regime) out += e.dynasty;
            out += e.text;
            if (e.beyond_reign) out += ')';
        }
    }
    out += '\n';
    return tavrel::errc::ok;
}

tavrel::errc appendDayJson(std::string& out, tavrel::sys_days day, tavrel::calendar cal, tavrel::language lang, bool eras) {
    const tavrel::result<tavrel::day_description> described = tavrel::describe_day(day, cal);
    if (!described) return described.error();
    const tavrel::day_description& d = *described;
    // Built in place. Every text below is a number or one of the program's
    // own names, none of which holds a character JSON would escape.
    // Room for a day's every era date: a divided age has up to a dozen, 2 KB.
    BasicLineBuffer<4096> line;
    line.put(R"({"date":")").put(tavrel::to_string(d.date));
    line.put(R"(","weekday":)").number(d.weekday.iso_encoding());
    line.put(R"(,"weekday_text":")").put(tavrel::weekday_text(d.weekday, lang));
    line.put(R"(","lunar":{"year":)").number(d.lunar.year);
    line.put(R"(,"month":)").number(d.lunar.month);
    line.put(R"(,"leap":)").put(d.lunar.leap ? "true" : "false");
    line.put(R"(,"day":)").number(d.lunar.day);
    line.put(R"(,"text":")").put(tavrel::lunar_day_text(d.lunar, lang));
    line.put(R"("},"year_pillar":")").put(d.lunar.year_pair().name(lang));
    line.put(R"(","zodiac":")").put(d.lunar.year_pair().animal(lang, cal));
    if (cal == tavrel::calendar::japanese) line.put(R"(","rokuyo":")").put(tavrel::name(tavrel::rokuyo_of(d.lunar), lang));
    // Every festival of the day, 清明 and 冬至 too.
    line.put(R"(","festivals":[)");
    for (int i = 0; i < d.festivals.count; ++i)
        line.put(i ? R"(,")" : R"(")").put(tavrel::name(d.festivals.items[size_t(i)], lang)).put(R"(")");
    line.put(R"(],"term":)");
    if (d.term) {
        const std::string time = tavrel::clock_text(d.term->hour, d.term->minute);
        line.put(R"({"name":")").put(d.term->name(lang));
        line.put(R"(","time":")").put(time);
        line.put(R"(","datetime":")").put(dateTimeText(d.term->date, d.term->hour, d.term->minute, d.term->utc_offset)).put(R"("})");
    } else {
        line.put("null");
    }
    if (eras) {
        // The names are the era table's and the program's own, none of which
        // holds a character JSON would escape (the generator checks).
        line.put(R"(,"eras":[)");
        bool first = true;
        thread_local std::vector<tavrel::era_date> dates;  // their strings' room kept from day to day
        tavrel::era_dates(day, lang, cal, dates);
        for (const tavrel::era_date& e : dates) {
            line.put(first ? R"({"dynasty":")" : R"(,{"dynasty":")").put(e.dynasty);
            first = false;
            line.put(R"(","emperor":")").put(e.emperor).put(R"(","era":")").put(e.era);
            line.put(R"(","year":)").number(e.year).put(R"(,"month":)").number(e.month);
            line.put(e.leap ? R"(,"leap":true,"day":)" : R"(,"leap":false,"day":)").number(e.day);
            line.put(R"(,"text":")").put(e.text).put(e.beyond_reign ? R"(","beyond_reign":true})" : R"(","beyond_reign":false})");
        }
        line.put("]");
    }
    line.put("}\n");
    if (line.overflowed()) throw std::length_error("a day's answer longer than its buffer");
    line.appendTo(out);
    return tavrel::errc::ok;
}

}  // namespace cli
