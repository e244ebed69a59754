// One reader for every subcommand's arguments, in the manner of getopt_long:
// options and operands in any order, "--" ends the options, short flags may
// be bundled (-lj), and a value follows its option ("-o FILE", "--to 2030",
// "--to=2030"). A word that starts with '-' and a digit ("-849",
// "-0849-01-21") is an operand, unless it is a short option of its own ("-3").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Option {
    enum Value { none, required, optional };
    char shortName;             // 0 when there is none
    std::string_view longName;  // without the dashes; the name the option is asked by
    Value value = none;
    // What completes its value: "file:EXT", "words:A B C", or nothing.
    std::string_view completes = {};
};

struct Arguments {
    struct Given {
        std::string_view name;  // the option's longName
        std::optional<std::string> value;
    };
    std::vector<Given> options;          // in the order given
    std::vector<std::string> operands;
    std::string error;                   // a usage message; empty when all is well

    bool has(std::string_view name) const;
    // The value given last for an option, if any.
    std::optional<std::string> value(std::string_view name) const;
};

// A long option may be shortened while it stays unambiguous (--lun for
// --lunar), as getopt_long allows; one not known is named with the closest
// one known.
Arguments parseArguments(const std::vector<std::string>& args, size_t from, std::span<const Option> options);

// The closest of `known` to `word` within two edits (one for a word of four
// letters or fewer), for "did you mean";
// empty when none is that close.
std::string_view closestWord(std::string_view word, std::span<const std::string_view> known);

}  // namespace cli
