/*
 * Supplies the usage texts of the subcommands and the version line, as string literals that the
 * compiler joins into one array apiece. Each function takes nothing, reads no state and returns a
 * view of its literal, so calls allocate nothing, may come in any order, and leave views that stay
 * valid until the program ends. The same words come back whatever language, country or calendar Io
 * holds. The options, defaults and year ranges named in the texts are tied to no constant, so a
 * change to one of them elsewhere has to be made here by hand as well.
 */
#include "Help.h"

#include "Version.h"

namespace cli {

// The nested brackets of the usage line mean that MONTH goes only with YEAR: a single number is a
// year, so "tavrel cal 5" asks for the year 5 and not for May. With -3 the window crosses the end
// of a year: January 2025 comes with December 2024 and February 2025. The two conditions of auto
// are those Io carries as outIsTerminal and noColorSet.
std::string_view calHelp() {
    // Each quoted piece needs its own newline, since adjacent literals are joined with nothing
    // between them. The last piece ends in one too, so the text can be written out as it stands.
    // The view's length is found by scanning to the first NUL, so a text must not contain one.
    return "Usage: tavrel cal [OPTION]... [[MONTH] YEAR]\n"
           "Show a month as cal does, Monday first, with each day's lunar date\n"
           "beneath it, the solar terms and festivals marked on their days, and the\n"
           "month's terms (to the minute, UTC+8) and festivals listed below.\n"
           "Days off are marked 休 and make-up workdays 班 beside the day: mainland\n"
           "China's in the Chinese calendar, or with --country jp or kr Japan's or\n"
           "Korea's days off in any calendar, named in a list below the month.\n"
           "With one number, show that whole year; with none, this month.\n"
           "MONTH is 1-12 or an English month name.\n"
           "\n"
           "  -3                 show the previous, this and the next month\n"
           "      --color[=WHEN]  colour terms, festivals, days off and today: auto\n"
           "                     (the default: on a terminal unless NO_COLOR is set),\n"
           "                     always or never\n"
           "      --holidays=FILE  read an arrangement file too (see tavrel workday)\n"
           "  -h, --help         display this help and exit\n";
}

// The mark before the month number separates two months of the same number: 2023-2-1 is the first
// day of the ordinary second month, 2023-02-20, and 2023-闰2-1 the first of the leap month after
// it, 2023-03-22. Since a bad date leaves the others answered, a script has to look at the exit
// status and not at whether there was output.
std::string_view convertHelp() {
    // The %02g in the last example is for seq, which pads 1 to 01 and so feeds 2024-01-01 to
    // 2024-01-31. Here it is plain text: passed to printf as the format, it would ask for an
    // argument that is not there.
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

// The UTC+8 clock can move the date as well as the hour: a term at 17:00 UTC is 01:00 on the
// following day there.
std::string_view termsHelp() {
    return "Usage: tavrel terms [OPTION]... [YEAR]\n"
           "List the 24 solar terms (节气) of YEAR (default: this year) with weekday,\n"
           "date and time to the minute in UTC+8.\n"
           "\n"
           "  -j, --json    one JSON object a line\n"
           "  -h, --help    display this help and exit\n";
}

// Unlike termsHelp this text promises no number of lines: a phase returns about every 29.5 days,
// and 365 / 29.5 is about 12.4, so a year holds 12 or 13 of each.
std::string_view moonHelp() {
    return "Usage: tavrel moon [OPTION]... [YEAR]\n"
           "List the phases of the Moon in YEAR (default: this year): new moon (朔),\n"
           "first quarter (上弦), full moon (望) and last quarter (下弦), with weekday,\n"
           "date and time to the minute in UTC+8.\n"
           "\n"
           "  -j, --json    one JSON object a line\n"
           "  -h, --help    display this help and exit\n";
}

// A DATE without TIME matters on the day a term falls. In the example of dateTimeText 立春 comes at
// 2024-02-04 16:27, so that date alone names a moment before the term and 2024-02-04 17:00 one
// after it. With --lunar-months the year turns at the lunar new year instead, 2024-02-10, so
// between the two the option decides which year a moment belongs to.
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

// The word anniversary takes the two words after it, so WHAT cannot be read one word at a time: in
// the last example 妈妈生日 and 1960-8-15 are its NAME and lunar DATE, not kinds of event. The default
// span is ten years counting both ends, 2025 to 2034 when this year is 2025.
std::string_view icsHelp() {
    // The two moves of an anniversary can combine: day 30 of a leap month goes to the ordinary
    // month, and there to the 29th if that month is short. The promise about UIDs binds the code
    // that builds the events: calendar programs match events by UID, so one that depended on the
    // span would bring duplicates.
    return "Usage: tavrel ics [OPTION]... [WHAT]...\n"
           "Write an iCalendar file (RFC 5545) that any calendar program imports:\n"
           "GNOME Calendar, Thunderbird, Evolution, Nextcloud, Outlook, phones.\n"
           "WHAT is any of (default: terms festivals lunar):\n"
           "  terms                  the 24 solar terms (节气), at their minute\n"
           "  moon                   the phases of the Moon (朔, 上弦, 望, 下弦), at their minute\n"
           "  festivals              the festivals (春节, 端午, 中秋, ...) as all-day events\n"
           "  lunar                  the first day of each lunar month (正月, 闰二月, ...);\n"
           "                         with --daily every day's lunar date\n"
           "  holidays               the days off (春节 休) and make-up workdays (春节 补班)\n"
           "                         of the years whose arrangement is announced; with\n"
           "                         --country jp or kr, Japan's or Korea's days off by\n"
           "                         law in every year\n"
           "  almanac                every day's almanac (黄历): 宜 and 忌 as its title, the\n"
           "                         whole page as its description\n"
           "  anniversary NAME DATE  NAME on lunar DATE (YEAR-MONTH-DAY, 闰 or L before a\n"
           "                         leap month) in every lunar year; may be repeated\n"
           "\n"
           "  -f, --from=YEAR    the first year (default: this year)\n"
           "  -t, --to=YEAR      the last year (default: nine years on)\n"
           "  -o, --output=FILE  write FILE, whole or not at all (default: standard output)\n"
           "      --daily        label every day with its lunar date\n"
           "      --also-leap    keep a leap-month anniversary in the leap month too, in\n"
           "                     the years that have one\n"
           "      --holidays=FILE  read an arrangement file too (see tavrel workday)\n"
           "  -h, --help         display this help and exit\n"
           "\n"
           "Anniversaries follow the common custom: a date in a leap month is kept in\n"
           "the ordinary month of the same number (and with --also-leap in the leap\n"
           "month as well, when the year has it); day 30 is kept on the 29th in years\n"
           "whose month has 29 days. The event's description says when it was moved.\n"
           "Terms and phases are written in UTC, so every program shows them at the\n"
           "right moment in its own time zone. A span in which nothing asked for falls\n"
           "is an error, and no file is written.\n"
           "Each event keeps its UID from one export to the\n"
           "next, so importing a longer span again updates instead of duplicating.\n"
           "Years run from 1 to 9999.\n"
           "\n"
           "Examples:\n"
           "  tavrel ics terms festivals -o lunar.ics\n"
           "  tavrel ics --from 2025 --to 2074 anniversary 妈妈生日 1960-8-15 -o mama.ics\n";
}

// The rules run from weakest to strongest, a later one overruling those before it. 2026-02-14 is a
// Saturday and off by the week, but the announced arrangement makes it 班; a line "2026-02-14 off
// NAME" in an arrangement file would make it 休 again.
std::string_view workdayHelp() {
    // The spans 2004-2026 and 2018-2027 describe built-in data and go stale when that data is
    // extended. holidaysHelp refers to the JSON fields listed here, so a renamed field is changed
    // in this text.
    return "Usage: tavrel workday [OPTION]... [DATE]...\n"
           "Tell whether each DATE is a working day in mainland China: 班 when it is\n"
           "worked, 休 when it is not, with the holiday it belongs to, as in\n"
           "'2026-02-14 星期六 班（春节）'; or with --country jp or kr in Japan\n"
           "(平日 or 休日, '2026-09-22 火 休日（国民の休日）') or South Korea (평일 or\n"
           "휴일). Without DATE, read one date a line from standard input and answer\n"
           "line by line.\n"
           "\n"
           "  -j, --json           answer with one JSON object a line: date, workday,\n"
           "                       reason (weekday, weekend, holiday or make-up),\n"
           "                       holiday (its name or null), key (an ASCII name of\n"
           "                       the holiday), statutory, substitute (补假, 振替休日,\n"
           "                       대체공휴일), announced, country\n"
           "      --holidays=FILE  read an arrangement file too; may be repeated\n"
           "  -h, --help           display this help and exit\n"
           "\n"
           "A day is decided by the week (Monday to Friday are worked), then by the\n"
           "regulation on public holidays in the version in force that day (its days\n"
           "are statutory, 法定), then by the arrangement the State Council announced\n"
           "for the year (built in for 2004-2026), then by arrangement files.\n"
           "In a year with no announced arrangement the regulation alone decides:\n"
           "every statutory day is off, one on a Saturday or Sunday is made up (补假)\n"
           "on the first working day after its holiday, no weekend is worked, and\n"
           "the answer says so.\n"
           "Working days are known from 1995-05-01, when the five-day week began, to\n"
           "2200-12-31.\n"
           "\n"
           "Japan's days off are those of the Act on National Holidays in each\n"
           "version from 1948-07-20: its holidays, 春分の日 and 秋分の日 on the days of\n"
           "the equinoxes (provisional after 2027, until the Observatory announces\n"
           "them), 振替休日 and 国民の休日. Korea's are those of the regulation on\n"
           "public offices' holidays in each version from 1949-06-04, 설날, 추석 and\n"
           "부처님오신날 in the Korean calendar, with 대체공휴일, and the election days\n"
           "and temporary holidays declared in 2018-2027. In both, Saturday counts as\n"
           "worked until public offices closed on it (Japan 1992-05-01, Korea\n"
           "2005-07-01).\n"
           "\n"
           "An arrangement file holds lines 'YYYY-MM-DD off NAME' or\n"
           "'YYYY-MM-DD work NAME', with # comments and blank lines; it is mainland\n"
           "China's unless a line 'country: jp' (or kr) before its first date names\n"
           "another. Each line applies over the built-in answer, and a year a file\n"
           "names counts as announced.\n"
           "Every *.txt in $XDG_CONFIG_HOME/tavrel/holidays/ (~/.config/tavrel/\n"
           "holidays/) is read first, by name, then each --holidays FILE. A file with\n"
           "a malformed line is named as FILE:LINE and nothing is answered; cal shows\n"
           "the month without it. What is not a file there is skipped, with a note.\n"
           "\n"
           "Examples:\n"
           "  tavrel workday 2026-02-14\n"
           "  tavrel workday --holidays 2027.txt 2027-02-06\n"
           "  tavrel workday --country jp 2026-09-22\n";
}

// The count includes both ends but the step leaves DATE out: the same working day as FROM and TO
// counts 1, while +1 gives the next working day. In the second example the first of the five is
// Saturday 2026-02-14, which workdayHelp shows as worked. -N starts with a dash as options do, yet
// it is an operand.
std::string_view workdaysHelp() {
    return "Usage: tavrel workdays [OPTION]... FROM TO\n"
           "  or:  tavrel workdays [OPTION]... DATE +N|-N\n"
           "Count the working days from FROM to TO, both included; or give the date N\n"
           "working days after DATE (+N) or before it (-N). Days are judged as by\n"
           "tavrel workday, in the country --country names; a span over a year with no\n"
           "announced arrangement is noted on standard error.\n"
           "\n"
           "      --holidays=FILE  read an arrangement file too; may be repeated\n"
           "  -h, --help           display this help and exit\n"
           "\n"
           "Examples:\n"
           "  tavrel workdays 2026-01-01 2026-12-31\n"
           "  tavrel workdays 2026-02-13 +5\n";
}

// Make-up workdays are listed beside the days off, so the number of lines is not the number of
// days off.
std::string_view holidaysHelp() {
    return "Usage: tavrel holidays [OPTION]... [YEAR]\n"
           "List the days off (休) and make-up workdays (班) of YEAR (default: this\n"
           "year) with the holiday of each, marking the statutory days (法定). A year\n"
           "with no announced arrangement lists its statutory days and says so.\n"
           "With --country jp or kr, Japan's or Korea's days off by law (see tavrel\n"
           "workday), each with its name.\n"
           "\n"
           "  -j, --json           one JSON object a line, as tavrel workday --json\n"
           "      --holidays=FILE  read an arrangement file too; may be repeated\n"
           "  -h, --help           display this help and exit\n";
}

// The twelve periods run from 23:00 to 23:00: those of 2024-12-08 begin with 子 at 23:00 on
// 2024-12-07. Without DATE a terminal gets today's page, where convert would wait for lines.
std::string_view almanacHelp() {
    return "Usage: tavrel almanac [OPTION]... [DATE]...\n"
           "Show each DATE's almanac (黄历): what the day is good for (宜) and what to\n"
           "avoid (忌), its god (黄道 or 黑道), officer (建除), lunar mansion, clash\n"
           "and 煞, the sayings of 彭祖, 胎神, 纳音, 九星, the directions of the gods,\n"
           "the season's marks (候, 数九, 三伏, 入梅 and 出梅) and the twelve two-hour\n"
           "periods (时辰), 子 from 23:00 of the day before. Without DATE, today in\n"
           "UTC+8, or one date a line from standard input when it is not a terminal.\n"
           "\n"
           "  -j, --json    answer with one JSON object a line\n"
           "  -h, --help    display this help and exit\n"
           "\n"
           "The month of 建除, the gods and 宜忌 is the solar month, from the day of its\n"
           "节. 宜忌 and 神煞 come from the tables the almanacs print them from.\n"
           "\n"
           "Examples:\n"
           "  tavrel almanac\n"
           "  tavrel almanac --json 2024-12-08\n";
}

// Counting both ends, the default span is 366 days. An activity found under both 宜 and 忌 rules the
// day out. --off goes by working days and not by the week alone, so a worked Saturday such as
// 2026-02-14 is left out.
std::string_view pickHelp() {
    // A span without a suitable day exits with 1, the status run also gives for bad data, so the
    // status alone does not tell them apart.
    return "Usage: tavrel pick [OPTION]... ACTIVITY\n"
           "List the days whose almanac holds ACTIVITY among what the day is good for\n"
           "(宜) and not among what to avoid (忌), such as 嫁娶, 搬家 being 移徙 or 入宅,\n"
           "开市 or 出行: one line a day with its weekday, 休 or 班, lunar date and god,\n"
           "and what else it is good for.\n"
           "\n"
           "      --from=DATE      the first day (default: today, UTC+8)\n"
           "      --to=DATE        the last day (default: 365 days after the first)\n"
           "      --off            only days off (in mainland China unless --country says\n"
           "                       otherwise): weekends that are not made-up workdays,\n"
           "                       and holidays (see tavrel workday)\n"
           "      --huangdao       only 黄道 days\n"
           "  -j, --json           each day's almanac as tavrel almanac --json gives it,\n"
           "                       with workday (true, false or null) added\n"
           "      --holidays=FILE  read an arrangement file too (see tavrel workday)\n"
           "      --activities     list the activities the almanac knows and exit\n"
           "  -h, --help           display this help and exit\n"
           "\n"
           "An ACTIVITY the almanac does not know is an error that names the closest\n"
           "ones; a span in which no day suits exits with status 1.\n"
           "\n"
           "Examples:\n"
           "  tavrel pick 嫁娶 --off\n"
           "  tavrel pick 入宅 --from 2027-01-01 --to 2027-06-30 --huangdao\n";
}

// TAVREL_VERSION has to be a macro that expands to a string literal, since it is joined by
// standing between two others; a variable would not compile. The space before it is needed, or the
// name would be read as a suffix of the first literal.
std::string_view versionText() { return "tavrel " TAVREL_VERSION "\n"; }

}  // namespace cli
