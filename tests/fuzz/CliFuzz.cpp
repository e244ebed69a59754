// Raw bytes as a tavrel command line and its standard input: arguments are
// separated by NUL bytes, and what follows the last NUL is standard input.
// The command must answer every input with status 0, 1 or 2, and a date
// the parsers accept must be told as that very date. An arrangement file
// (--holidays) is the text of its name.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Commands.h"
#include "Parse.h"

namespace {

void require(bool ok, const char* what, const std::string& input) {
    if (ok) return;
    std::fprintf(stderr, "tavrel broken: %s on '%s'\n", what, input.c_str());
    std::abort();
}

// An export's file, thrown away.
struct DiscardedFile final : cli::OutputFile {
    bool write(std::string_view, std::string&) override { return true; }
    bool commit(std::string&) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    size_t start = 0;
    for (size_t nul; args.size() < 6 && (nul = bytes.find('\0', start)) != std::string::npos; start = nul + 1)
        args.push_back(bytes.substr(start, nul - start));
    const std::string input = bytes.substr(start);

    for (const std::string& a : args) {
        // An accepted Gregorian date is that date: written out and read again
        // it is the same day.
        const cli::Parsed<tavrel::sys_days> g = cli::parseGregorian(a);
        if (g) {
            const tavrel::civil_date c = *tavrel::to_civil(*g.value);
            const cli::Parsed<tavrel::sys_days> again = cli::parseGregorian(tavrel::to_string(c));
            require(again && *again.value == *g.value, "a Gregorian date read back differently", a);
        }
        // An accepted lunar date is the lunar date of the day it gives.
        const cli::Parsed<tavrel::sys_days> l = cli::parseLunar(a);
        if (l) require(*tavrel::to_lunar(*l.value) == *cli::parseLunarFields(a).value, "a lunar date gave another day", a);
        (void)cli::parseTime(a);
        (void)cli::parseMonth(a);
    }

    // An export writes no file here, and spans no more than two years, so
    // that an input cannot fill the disk or the memory.
    if (std::find(args.begin(), args.end(), "ics") != args.end())
        args.insert(args.end(), {"--from", "2024", "--to", "2025"});
    cli::Io io;
    io.utcNow = std::chrono::sys_days(std::chrono::year{2024} / 2 / 10) + std::chrono::hours(4);
    io.openFile = [](const std::string&, std::string&) { return std::make_unique<DiscardedFile>(); };
    // An arrangement file holds its own name: `--holidays TEXT` feeds TEXT
    // to the parser, and nothing is read from the disk.
    io.readFile = [](const std::string& path, std::string& text, std::string&) { return text = path, true; };
    size_t at = 0;
    io.readLine = [&](std::string& line) {
        if (at >= input.size()) return false;
        const size_t end = input.find('\n', at);
        line = input.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? input.size() : end + 1;
        return true;
    };
    const int status = cli::run(args, io);
    require(status == 0 || status == 1 || status == 2, "an exit status other than 0, 1 or 2", bytes);
    require(status == 0 || !io.err.empty(), "a failure without a message", bytes);
    return 0;
}
