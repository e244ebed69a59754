// An iCalendar (RFC 5545) writer for what the command exports: one calendar
// of all-day and timed events, lines folded at 75 octets, CRLF line ends.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "tavrel/tavrel.h"

namespace cli {

struct IcsEvent {
    std::string uid;       // the same every time the same event is exported
    std::string summary;
    std::string description;
    std::string category;
    bool allDay = true;
    tavrel::sys_days day{};                                  // all-day events
    int days = 1;                                            // … and how many days they last
    std::chrono::sys_time<std::chrono::minutes> start{};  // timed events, UTC
    bool tentative = false;  // STATUS:TENTATIVE: it may change (a year not announced)
};

// Writes the calendar as it goes: whenever some 64 KiB have gathered they
// are handed to `sink`, so that memory stays small for any span.
class IcsWriter {
public:
    // Takes the text written so far; false when it could not be kept, after
    // which the writer writes nothing more.
    using Sink = std::function<bool(std::string_view text)>;

    // Starts the calendar: VERSION, PRODID, CALSCALE, METHOD and its name.
    IcsWriter(Sink sink, std::string_view calendarName, std::chrono::sys_seconds stamp);
    void add(const IcsEvent& event);
    // Events added so far.
    std::size_t events() const { return events_; }
    // Ends the calendar and hands over the rest; false if the sink failed
    // at any time.
    bool finish();

    // One content line "NAME:VALUE", folded and ended with CRLF.
    static void appendLine(std::string& out, std::string_view name, std::string_view value);
    // A TEXT value with backslash, semicolon, comma and newline escaped.
    static std::string escapeText(std::string_view text);

private:
    void drain(size_t atLeast);

    Sink sink_;
    std::string out_;
    std::string stamp_;  // DTSTAMP, UTC
    bool failed_ = false;
    std::size_t events_ = 0;
};

}  // namespace cli
