// The commands of `tavrel` in one table: their names, options, help and what
// completes their operands. Dispatch, --help, the manual page, the bash
// completion and "did you mean" all read it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "Commands.h"

namespace cli {

struct Command {
    std::string_view name;
    std::string_view synopsis;  // "cal [[MONTH] YEAR]", as the main help lists it
    std::string_view summary;   // what it does, in the main help's words ("\n" between lines)
    std::string_view (*help)();
    std::span<const Option> options;
    int (*run)(const std::vector<std::string>& args, size_t from, Io& io);
    // What completes an operand: "words:A B C", "activities", or nothing.
    std::string_view operands = {};
};

// In the order the help lists them.
std::span<const Command> commands();
const Command* findCommand(std::string_view name);
// The options of a command, for its own parsing.
std::span<const Option> optionsOf(std::string_view command);

// The options every command takes, before or after its name.
std::span<const Option> globalOptions();

// The main --help, its list of commands made from the table.
std::string_view mainHelp();

// The bash completion script, made from the table.
std::string completionScript();

}  // namespace cli
