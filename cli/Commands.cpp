#include "Commands.h"

#include <string_view>

#include "CommandSupport.h"
#include "Describe.h"
#include "Help.h"
#include "MonthGrid.h"
#include "Parse.h"
#include "Text.h"

namespace cli {

namespace {

constexpr size_t kFlushAt = 1 << 16;

// "-3", "-849" and "-0849-01-21" are arguments, not options, except where a
// command knows the flag ("-3" for cal).
bool looksLikeOption(const std::string& a) {
    return a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9');
}

// One command's arguments: its flags, the rest positional. A flag handler
// returns false for a flag it does not know.
struct Arguments {
    std::vector<std::string> positional;
    std::string bad;  // the first unknown option
};

template <class OnFlag>
Arguments split(const std::vector<std::string>& args, size_t from, OnFlag onFlag) {
    Arguments a;
    bool optionsEnd = false;
    for (size_t i = from; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || !(looksLikeOption(arg) || arg == "-3")) {
            a.positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg.rfind("--", 0) == 0 || arg == "-3") {
            if (!onFlag(arg) && a.bad.empty()) a.bad = arg;
        } else {
            for (size_t k = 1; k < arg.size(); ++k)  // -lj
                if (!onFlag(std::string("-") + arg[k]) && a.bad.empty()) a.bad = arg;
        }
    }
    return a;
}

std::string unknown(const std::string& option) {
    return option.rfind("--", 0) == 0 ? "unrecognized option '" + option + "'" : "invalid option -- '" + option.substr(1) + "'";
}

void flushIfLarge(Io& io) {
    if (io.out.size() >= kFlushAt && io.flush) io.flush();
}

// ---- cal ----

int cal(const std::vector<std::string>& args, size_t from, Io& io) {
    bool three = false, help = false;
    std::string color = "auto";
    const Arguments a = split(args, from, [&](const std::string& f) {
        if (f == "-3") return three = true;
        if (f == "-h" || f == "--help") return help = true;
        if (f == "--color") return color = "always", true;
        if (f.rfind("--color=", 0) == 0) {
            color = f.substr(8);
            return color == "auto" || color == "always" || color == "never";
        }
        return false;
    });
    if (help) return io.out += calHelp(), kOk;
    if (!a.bad.empty())
        return usage(io, "cal", a.bad.rfind("--color=", 0) == 0 ? "invalid argument for --color: '" + a.bad.substr(8) + "'" : unknown(a.bad));
    if (a.positional.size() > 2) return usage(io, "cal", "too many arguments");

    int year = io.now.date.year, month = io.now.date.month;
    bool wholeYear = false;
    if (!a.positional.empty()) {
        const std::string& yearText = a.positional.back();
        const std::optional<int> y = parseInteger(yearText, tavrel::kFirstYear, tavrel::kLastYear);
        if (!y) {
            if (parseInteger(yearText, -2147483647, 2147483647))
                return badData(io, yearText, std::string(tavrel::describe(tavrel::errc::out_of_range)));
            return usage(io, "cal", "not a year: '" + yearText + "'");
        }
        year = *y;
        if (a.positional.size() == 2) {
            const std::optional<int> m = parseMonth(a.positional[0]);
            if (!m) return badData(io, a.positional[0], "not a month (1-12 or a month name)");
            month = *m;
        } else {
            wholeYear = true;
        }
    }
    if (three && wholeYear) return usage(io, "cal", "-3 shows months around a month: give MONTH YEAR or none");

    GridStyle style;
    style.color = color == "always" || (color == "auto" && io.outIsTerminal && !io.noColorSet);
    if (const auto today = tavrel::to_days(io.now.date)) style.today = *today;

    std::vector<std::pair<int, int>> months;
    if (wholeYear) {
        for (int m = 1; m <= 12; ++m) months.push_back({year, m});
    } else if (three) {
        for (int k = -1; k <= 1; ++k) {
            int y = year, m = month + k;
            if (m < 1) m += 12, --y;
            if (m > 12) m -= 12, ++y;
            if (y >= tavrel::kFirstYear && y <= tavrel::kLastYear) months.push_back({y, m});
        }
    } else {
        months.push_back({year, month});
    }
    for (size_t i = 0; i < months.size(); ++i) {
        if (i) io.out += '\n';
        appendMonth(io.out, months[i].first, months[i].second, style);
    }
    return kOk;
}

// ---- convert ----

int convert(const std::vector<std::string>& args, size_t from, Io& io) {
    bool lunar = false, json = false, help = false;
    const Arguments a = split(args, from, [&](const std::string& f) {
        if (f == "-l" || f == "--lunar") return lunar = true;
        if (f == "-j" || f == "--json") return json = true;
        if (f == "-h" || f == "--help") return help = true;
        return false;
    });
    if (help) return io.out += convertHelp(), kOk;
    if (!a.bad.empty()) return usage(io, "convert", unknown(a.bad));

    int status = kOk;
    auto answer = [&](const std::string& input) {
        const Parsed<tavrel::sys_days> d = lunar ? parseLunar(input) : parseGregorian(input);
        if (!d) {
            status = badData(io, std::string(trim(input)), d.error);
            return;
        }
        if (json) appendDayJson(io.out, *d.value);
        else appendDayLine(io.out, *d.value);
        flushIfLarge(io);
    };
    if (!a.positional.empty()) {
        for (const std::string& arg : a.positional) answer(arg);
    } else if (io.readLine) {
        std::string line;
        while (io.readLine(line))
            if (!trim(line).empty()) answer(line);
    }
    return status;
}

// ---- terms ----

int terms(const std::vector<std::string>& args, size_t from, Io& io) {
    bool json = false, help = false;
    const Arguments a = split(args, from, [&](const std::string& f) {
        if (f == "-j" || f == "--json") return json = true;
        if (f == "-h" || f == "--help") return help = true;
        return false;
    });
    if (help) return io.out += termsHelp(), kOk;
    if (!a.bad.empty()) return usage(io, "terms", unknown(a.bad));
    if (a.positional.size() > 1) return usage(io, "terms", "too many arguments");
    int year = io.now.date.year;
    if (!a.positional.empty()) {
        const std::optional<int> y = parseInteger(a.positional[0], tavrel::kFirstYear, tavrel::kLastYear);
        if (!y) return badData(io, a.positional[0], "not a year from -32768 to 32767");
        year = *y;
    }
    const auto list = tavrel::terms_of_year(year);
    if (!list) return badData(io, std::to_string(year), std::string(tavrel::describe(list.error())));
    for (const tavrel::solar_term& t : *list) {
        const std::string date = tavrel::to_string(t.date), clock = clockText(t.hour, t.minute);
        if (json) {
            io.out += "{\"number\":" + std::to_string(t.number) + ",\"name\":";
            appendJsonString(io.out, t.name());
            io.out += ",\"date\":\"" + date + "\",\"weekday\":" +
                      std::to_string(std::chrono::weekday(t.day).iso_encoding()) + ",\"time\":\"" + clock +
                      "\",\"datetime\":\"" + date + "T" + clock + "+08:00\"}\n";
        } else {
            io.out += std::string(t.name()) + "  " + date + " " + weekdayText(t.day) + " " + clock + "\n";
        }
    }
    return kOk;
}

// ---- pillars ----

int pillars(const std::vector<std::string>& args, size_t from, Io& io) {
    bool lunarMonths = false, json = false, help = false;
    const Arguments a = split(args, from, [&](const std::string& f) {
        if (f == "-m" || f == "--lunar-months") return lunarMonths = true;
        if (f == "-j" || f == "--json") return json = true;
        if (f == "-h" || f == "--help") return help = true;
        return false;
    });
    if (help) return io.out += pillarsHelp(), kOk;
    if (!a.bad.empty()) return usage(io, "pillars", unknown(a.bad));
    if (a.positional.size() > 2) return usage(io, "pillars", "too many arguments");

    tavrel::civil_date date = io.now.date;
    int hour = io.now.hour, minute = io.now.minute;
    if (!a.positional.empty()) {
        const Parsed<tavrel::sys_days> d = parseGregorian(a.positional[0]);
        if (!d) return badData(io, a.positional[0], d.error);
        date = *tavrel::to_civil(*d.value);
        hour = minute = 0;
    }
    if (a.positional.size() == 2) {
        const Parsed<TimeOfDay> t = parseTime(a.positional[1]);
        if (!t) return badData(io, a.positional[1], t.error);
        hour = t.value->hour;
        minute = t.value->minute;
    }
    const auto start = lunarMonths ? tavrel::pillar_start::lunar_months : tavrel::pillar_start::solar_terms;
    const tavrel::result<tavrel::four_pillars> p = tavrel::pillars_of(date, hour, minute, start);
    const std::string when = tavrel::to_string(date) + " " + clockText(hour, minute);
    if (!p) return badData(io, when, std::string(tavrel::describe(p.error())));
    if (json) {
        io.out += "{\"date\":\"" + tavrel::to_string(date) + "\",\"time\":\"" + clockText(hour, minute) + "\",\"start\":\"" +
                  (lunarMonths ? "lunar_months" : "solar_terms") + "\",\"year\":\"" + std::string(p->year.name()) +
                  "\",\"month\":\"" + std::string(p->month.name()) + "\",\"day\":\"" + std::string(p->day.name()) +
                  "\",\"hour\":\"" + std::string(p->hour.name()) + "\",\"zodiac\":\"" + std::string(p->year.animal()) + "\"}\n";
    } else {
        io.out += when + " " + weekdayText(*tavrel::to_days(date)) + "\n";
        io.out += std::string(p->year.name()) + "年 " + std::string(p->month.name()) + "月 " + std::string(p->day.name()) +
                  "日 " + std::string(p->hour.name()) + "时（" + std::string(p->year.animal()) + "）\n";
    }
    return kOk;
}

}  // namespace

int run(const std::vector<std::string>& args, Io& io) {
    if (args.empty()) return cal(args, 0, io);
    const std::string& first = args[0];
    if (first == "-h" || first == "--help") return io.out += mainHelp(), kOk;
    if (first == "-V" || first == "--version") return io.out += versionText(), kOk;
    if (first == "cal") return cal(args, 1, io);
    if (first == "convert") return convert(args, 1, io);
    if (first == "terms") return terms(args, 1, io);
    if (first == "pillars") return pillars(args, 1, io);
    if (first == "ics") return ics(args, 1, io);
    // Like cal: `tavrel 2024`, `tavrel 2 2024`, `tavrel -3`.
    if (first == "-3" || first.rfind("--color", 0) == 0 || parseInteger(first, -2147483647, 2147483647) || parseMonth(first))
        return cal(args, 0, io);
    if (looksLikeOption(first)) return usage(io, "", unknown(first));
    return usage(io, "", "unknown command '" + first + "'");
}

}  // namespace cli
