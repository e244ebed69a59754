// The `tavrel` command: its subcommands over one set of streams, so that the
// program, its tests and its fuzz target run the same code.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SafeFile.h"
#include "tavrel/tavrel.h"

namespace cli {

struct LocalMoment {
    tavrel::civil_date date;
    int hour;
    int minute;
};

struct Io {
    std::string out;  // written to standard output as it grows
    std::string err;  // standard error
    // Reads one line of standard input without its newline; false at the end.
    std::function<bool(std::string&)> readLine;
    // Hands what `out` holds to standard output and empties it.
    std::function<void()> flush;
    // Hands what `err` holds to standard error and empties it.
    std::function<void()> flushErr;
    // Whether more standard input can be read at once, without waiting.
    std::function<bool()> inputWaiting;
    // Opens a file to be written whole or not at all (AtomicFile::open when
    // empty); null and a reason on failure.
    std::function<std::unique_ptr<OutputFile>(const std::string& path, std::string& error)> openFile;
    // Reads an arrangement file whole into `text`; false and a reason on
    // failure (the file system when empty).
    std::function<bool(const std::string& path, std::string& text, std::string& error)> readFile;
    // Each input answers one JSON line: one without an answer (a bad or empty
    // line) gives {"input": …, "error": …} in its place, so that the n-th
    // answer is the n-th line. Set by the commands' --json.
    bool jsonLines = false;
    bool outIsTerminal = false;
    bool inIsTerminal = false;  // standard input is a terminal: nothing to read from it
    // Standard input is a file, all there to be read: its lines may be
    // answered in blocks on `cores` threads, nobody waiting for one answer.
    bool inIsFile = false;
    unsigned cores = 1;
    bool noColorSet = false;  // NO_COLOR is set and not empty
    std::string holidayFolder;  // the folder of arrangement files; none when empty
    std::chrono::sys_seconds utcNow{};  // the system clock, UTC
    // TAVREL_CALENDAR, when set: the calendar when no --calendar is given.
    std::optional<std::string> calendarVariable;
    // The calendar the command reckons in: --calendar, else TAVREL_CALENDAR,
    // else the Chinese. Set by run().
    tavrel::calendar calendar = tavrel::calendar::chinese;
    bool calendarGiven = false;  // by --calendar
    // TAVREL_LANG, when set, and the locale's name (the first of LC_ALL,
    // LC_MESSAGES and LANG that is set): the language when no --lang is given.
    std::optional<std::string> languageVariable;
    std::string locale;
    // The language the command speaks: --lang, else TAVREL_LANG, else the
    // locale's. Set by run().
    tavrel::language lang = tavrel::language::zh_hans;
    // TAVREL_COUNTRY, when set: whose working days when no --country is given.
    std::optional<std::string> countryVariable;
    // Whose working days and days off: --country, else TAVREL_COUNTRY, else
    // the language's (Japan for Japanese, Korea for Korean, else mainland
    // China). Set by run().
    tavrel::country country = tavrel::country::cn;

    // The same moment on the calendar's clock, UTC+8, whatever TZ says:
    // the day that is today and the minute of now.
    LocalMoment now() const;
    // The same moment in a calendar's civil time: Korea's or Vietnam's clock
    // for theirs.
    LocalMoment nowIn(tavrel::calendar cal) const;
};

// Whether a word names a command (CommandTable.h lists them).
bool isCommand(std::string_view word);

// Runs `tavrel ARGS…` (args without the program name); returns the exit
// status: 0, 1 for bad data, 2 for bad usage.
int run(const std::vector<std::string>& args, Io& io);

}  // namespace cli
