#include "Help.h"

#include "Version.h"

namespace cli {

std::string_view mainHelp() {
    return "Usage: tavrel [COMMAND] [ARGUMENT]...\n"
           "The Chinese lunisolar calendar (农历) on the command line: lunar dates,\n"
           "the 24 solar terms (节气), festivals and the four pillars (四柱).\n"
           "\n"
           "Commands:\n"
           "  cal [[MONTH] YEAR]     a month, or a whole year, with lunar dates (default)\n"
           "  convert [DATE]...      Gregorian dates to lunar dates, or back with --lunar\n"
           "  terms [YEAR]           the 24 solar terms of a year, to the minute\n"
           "  pillars [DATE [TIME]]  the four pillars of a moment (default: now)\n"
           "\n"
           "  -h, --help     display this help and exit\n"
           "  -V, --version  output version information and exit\n"
           "\n"
           "Dates are YYYY-MM-DD with astronomical years (0000 is 1 BC, -0849 is\n"
           "850 BC), in the Julian calendar before 15 October 1582. Times are UTC+8.\n"
           "'tavrel COMMAND --help' tells more about each command.\n"
           "\n"
           "Exit status: 0 if all went well, 1 if a date was bad, 2 for a usage error.\n";
}

std::string_view calHelp() {
    return "Usage: tavrel cal [OPTION]... [[MONTH] YEAR]\n"
           "Show a month as cal does, Monday first, with each day's lunar date\n"
           "beneath it, the solar terms and festivals marked on their days, and the\n"
           "month's terms (to the minute, UTC+8) and festivals listed below.\n"
           "With one number, show that whole year; with none, this month.\n"
           "MONTH is 1-12 or an English month name.\n"
           "\n"
           "  -3                 show the previous, this and the next month\n"
           "      --color[=WHEN]  colour terms, festivals and today: auto (the\n"
           "                     default: on a terminal unless NO_COLOR is set),\n"
           "                     always or never\n"
           "  -h, --help         display this help and exit\n";
}

std::string_view convertHelp() {
    return "Usage: tavrel convert [OPTION]... [DATE]...\n"
           "Tell each Gregorian DATE's lunar date (with its weekday, year pillar and\n"
           "zodiac animal, festivals and solar term), or with --lunar the Gregorian\n"
           "day of each lunar DATE. Without DATE, read one date a line from\n"
           "standard input and answer line by line.\n"
           "\n"
           "  -l, --lunar   the dates are lunar: YEAR-MONTH-DAY, with 闰 or L before a\n"
           "                leap month (2023-闰2-1, 2023-L2-1)\n"
           "  -j, --json    answer with one JSON object a line\n"
           "  -h, --help    display this help and exit\n"
           "\n"
           "A date that does not exist is named on standard error, the others are\n"
           "still answered, and the exit status is 1.\n"
           "\n"
           "Examples:\n"
           "  tavrel convert 2024-02-10\n"
           "  tavrel convert --lunar 2023-闰2-1\n"
           "  seq -f '2024-01-%02g' 31 | tavrel convert --json\n";
}

std::string_view termsHelp() {
    return "Usage: tavrel terms [OPTION]... [YEAR]\n"
           "List the 24 solar terms (节气) of YEAR (default: this year) with weekday,\n"
           "date and time to the minute in UTC+8.\n"
           "\n"
           "  -j, --json    one JSON object a line\n"
           "  -h, --help    display this help and exit\n";
}

std::string_view pillarsHelp() {
    return "Usage: tavrel pillars [OPTION]... [DATE [TIME]]\n"
           "Show the four pillars (四柱: year, month, day and hour 干支) of a moment\n"
           "and the zodiac animal of its year. DATE is YYYY-MM-DD and TIME is HH:MM in\n"
           "UTC+8; the default is now, and a DATE alone means its midnight.\n"
           "Pillar years and months begin at 立春 and at each month's first term.\n"
           "\n"
           "  -m, --lunar-months  begin them at the lunar new year and each lunar month\n"
           "  -j, --json          one JSON object\n"
           "  -h, --help          display this help and exit\n";
}

std::string_view versionText() { return "tavrel " TAVREL_VERSION "\n"; }

}  // namespace cli
