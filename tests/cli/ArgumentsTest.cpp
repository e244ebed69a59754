// One reader for every command's arguments.
#include <gtest/gtest.h>

#include "Arguments.h"

namespace {

constexpr cli::Option kOptions[] = {{'3', "three"},
                                    {'l', "lunar"},
                                    {'j', "json"},
                                    {'o', "output", cli::Option::required},
                                    {0, "color", cli::Option::optional}};

std::string shown(const cli::Arguments& a) {
    std::string s;
    for (const auto& g : a.options) s += std::string(g.name) + (g.value ? "=" + *g.value : "") + " ";
    s += "|";
    for (const auto& o : a.operands) s += " " + o;
    return a.error.empty() ? s : "error: " + a.error;
}

TEST(Arguments, OptionsAndOperandsAsGetoptLongReadsThem) {
    const struct {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"2024-02-10", "-lj", "x"}, "lunar json | 2024-02-10 x"},
        {{"-o", "a.ics", "--output=b.ics", "-oc.ics"}, "output=a.ics output=b.ics output=c.ics |"},
        {{"-849", "-0849-01-21", "-3"}, "three | -849 -0849-01-21"},
        {{"--color", "--color=never", "2"}, "color color=never | 2"},
        {{"--", "-anniversary-", "--json", "-"}, "| -anniversary- --json -"},
        {{"-", "--json"}, "json | -"},
        {{"--frob"}, "error: unrecognized option '--frob'"},
        {{"--frob=1"}, "error: unrecognized option '--frob'"},
        {{"-lx"}, "error: invalid option -- 'x'"},
        {{"--output"}, "error: option '--output' requires an argument"},
        {{"-o"}, "error: option requires an argument -- 'o'"},
        {{"--json=yes"}, "error: option '--json' doesn't allow an argument"},
        {{"-4"}, "| -4"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(cli::parseArguments(c.args, 0, kOptions)), c.expected) << c.args[0];

    const cli::Arguments a = cli::parseArguments({"-o", "a", "--output", "b"}, 0, kOptions);
    EXPECT_TRUE(a.has("output"));
    EXPECT_FALSE(a.has("json"));
    EXPECT_EQ(a.value("output"), "b");
    EXPECT_EQ(a.value("json"), std::nullopt);
}

}  // namespace
