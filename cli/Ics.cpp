#include "Ics.h"

#include <algorithm>

#include "Help.h"
#include "Version.h"

namespace cli {

namespace {

constexpr size_t kFoldAt = 75;  // octets a line may hold, CRLF not counted
constexpr size_t kDrainAt = 1 << 16;

void appendTwo(std::string& out, unsigned v) {
    out += char('0' + v / 10 % 10);
    out += char('0' + v % 10);
}

// YYYYMMDD of a day. iCalendar dates have four-digit years 0000–9999; the
// export keeps to those.
std::string dateValue(tavrel::sys_days day) {
    const std::chrono::year_month_day ymd(day);  // proleptic Gregorian, as RFC 5545 counts
    std::string s;
    const int y = int(ymd.year());
    appendTwo(s, unsigned(y / 100));
    appendTwo(s, unsigned(y % 100));
    appendTwo(s, unsigned(ymd.month()));
    appendTwo(s, unsigned(ymd.day()));
    return s;
}

std::string dateTimeValue(std::chrono::sys_seconds t) {
    const auto day = std::chrono::floor<std::chrono::days>(t);
    const std::chrono::hh_mm_ss hms(t - day);
    std::string s = dateValue(day) + "T";
    appendTwo(s, unsigned(hms.hours().count()));
    appendTwo(s, unsigned(hms.minutes().count()));
    appendTwo(s, unsigned(hms.seconds().count()));
    return s + "Z";
}

}  // namespace

std::string IcsWriter::escapeText(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            s += '\\';
            s += c;
        } else if (c == '\n') {
            s += "\\n";
        } else if (c == '\r' || (static_cast<unsigned char>(c) < 0x20 && c != '\t')) {
            continue;  // control characters have no place in a TEXT value
        } else {
            s += c;
        }
    }
    return s;
}

void IcsWriter::appendLine(std::string& out, std::string_view name, std::string_view value) {
    // Fold: the first line holds up to 75 octets, each continuation a space
    // and up to 74; a break never falls inside a UTF-8 character.
    out += name;
    out += ':';
    size_t room = name.size() + 2 < kFoldAt ? kFoldAt - name.size() - 1 : 1;
    while (value.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
        // Text is checked to be UTF-8 where it comes in, so a character
        // always starts within three octets; never fold to nothing.
        if (cut == 0) cut = room;
        out.append(value.data(), cut);
        out += "\r\n ";
        value.remove_prefix(cut);
        room = kFoldAt - 1;
    }
    out += value;
    out += "\r\n";
}

IcsWriter::IcsWriter(Sink sink, std::string_view calendarName, std::chrono::sys_seconds stamp)
    : sink_(std::move(sink)), stamp_(dateTimeValue(stamp)) {
    out_.reserve(kDrainAt + 4096);
    appendLine(out_, "BEGIN", "VCALENDAR");
    appendLine(out_, "VERSION", "2.0");
    appendLine(out_, "PRODID", "-//Tavrel//tavrel " TAVREL_VERSION "//ZH");
    appendLine(out_, "CALSCALE", "GREGORIAN");
    appendLine(out_, "METHOD", "PUBLISH");
    appendLine(out_, "X-WR-CALNAME", escapeText(calendarName));
}

void IcsWriter::drain(size_t atLeast) {
    if (out_.size() < atLeast) return;
    if (!failed_ && !sink_(out_)) failed_ = true;
    out_.clear();
}

void IcsWriter::add(const IcsEvent& e) {
    ++events_;
    if (failed_) return;
    appendLine(out_, "BEGIN", "VEVENT");
    appendLine(out_, "UID", e.uid);
    appendLine(out_, "DTSTAMP", stamp_);
    if (e.allDay) {
        appendLine(out_, "DTSTART;VALUE=DATE", dateValue(e.day));
        appendLine(out_, "DTEND;VALUE=DATE", dateValue(e.day + std::chrono::days(e.days)));
    } else {
        // A term is an instant; the event lasts its minute.
        appendLine(out_, "DTSTART", dateTimeValue(e.start));
        appendLine(out_, "DTEND", dateTimeValue(e.start + std::chrono::minutes(1)));
    }
    appendLine(out_, "SUMMARY", escapeText(e.summary));
    if (!e.description.empty()) appendLine(out_, "DESCRIPTION", escapeText(e.description));
    if (!e.category.empty()) appendLine(out_, "CATEGORIES", escapeText(e.category));
    if (e.tentative) appendLine(out_, "STATUS", "TENTATIVE");
    appendLine(out_, "TRANSP", "TRANSPARENT");
    appendLine(out_, "END", "VEVENT");
    drain(kDrainAt);
}

bool IcsWriter::finish() {
    appendLine(out_, "END", "VCALENDAR");
    drain(0);
    return !failed_;
}

}  // namespace cli
