#include "CommandTable.h"

#include "Arrangements.h"
#include "CommandSupport.h"
#include "Help.h"

namespace cli {

namespace {

constexpr Option kHelp{'h', "help"};
constexpr Option kJson{'j', "json"};
constexpr Option kHolidays{0, "holidays", Option::required, "file:txt"};

constexpr Option kCal[] = {{'3', "three"}, {0, "color", Option::optional, "words:auto always never"}, {0, "rokuyo"},
                           kHolidays, kHelp};
constexpr Option kConvert[] = {{'l', "lunar"}, {'e', "era"}, kJson, kHelp};
constexpr Option kTerms[] = {kJson, kHelp};
constexpr Option kMoon[] = {kJson, kHelp};
constexpr Option kPillars[] = {{'m', "lunar-months"}, {0, "tz", Option::required, "zones"}, {0, "offset", Option::required},
                               {0, "solar-time", Option::required, "words:clock mean true"}, {0, "zi", Option::required, "words:23 00"},
                               {0, "place", Option::required, "places"}, {0, "longitude", Option::required},
                               {0, "earlier"}, {0, "later"}, kJson, kHelp};
constexpr Option kAlmanac[] = {kJson, kHelp};
constexpr Option kPick[] = {{0, "from", Option::required}, {0, "to", Option::required}, {0, "off"}, {0, "huangdao"},
                            kJson, kHolidays, {0, "activities"}, kHelp};
constexpr Option kBazi[] = {{0, "male"}, {0, "female"}, {0, "tz", Option::required, "zones"}, {0, "offset", Option::required},
                            {0, "place", Option::required, "places"}, {0, "longitude", Option::required},
                            {0, "latitude", Option::required}, {0, "places"},
                            {0, "solar-time", Option::required, "words:clock mean true"}, {0, "zi", Option::required, "words:23 00"},
                            {0, "qiyun", Option::required, "words:second minute shichen"}, {0, "earlier"}, {0, "later"},
                            {0, "years", Option::required}, kJson, kHelp};
constexpr Option kWorkday[] = {kJson, kHolidays, kHelp};
constexpr Option kWorkdays[] = {kHolidays, kHelp};
constexpr Option kHolidaysCommand[] = {kJson, kHolidays, {0, "from-notice", Option::required, "file:txt"},
                                      {'o', "output", Option::required, "file:txt"}, kHelp};
constexpr Option kIcs[] = {{'f', "from", Option::required}, {'t', "to", Option::required},
                           {'o', "output", Option::required, "file:ics"}, {0, "daily"}, {0, "also-leap"}, kHolidays, kHelp};

constexpr Option kGlobal[] = {{0, "calendar", Option::required, "words:chinese korean vietnamese japanese"},
                              {0, "lang", Option::required, "words:zh-Hans zh-Hant en ko vi"},
                              {0, "country", Option::required, "words:cn jp kr"},
                              {'h', "help"},
                              {'V', "version"}};

constexpr Command kTable[] = {
    {"cal", "cal [[MONTH] YEAR]", "a month, or a whole year, with lunar dates (default)", calHelp, kCal, cal},
    {"convert", "convert [DATE]...", "Gregorian dates to lunar dates, or back with --lunar", convertHelp, kConvert, convert},
    {"terms", "terms [YEAR]", "the 24 solar terms of a year, to the minute", termsHelp, kTerms, terms},
    {"moon", "moon [YEAR]", "the phases of the Moon (朔, 上弦, 望, 下弦) of a year", moonHelp, kMoon, moon},
    {"pillars", "pillars [DATE [TIME]]", "the four pillars of a moment (default: now)", pillarsHelp, kPillars, pillars},
    {"almanac", "almanac [DATE]...",
     "a day's almanac (黄历): 宜 and 忌, its god, clash,\nmansion, season and twelve periods (default: today)", almanacHelp,
     kAlmanac, almanac},
    {"pick", "pick ACTIVITY", "the days good for ACTIVITY (宜), on days off (--off)\nor 黄道 days (--huangdao) if asked",
     pickHelp, kPick, pick, "activities"},
    {"bazi", "bazi DATE TIME", "the whole chart of a birth (八字) on its clock, at its\nplace's solar time if asked, with its luck", baziHelp,
     kBazi, bazi},
    {"workday", "workday [DATE]...", "whether a day is worked in mainland China (班 or 休),\nJapan or South Korea", workdayHelp, kWorkday, workday},
    {"workdays", "workdays FROM TO", "the working days from FROM to TO, both included;\nor with DATE +N, the date N working days on",
     workdaysHelp, kWorkdays, workdays},
    {"holidays", "holidays [YEAR]", "a year's days off and make-up workdays, by country", holidaysHelp, kHolidaysCommand, holidays},
    {"ics", "ics [WHAT]...", "an iCalendar file of terms, festivals, lunar dates,\ndays off, the almanac and lunar anniversaries",
     icsHelp, kIcs, ics, "words:terms moon festivals lunar holidays almanac anniversary"},
};

}  // namespace

std::span<const Command> commands() { return kTable; }

const Command* findCommand(std::string_view name) {
    for (const Command& c : kTable)
        if (c.name == name) return &c;
    return nullptr;
}

std::span<const Option> optionsOf(std::string_view command) {
    const Command* c = findCommand(command);
    return c ? c->options : std::span<const Option>();
}

std::span<const Option> globalOptions() { return kGlobal; }

std::string_view mainHelp() {
    static const std::string text = [] {
        std::string s =
            "Usage: tavrel [COMMAND] [ARGUMENT]...\n"
            "The Chinese lunisolar calendar (农历) on the command line: lunar dates,\n"
            "the 24 solar terms (节气), festivals, the four pillars (四柱), the\n"
            "almanac (黄历), and the days off and make-up workdays (休 and 班) of\n"
            "mainland China, or the days off of Japan and South Korea.\n"
            "\n"
            "Commands:\n";
        // "  SYNOPSIS  summary", the summary's further lines under its first.
        constexpr size_t kColumn = 25;
        for (const Command& c : kTable) {
            std::string line = "  " + std::string(c.synopsis);
            line += line.size() + 1 < kColumn ? std::string(kColumn - line.size(), ' ') : "  ";
            std::string_view summary = c.summary;
            for (size_t nl; (nl = summary.find('\n')) != std::string_view::npos; summary.remove_prefix(nl + 1)) {
                s += line + std::string(summary.substr(0, nl)) + "\n";
                line = std::string(kColumn, ' ');
            }
            s += line + std::string(summary) + "\n";
        }
        s += "\n"
             "  --calendar=CAL   reckon in the chinese (default), korean, vietnamese or\n"
             "                   japanese calendar: the same month rule at each\n"
             "                   country's time (Japan's issued months before 1873),\n"
             "                   for cal, convert, terms, moon, pillars and ics\n"
             "  --lang=LANG      the language of names and dates: zh-Hans (default),\n"
             "                   zh-Hant, en, ko, vi or ja; Korean reckons in the\n"
             "                   Korean calendar, Vietnamese in the Vietnamese and\n"
             "                   Japanese in the Japanese unless told\n"
             "  --country=CC     whose working days and days off: cn (mainland China,\n"
             "                   default), jp (Japan) or kr (South Korea), for workday,\n"
             "                   workdays, holidays, cal, pick --off and ics holidays;\n"
             "                   Korean chooses kr, Japanese jp, unless told\n"
             "  -h, --help       display this help and exit\n"
             "  -V, --version    output version information and exit\n"
             "\n"
             "Dates are YYYY-MM-DD (or YYYY-M-D, 2024年2月10日, 2024.2.10, 2024/2/10,\n"
             "2024년 2월 10일) with astronomical years (0000 is 1 BC, -0849 is 850 BC),\n"
             "in the Julian calendar before 15 October 1582. Times are UTC+8, or the\n"
             "calendar's own time: Korea's (UTC+9 since 1961, UTC+8:30 from 1954,\n"
             "UTC+9 from 1912) or Vietnam's (UTC+7 since 1968).\n"
             "The almanac is told in Chinese in every calendar; the working days are\n"
             "mainland China's unless --country names Japan or Korea.\n"
             "\n"
             "Environment: TAVREL_CALENDAR, TAVREL_LANG and TAVREL_COUNTRY name the\n"
             "calendar, the language and the country when the options do not (a value\n"
             "not known is named in a warning and left aside); else the locale (LC_ALL,\n"
             "LC_MESSAGES, LANG) chooses the language: zh_TW, zh_HK and zh_MO\n"
             "Traditional Chinese, ko_* Korean, vi_* Vietnamese, any other Simplified\n"
             "Chinese; a ja_* locale chooses Japan's working days.\n"
             "'tavrel COMMAND --help' tells more about each command.\n"
             "\n"
             "Exit status: 0 for an answer, 1 when there is none for a valid question\n"
             "(a date that does not exist, no day that suits), 2 for a usage error (an\n"
             "unknown command, option, activity or value).\n";
        return s;
    }();
    return text;
}

namespace {

// The words an option's value completes with, as a compgen line.
std::string completeValue(const Option& o, std::string_view cur) {
    if (o.completes.starts_with("file:")) return "            _filedir " + std::string(o.completes.substr(5)) + "\n            return\n";
    if (o.completes.starts_with("words:"))
        return "            COMPREPLY=($(compgen -W '" + std::string(o.completes.substr(6)) + "' -- \"" + std::string(cur) +
               "\"))\n            return\n";
    // The zones of the system's tz database, as the names cctz opens.
    if (o.completes == "zones")
        return "            COMPREPLY=($(compgen -W \"$(cd /usr/share/zoneinfo 2>/dev/null && find . -type f -name '[A-Z]*' "
               "! -path './posix/*' ! -path './right/*' | sed 's|^\\./||')\" -- \"" + std::string(cur) + "\"))\n            return\n";
    // The places a birth may be given by, by their own and their Chinese
    // names; matched by awk, not compgen, which would expand Ma'anshan's quote,
    // and with their spaces and quotes escaped for the line.
    if (o.completes == "places")
        return "            local IFS=$'\\n' p\n"
               "            COMPREPLY=($(\"${words[0]}\" bazi --places 2>/dev/null | cut -f1,2 | tr '\\t' '\\n' |\n"
               "                awk -v p=\"" + std::string(cur) + "\" 'index($0, p) == 1'))\n"
               "            for p in \"${!COMPREPLY[@]}\"; do COMPREPLY[p]=$(printf '%q' \"${COMPREPLY[p]}\"); done\n"
               "            return\n";
    return "            return\n";
}

std::string longOptions(std::span<const Option> options) {
    std::string s;
    for (const Option& o : options) {
        s += (s.empty() ? "--" : " --") + std::string(o.longName);
        if (o.value == Option::optional) s += " --" + std::string(o.longName) + "=";
        if (o.shortName && !(o.shortName >= 'a' && o.shortName <= 'z') && !(o.shortName >= 'A' && o.shortName <= 'Z'))
            s += std::string(" -") + o.shortName;  // -3: no long form to complete
    }
    return s;
}

}  // namespace

std::string completionScript() {
    std::string names;
    for (const Command& c : kTable) names += (names.empty() ? "" : " | ") + std::string(c.name);
    std::string s =
        "# bash completion for tavrel                                 -*- shell-script -*-\n"
        "# Generated from the command's own table of commands and options; do not edit.\n"
        "\n"
        "_tavrel() {\n"
        "    local cur prev words cword\n"
        "    _init_completion -s || return\n"
        "\n"
        "    local command= i\n"
        "    for ((i = 1; i < cword; i++)); do\n"
        "        case ${words[i]} in\n"
        "            " + names + ")\n"
        "                command=${words[i]}\n"
        "                break\n"
        "                ;;\n"
        "        esac\n"
        "    done\n"
        "\n"
        "    # A value after its option, as the next word or after '='.\n"
        "    case $prev in\n";
    for (const Option& o : kGlobal) {
        if (o.value == Option::none) continue;
        s += "        --" + std::string(o.longName) + ")\n" + completeValue(o, "$cur") + "            ;;\n";
    }
    // An option's value belongs to the option of the command given.
    std::vector<std::string_view> seen;
    for (const Command& c : kTable)
        for (const Option& o : c.options) {
            if (o.value == Option::none) continue;
            bool again = false;
            for (std::string_view n : seen) again = again || n == o.longName;
            if (again) continue;
            seen.push_back(o.longName);
            s += "        --" + std::string(o.longName) + (o.shortName && o.value == Option::required ? std::string(" | -") + o.shortName : "") + ")\n";
            // With _init_completion -s, "--color=al" arrives as the option
            // and "al", as a required value does.
            s += completeValue(o, "$cur");
            s += "            ;;\n";
        }
    s += "    esac\n"
         "    if [[ $cur == --*=* ]]; then\n"
         "        case ${cur%%=*} in\n";
    for (const auto& list : {std::span<const Option>(kGlobal), std::span<const Option>(kCal)})
        for (const Option& o : list)
            if (o.completes.starts_with("words:"))
                s += "            --" + std::string(o.longName) + ")\n                COMPREPLY=($(compgen -W '" +
                     std::string(o.completes.substr(6)) + "' -- \"${cur#*=}\"))\n                return\n                ;;\n";
    s += "        esac\n"
         "    fi\n"
         "\n"
         "    case $command in\n"
         "        \"\")\n"
         "            COMPREPLY=($(compgen -W '" + [&] {
             std::string w;
             for (const Command& c : kTable) w += std::string(c.name) + " ";
             return w;
         }() + "-3 --color --calendar --lang --help --version' -- \"$cur\"))\n"
         "            ;;\n";
    for (const Command& c : kTable) {
        s += "        " + std::string(c.name) + ")\n";
        const std::string options = longOptions(c.options) + " --calendar --lang";
        if (c.operands.empty()) {
            s += "            COMPREPLY=($(compgen -W '" + options + "' -- \"$cur\"))\n";
        } else {
            s += "            if [[ $cur == -* ]]; then\n"
                 "                COMPREPLY=($(compgen -W '" + options + "' -- \"$cur\"))\n"
                 "            else\n";
            if (c.operands == "activities")
                s += "                # The almanac's activities and the everyday words for them.\n"
                     "                local IFS=$'\\n'\n"
                     "                COMPREPLY=($(compgen -W \"$(\"${words[0]}\" pick --activities 2>/dev/null | cut -f1)\" -- \"$cur\"))\n";
            else
                s += "                COMPREPLY=($(compgen -W '" + std::string(c.operands.substr(6)) + "' -- \"$cur\"))\n";
            s += "            fi\n";
        }
        s += "            [[ ${COMPREPLY-} == *= ]] && compopt -o nospace\n"
             "            ;;\n";
    }
    s += "    esac\n"
         "} &&\n"
         "    complete -F _tavrel tavrel\n";
    return s;
}

}  // namespace cli
