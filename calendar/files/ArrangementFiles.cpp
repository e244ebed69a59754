#include "tavrel/arrangement_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tavrel {

namespace {

namespace fs = std::filesystem;

// Closes a descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The regular *.txt files of a folder, by name; what else is named *.txt
// goes to `notes`.
std::vector<std::string> folderFiles(const std::string& folder, std::vector<std::string>& notes) {
    std::vector<std::string> files;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        if (e.path().extension() != ".txt") continue;
        // Follows a link, so a link to a file counts as the file.
        if (e.is_regular_file(ec)) files.push_back(e.path().string());
        else notes.push_back(e.path().string() + ": not a regular file; skipped");
    }
    std::sort(files.begin(), files.end());
    std::sort(notes.begin(), notes.end());
    return files;
}

}  // namespace

std::string arrangement_folder(const char* xdg_config_home, const char* home) {
    if (xdg_config_home && xdg_config_home[0] == '/') return std::string(xdg_config_home) + "/tavrel/holidays";
    if (home && *home) return std::string(home) + "/.config/tavrel/holidays";
    return {};
}

bool read_arrangement_file(const std::string& path, std::string& text, std::string& error) {
    // Opened without waiting, so that a FIFO with no writer cannot hang the
    // caller before it is looked at; a FIFO named on purpose is then read
    // as the person meant it to be.
    Descriptor in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) return error = std::strerror(errno), false;
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return error = std::strerror(errno), false;
    if (S_ISDIR(st.st_mode)) return error = std::strerror(EISDIR), false;
    if (!S_ISREG(st.st_mode)) ::fcntl(in.fd, F_SETFL, ::fcntl(in.fd, F_GETFL) & ~O_NONBLOCK);
    text.assign(size_t(max_arrangement_file_size) + 1, '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(in.fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return error = std::strerror(errno), false;
        if (n == 0) break;
        got += size_t(n);
    }
    text.resize(got);
    if ((long long)got > max_arrangement_file_size) return error = "larger than 1 MiB", false;
    return true;
}

arrangement_report load_arrangements(holiday_overlay& overlay, const std::string& folder,
                                     const std::vector<std::string>& files, const arrangement_reader& read) {
    arrangement_report report;
    std::vector<std::string> paths = folderFiles(folder, report.notes);
    paths.insert(paths.end(), files.begin(), files.end());
    std::string text, error;
    for (const std::string& path : paths) {
        if (!(read ? read(path, text, error) : read_arrangement_file(path, text, error))) {
            report.problems.push_back(path + ": " + error);
            continue;
        }
        const overlay_errors bad = overlay.add(text);
        for (const overlay_error& e : bad.lines) report.problems.push_back(path + ":" + std::to_string(e.line) + ": " + e.reason);
        if (bad.more) report.problems.push_back(path + ": and " + std::to_string(bad.more) + " more bad line" + (bad.more > 1 ? "s" : ""));
    }
    return report;
}

}  // namespace tavrel
