// The export with arbitrary bytes for its anniversary names and dates. The
// first byte picks what else is exported; the rest is NAME \0 DATE pairs.
// Whatever the bytes, the command answers (no hang, no crash), and what it
// writes is a well-formed calendar: UTF-8, CRLF lines of at most 75 octets,
// every name that went in coming back out unfolded.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Commands.h"
#include "Ics.h"
#include "Utf8.h"

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "tavrel ics broken: %s\n", what);
    std::abort();
}

// Keeps what the export writes, to be looked at after the command is done
// with the file.
struct Kept {
    std::string text;
    bool opened = false, committed = false;
};
struct KeptFile final : cli::OutputFile {
    explicit KeptFile(Kept& into) : kept(into) { kept.opened = true; }
    bool write(std::string_view data, std::string&) override { return kept.text.append(data), true; }
    bool commit(std::string&) override { return kept.committed = true; }
    Kept& kept;
};

// The calendar's content lines, unfolded.
std::vector<std::string> contentLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        require(end != std::string::npos, "a line without CRLF");
        const std::string physical = text.substr(at, end - at);
        require(physical.size() <= 75, "a line longer than 75 octets");
        if (!physical.empty() && physical[0] == ' ') {
            require(!lines.empty(), "a continuation with nothing to continue");
            lines.back() += physical.substr(1);
        } else {
            lines.push_back(physical);
        }
        at = end + 2;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned pick = data[0];
    std::vector<std::string> args = {"ics", "--from", "2024", "--to", "2024"};
    if (pick & 1) args.push_back("terms");
    if (pick & 2) args.push_back("festivals");
    if (pick & 4) args.push_back("--also-leap");
    args.push_back("-o");
    args.push_back("kept.ics");
    args.push_back("--");
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> names;
    for (size_t at = 0; at <= rest.size() && names.size() < 4;) {
        const size_t nul = rest.find('\0', at);
        const std::string name = rest.substr(at, nul == std::string::npos ? std::string::npos : nul - at);
        at = nul == std::string::npos ? rest.size() + 1 : nul + 1;
        const size_t nul2 = at <= rest.size() ? rest.find('\0', at) : std::string::npos;
        const std::string date = at <= rest.size() ? rest.substr(at, nul2 == std::string::npos ? std::string::npos : nul2 - at) : "1960-8-15";
        at = nul2 == std::string::npos ? rest.size() + 1 : nul2 + 1;
        args.insert(args.end(), {"anniversary", name, date});
        names.push_back(name);
    }

    Kept kept;
    cli::Io io;
    io.utcNow = std::chrono::sys_days(std::chrono::year{2024} / 2 / 10) + std::chrono::hours(4);
    io.openFile = [&](const std::string&, std::string&) { return std::make_unique<KeptFile>(kept); };
    const int status = cli::run(args, io);
    require(status == 0 || status == 1 || status == 2, "an exit status other than 0, 1 or 2");
    require(status == 0 || !io.err.empty(), "a failure without a message");
    bool allText = true;
    for (const std::string& n : names) allText = allText && yidate::isUtf8(n);
    if (!allText) require(status != 0 && !kept.opened, "bytes that are not UTF-8 were accepted");
    if (status != 0) return require(!kept.committed, "a failed export was committed"), 0;

    require(kept.committed, "a good export was not committed");
    require(yidate::isUtf8(kept.text), "the calendar is not UTF-8");
    const std::vector<std::string> lines = contentLines(kept.text);
    require(!lines.empty() && lines.front() == "BEGIN:VCALENDAR" && lines.back() == "END:VCALENDAR", "not one calendar");
    // Every anniversary falls in the year once or twice, under its name.
    for (const std::string& n : names)
        require(std::find(lines.begin(), lines.end(), "SUMMARY:" + cli::IcsWriter::escapeText(n)) != lines.end(),
                "an anniversary's name did not come back");
    return 0;
}
