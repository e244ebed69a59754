// tavrel: the Chinese lunisolar calendar on the command line.
#include <poll.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Arrangements.h"
#include "Commands.h"
#include "tavrel/arrangement_files.h"

namespace {

// Standard input line by line, read in large blocks, and whether more of it
// can be had without waiting.
class StdinLines {
public:
    bool next(std::string& line) {
        line.clear();
        for (;;) {
            const char* start = buffer_.data() + at_;
            // In an empty buffer the search length is 0, so nothing is found and the loop goes on
            // to fill().
            const char* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - at_));
            if (newline) {
                line.append(start, size_t(newline - start));
                at_ += size_t(newline - start) + 1;
                return true;
            }
            // A line may span blocks: the tail is kept in line before the buffer is overwritten. A
            // last line without a newline is still returned; the call after it gives false.
            line.append(start, end_ - at_);
            at_ = end_ = 0;
            if (eof_ || !fill()) return !line.empty();
        }
    }

    bool waiting() const {
        if (at_ < end_) return true;
        if (eof_) return false;
        pollfd p{STDIN_FILENO, POLLIN, 0};
        // A zero timeout makes this a mere look. A closed pipe also counts as ready, since reading
        // it returns at once.
        return poll(&p, 1, 0) > 0;
    }

private:
    bool fill() {
        for (;;) {
            const ssize_t n = read(STDIN_FILENO, buffer_.data(), buffer_.size());
            if (n < 0 && errno == EINTR) continue;
            // A read error ends the input just as end of file does, and eof_ stops later reads.
            if (n <= 0) return eof_ = true, false;
            end_ = size_t(n);
            return true;
        }
    }
    std::array<char, 1 << 16> buffer_{};
    // Unread bytes are [at_, end_); equal values mean an empty buffer.
    size_t at_ = 0, end_ = 0;
    bool eof_ = false;
};

// The cores this process may run on (taskset and cpusets narrow them), not
// all the machine has.
unsigned usableCores() {
    cpu_set_t set;
    // The call can fail, for instance when the kernel's mask is larger than cpu_set_t; the
    // fallback may return 0, which main raises to 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return unsigned(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

}  // namespace

int main(int argc, char** argv) {
    cli::Io io;
    io.outIsTerminal = isatty(STDOUT_FILENO) == 1;
    io.inIsTerminal = isatty(STDIN_FILENO) == 1;
    struct stat in {};
    io.inIsFile = fstat(STDIN_FILENO, &in) == 0 && S_ISREG(in.st_mode);
    // Between 1 and 8: 0 becomes 1, 64 becomes 8.
    io.cores = std::max(1u, std::min(usableCores(), 8u));
    const char* noColor = std::getenv("NO_COLOR");
    io.noColorSet = noColor && *noColor;
    io.holidayFolder = tavrel::arrangement_folder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (const char* c = std::getenv("TAVREL_CALENDAR"); c && *c) io.calendarVariable = c;
    if (const char* c = std::getenv("TAVREL_COUNTRY"); c && *c) io.countryVariable = c;
    if (const char* l = std::getenv("TAVREL_LANG"); l && *l) io.languageVariable = l;
    // The first variable that is set and not empty wins, in the usual POSIX order.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) {
            io.locale = v;
            break;
        }
    io.utcNow = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    StdinLines input;
    // These callbacks refer to input and io by reference, so both must live until the last flush
    // below.
    io.readLine = [&input](std::string& line) { return input.next(line); };
    io.inputWaiting = [&input] { return input.waiting(); };
    io.flush = [&io] {
        std::fwrite(io.out.data(), 1, io.out.size(), stdout);
        std::fflush(stdout);
        io.out.clear();
    };
    io.flushErr = [&io] {
        // No fflush here, as stderr is unbuffered by default.
        std::fwrite(io.err.data(), 1, io.err.size(), stderr);
        io.err.clear();
    };
    const int status = cli::run(std::vector<std::string>(argv + 1, argv + argc), io);
    // Sends whatever the command left in io.out, and only then the remaining messages.
    io.flush();
    std::fflush(stdout);
    io.flushErr();
    // The stream's error flag stays set, so a failed write at any point, such as on a full disk,
    // turns the exit status into 1.
    return std::ferror(stdout) ? 1 : status;
}
