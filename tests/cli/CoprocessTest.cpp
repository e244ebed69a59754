// tavrel convert as a coprocess: a program writes one date, waits for its
// line, and only then writes the next; and standard input that is not text.
#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "RunTavrel.h"

extern char** environ;

namespace {

// One line of `fd`, waiting at most `ms` milliseconds for it.
std::string lineWithin(int fd, int ms, std::string& pending) {
    for (;;) {
        const size_t nl = pending.find('\n');
        if (nl != std::string::npos) {
            const std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            return line;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return "(no answer within " + std::to_string(ms) + " ms)";
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return "(end of output)";
        pending.append(buf, size_t(n));
    }
}

TEST(Coprocess, EachLineIsAnsweredBeforeTheNextIsWritten) {
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::string binary = TAVREL_BINARY, convert = "convert", json = "--json";
    char* argv[] = {binary.data(), convert.data(), json.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, TAVREL_BINARY, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);

    std::string pending;
    for (const char* date : {"2024-02-10", "2023-01-22", "1900-01-31"}) {
        const std::string line = std::string(date) + "\n";
        ASSERT_EQ(write(in[1], line.data(), line.size()), ssize_t(line.size()));
        const std::string answer = lineWithin(out[0], 10000, pending);
        EXPECT_EQ(answer.rfind(std::string("{\"date\":\"") + date + "\"", 0), 0u) << answer;
    }
    close(in[1]);
    EXPECT_EQ(lineWithin(out[0], 10000, pending), "(end of output)");
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(Coprocess, LinesThatAreNotUtf8AreNamedAndTheRestAnswered) {
    const clitest::Outcome o = clitest::runTavrel({"convert"}, "2024-02-10\n\xff\xfe\n2024-02-11\n\xe5\xa6\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "tavrel: standard input, line 2: not UTF-8 text\ntavrel: standard input, line 4: not UTF-8 text\n");
    EXPECT_EQ(o.out.find("2024-02-10 "), 0u) << o.out;
    EXPECT_NE(o.out.find("\n2024-02-11 "), std::string::npos) << o.out;
    // An argument that is not UTF-8 is refused whole, naming its place.
    const clitest::Outcome a = clitest::runTavrel({"convert", "2024-02-10", "\xc0\xaf"});
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.err, "tavrel: argument 3 is not UTF-8 text\n");
    EXPECT_EQ(a.out, "");
}

// Pages read from a pipe are set apart the same way however the pipe was
// written: all at once, or a line at a time with pauses between.
TEST(Coprocess, PagesAreSeparatedAlikeFromASlowOrAFastPipe) {
    auto run = [](const std::string& feed) {
        const std::string command = "(" + feed + ") | " TAVREL_BINARY " almanac";
        FILE* p = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        EXPECT_EQ(pclose(p), 0) << feed;
        return out;
    };
    const std::string fast = run("printf '2024-12-08\\n2024-12-09\\n2024-12-10\\n'");
    const std::string slow = run("echo 2024-12-08; sleep 0.3; echo 2024-12-09; sleep 0.3; echo 2024-12-10");
    EXPECT_EQ(slow, fast);
    EXPECT_NE(fast.find("\n\n2024-12-09 "), std::string::npos);
    EXPECT_NE(fast.find("\n\n2024-12-10 "), std::string::npos);
    EXPECT_EQ(fast.find("\n\n\n"), std::string::npos);
}

}  // namespace
