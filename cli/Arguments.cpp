#include "Arguments.h"

#include <algorithm>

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
            int prefixes = 0;
            const Option* prefixOf = nullptr;
            for (const Option& candidate : options) {
                if (candidate.longName == name) o = &candidate;
                if (!name.empty() && candidate.longName.substr(0, name.size()) == name) ++prefixes, prefixOf = &candidate;
            }
            if (!o && prefixes == 1) o = prefixOf;
            if (!o) {
                if (prefixes > 1) {
                    fail("option '" + arg.substr(0, eq) + "' is ambiguous");
                    continue;
                }
                std::vector<std::string_view> names;
                for (const Option& candidate : options) names.push_back(candidate.longName);
                const std::string_view near = closestWord(name, names);
                fail("unrecognized option '" + arg.substr(0, eq) + "'" +
                     (near.empty() ? std::string() : "; did you mean '--" + std::string(near) + "'?"));
                continue;
            }
            std::optional<std::string> value;
            if (eq != std::string::npos) {
                if (o->value == Option::none) fail("option '--" + std::string(o->longName) + "' doesn't allow an argument");
                value = arg.substr(eq + 1);
            } else if (o->value == Option::required) {
                if (i + 1 >= args.size()) {
                    fail("option '--" + std::string(o->longName) + "' requires an argument");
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

std::string_view closestWord(std::string_view word, std::span<const std::string_view> known) {
    // Letters only: commands and options are ASCII.
    auto distance = [](std::string_view a, std::string_view b) {
        std::vector<int> row(b.size() + 1);
        for (size_t j = 0; j <= b.size(); ++j) row[j] = int(j);
        for (size_t i = 1; i <= a.size(); ++i) {
            int diagonal = row[0];
            row[0] = int(i);
            for (size_t j = 1; j <= b.size(); ++j) {
                const int above = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[b.size()];
    };
    // A short word is taken for a typo of one edit only: "mar" is no "cal".
    std::string_view best;
    int bestDistance = word.size() <= 4 ? 2 : 3;
    for (std::string_view k : known)
        if (const int d = distance(word, k); d < bestDistance) best = k, bestDistance = d;
    return best;
}

}  // namespace cli
