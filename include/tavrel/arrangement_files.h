// A person's arrangement files, read the one way the command and the window
// both use: every *.txt in $XDG_CONFIG_HOME/tavrel/holidays/ (by default
// ~/.config/tavrel/holidays/), by name, then each file named explicitly.
//
// This is the only part of the library that touches the file system, and
// only when called. Everything else parses text it is handed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "holidays.h"

namespace tavrel {

// No arrangement file is this large; a bigger one (or /dev/zero) is refused
// rather than read without end.
constexpr long long max_arrangement_file_size = 1 << 20;

// The folder the files are read from: $XDG_CONFIG_HOME/tavrel/holidays when
// XDG_CONFIG_HOME is absolute (a relative one is ignored, as the XDG rules
// say), else $HOME/.config/tavrel/holidays; empty when neither is set.
std::string arrangement_folder(const char* xdg_config_home, const char* home);

// Reads a file whole into `text`; false and the reason on failure (it cannot
// be opened, is a folder, or is larger than max_arrangement_file_size).
bool read_arrangement_file(const std::string& path, std::string& text, std::string& error);

struct arrangement_report {
    // Each file left out, whole, with why: "FILE:LINE: reason" for a
    // malformed line, "FILE: reason" for one that could not be read.
    std::vector<std::string> problems;
    // Entries of the folder that are not files (a FIFO, a socket or a folder
    // named *.txt), skipped unread: "FILE: not a regular file; skipped".
    std::vector<std::string> notes;

    // Every file was read and taken.
    bool complete() const { return problems.empty(); }
};

using arrangement_reader = std::function<bool(const std::string& path, std::string& text, std::string& error)>;

// Adds to `overlay` every regular *.txt of `folder` (none when `folder` is
// empty or missing) in name order, then each of `files` in turn. A file with
// a problem adds nothing and the rest still count. `read` stands in for
// read_arrangement_file where given.
arrangement_report load_arrangements(holiday_overlay& overlay, const std::string& folder,
                                     const std::vector<std::string>& files, const arrangement_reader& read = {});

}  // namespace tavrel
