#include "Arrangements.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "CommandSupport.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

// No arrangement file is this large; a bigger one (or /dev/zero) is refused
// rather than read without end.
constexpr std::streamsize kMaxFileSize = 1 << 20;

bool readFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return error = "Is a directory", false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = std::strerror(errno), false;
    text.assign(size_t(kMaxFileSize) + 1, '\0');
    in.read(text.data(), kMaxFileSize + 1);
    if (in.bad()) return error = "could not be read", false;
    text.resize(size_t(in.gcount()));
    if (std::streamsize(text.size()) > kMaxFileSize) return error = "larger than 1 MiB", false;
    return true;
}

int addFile(const std::string& path, Io& io, tavrel::holiday_overlay& overlay) {
    std::string text, error;
    if (!(io.readFile ? io.readFile(path, text, error) : readFile(path, text, error))) {
        io.err += "tavrel: " + path + ": " + error + "\n";
        return kBadData;
    }
    if (const auto bad = overlay.add(text)) {
        io.err += "tavrel: " + path + ":" + std::to_string(bad->line) + ": " + bad->reason + "\n";
        return kBadData;
    }
    return kOk;
}

}  // namespace

std::string holidayFolder(const char* xdgConfigHome, const char* home) {
    // A relative XDG_CONFIG_HOME is to be ignored.
    if (xdgConfigHome && xdgConfigHome[0] == '/') return std::string(xdgConfigHome) + "/tavrel/holidays";
    if (home && *home) return std::string(home) + "/.config/tavrel/holidays";
    return {};
}

int loadArrangements(const Arguments& a, Io& io, tavrel::holiday_overlay& overlay) {
    std::vector<std::string> files;
    std::error_code ec;
    if (!io.holidayFolder.empty() && fs::is_directory(io.holidayFolder, ec)) {
        for (const fs::directory_entry& e : fs::directory_iterator(io.holidayFolder, ec))
            if (e.path().extension() == ".txt" && !e.is_directory(ec)) files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
    }
    for (const Arguments::Given& g : a.options)
        if (g.name == "holidays") files.push_back(*g.value);
    for (const std::string& f : files)
        if (addFile(f, io, overlay) != kOk) return kBadData;
    return kOk;
}

}  // namespace cli
