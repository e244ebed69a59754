// What the subcommands share: exit statuses and the two kinds of message.
#pragma once

#include <string>
#include <vector>

#include "Commands.h"

namespace cli {

constexpr int kOk = 0, kBadData = 1, kUsage = 2;

// "tavrel: MESSAGE" and a pointer to the command's --help; returns kUsage.
int usage(Io& io, const std::string& command, const std::string& message);

// "tavrel: 'INPUT': MESSAGE"; returns kBadData.
int badData(Io& io, const std::string& input, const std::string& message);

// tavrel ics ARGS… (args[from…]).
int ics(const std::vector<std::string>& args, size_t from, Io& io);

}  // namespace cli
