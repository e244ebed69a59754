#include "Arguments.h"

namespace cli {

bool Arguments::has(std::string_view name) const {
    for (const Given& g : options)
        if (g.name == name) return true;
    return false;
}

std::optional<std::string> Arguments::value(std::string_view name) const {
    std::optional<std::string> v;
    for (const Given& g : options)
        if (g.name == name) v = g.value;
    return v;
}

Arguments parseArguments(const std::vector<std::string>& args, size_t from, std::span<const Option> options) {
    Arguments a;
    auto byShort = [&](char c) -> const Option* {
        for (const Option& o : options)
            if (o.shortName == c) return &o;
        return nullptr;
    };
    auto fail = [&](std::string message) {
        if (a.error.empty()) a.error = std::move(message);
    };
    bool operandsOnly = false;
    for (size_t i = from; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (operandsOnly || arg.size() < 2 || arg[0] != '-') {
            a.operands.push_back(arg);
        } else if (arg == "--") {
            operandsOnly = true;
        } else if (arg[1] == '-') {
            const size_t eq = arg.find('=');
            const std::string_view name = std::string_view(arg).substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            const Option* o = nullptr;
            for (const Option& candidate : options)
                if (candidate.longName == name) o = &candidate;
            if (!o) {
                fail("unrecognized option '" + arg.substr(0, eq) + "'");
                continue;
            }
            std::optional<std::string> value;
            if (eq != std::string::npos) {
                if (o->value == Option::none) fail("option '--" + std::string(name) + "' doesn't allow an argument");
                value = arg.substr(eq + 1);
            } else if (o->value == Option::required) {
                if (i + 1 >= args.size()) {
                    fail("option '--" + std::string(name) + "' requires an argument");
                    continue;
                }
                value = args[++i];
            }
            a.options.push_back({o->longName, std::move(value)});
        } else if (arg[1] >= '0' && arg[1] <= '9' && !(arg.size() == 2 && byShort(arg[1]))) {
            a.operands.push_back(arg);  // a negative number or year
        } else {
            for (size_t k = 1; k < arg.size(); ++k) {
                const Option* o = byShort(arg[k]);
                if (!o) {
                    fail(std::string("invalid option -- '") + arg[k] + "'");
                    break;
                }
                if (o->value == Option::required) {
                    // The rest of the word, or the next word, is the value.
                    if (k + 1 < arg.size()) {
                        a.options.push_back({o->longName, arg.substr(k + 1)});
                    } else if (i + 1 < args.size()) {
                        a.options.push_back({o->longName, args[++i]});
                    } else {
                        fail(std::string("option requires an argument -- '") + arg[k] + "'");
                    }
                    break;
                }
                a.options.push_back({o->longName, std::nullopt});
            }
        }
    }
    return a;
}

}  // namespace cli
