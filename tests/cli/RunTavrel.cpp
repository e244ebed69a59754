#include "RunTavrel.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <stdexcept>

extern char** environ;

namespace clitest {

Outcome runTavrel(const std::vector<std::string>& args, const std::string& input, const std::vector<std::string>& env) {
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(out) || pipe(err)) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&actions, fd);

    std::vector<std::string> argStrings = {TAVREL_BINARY};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings;
    // Nothing of the person running the tests: no NO_COLOR, and arrangement
    // files only where a test puts them.
    // A variable `env` names replaces the inherited one.
    auto given = [&env](const char* entry) {
        const std::string_view name(entry, std::strcspn(entry, "="));
        return std::any_of(env.begin(), env.end(), [&](const std::string& e) { return e.rfind(std::string(name) + "=", 0) == 0; });
    };
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "NO_COLOR=", 9) != 0 && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0 && !given(*e))
            envStrings.push_back(*e);
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    if (std::none_of(env.begin(), env.end(), [](const std::string& e) { return e.rfind("XDG_CONFIG_HOME=", 0) == 0; }))
        envStrings.push_back("XDG_CONFIG_HOME=/nonexistent/tavrel-tests");
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, TAVREL_BINARY, &actions, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot start " TAVREL_BINARY);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    close(err[1]);

    // Feed standard input while draining both outputs, so no pipe fills up.
    Outcome o;
    size_t written = 0;
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    bool inOpen = true, outOpen = true, errOpen = true;
    if (input.empty()) {
        close(in[1]);
        inOpen = false;
    }
    while (outOpen || errOpen) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inOpen ? in[1] : -1, POLLOUT, 0}};
        poll(fds, 3, -1);
        char buf[65536];
        for (int k = 0; k < 2; ++k) {
            if (!(fds[k].revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = read(fds[k].fd, buf, sizeof buf);
            if (n <= 0) {
                (k == 0 ? outOpen : errOpen) = false;
                close(fds[k].fd);
                (k == 0 ? out[0] : err[0]) = -1;
            } else {
                (k == 0 ? o.out : o.err).append(buf, size_t(n));
            }
        }
        if (inOpen && (fds[2].revents & (POLLOUT | POLLERR))) {
            const ssize_t n = write(in[1], input.data() + written, input.size() - written);
            if (n > 0) written += size_t(n);
            if (n < 0 || written == input.size()) {
                close(in[1]);
                inOpen = false;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return o;
}

}  // namespace clitest
