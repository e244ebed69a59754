// tavrel: the Chinese lunisolar calendar on the command line.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "Commands.h"

namespace {

cli::LocalMoment localNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min};
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    cli::Io io;
    io.outIsTerminal = isatty(STDOUT_FILENO) == 1;
    const char* noColor = std::getenv("NO_COLOR");
    io.noColorSet = noColor && *noColor;
    io.now = localNow();
    io.utcNow = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    io.readLine = [](std::string& line) { return bool(std::getline(std::cin, line)); };
    io.flush = [&io] {
        std::fwrite(io.out.data(), 1, io.out.size(), stdout);
        io.out.clear();
    };
    io.flushErr = [&io] {
        std::fwrite(io.err.data(), 1, io.err.size(), stderr);
        io.err.clear();
    };
    const int status = cli::run(std::vector<std::string>(argv + 1, argv + argc), io);
    io.flush();
    std::fflush(stdout);
    io.flushErr();
    return std::ferror(stdout) ? 1 : status;
}
