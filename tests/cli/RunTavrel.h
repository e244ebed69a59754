// Runs the real tavrel binary with arguments and standard input, and
// collects what it prints and its exit status.
#pragma once

#include <string>
#include <vector>

namespace clitest {

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

// `env` entries ("NO_COLOR=1") are added to the environment.
Outcome runTavrel(const std::vector<std::string>& args, const std::string& input = {},
                  const std::vector<std::string>& env = {});

}  // namespace clitest
