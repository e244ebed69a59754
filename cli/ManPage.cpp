// Writes the manual page tavrel(1) from the command's own table and --help
// texts, so that the page and the help can never tell different stories;
// what a page has beyond the help (exit status, environment, examples) is
// written here. With --completion, writes the bash completion from the same
// table instead.
//   tavrel-manpage OUT_FILE
//   tavrel-manpage --completion OUT_FILE
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CommandTable.h"
#include "Help.h"
#include "Version.h"

namespace {

// Text for roff: backslashes, leading dots and quotes, and hyphens as minus
// signs where they begin options.
std::string roff(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') out += "\\e";
        else if (c == '-' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '-' || text[i - 1] == '[' || text[i - 1] == ',' || text[i - 1] == '\''))
            out += "\\-";
        else out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

size_t indentOf(const std::string& line) { return line.find_first_not_of(' '); }

// "  cal [[MONTH] YEAR]   text", "  -3   text", "      --daily   text": a
// term at the left, two spaces, its text.
bool isEntry(const std::string& line) {
    const size_t indent = indentOf(line);
    if (indent == std::string::npos || line.find("  ", indent) == std::string::npos) return false;
    return indent == 2 || (indent <= 6 && line[indent] == '-');
}

// One help text, after its Usage line, as roff: prose paragraphs as they
// are, entry lists ("  -x, --long  what it does") as tagged paragraphs, and
// an examples list as literal lines.
std::string body(std::string_view help) {
    std::string out;
    const std::vector<std::string> lines = linesOf(help);
    bool examples = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) {
            out += ".PP\n";
            examples = false;
            continue;
        }
        if (line == "Examples:") {
            examples = true;
            out += "Examples:\n";
            continue;
        }
        if (examples) {
            out += ".RS\n.nf\n" + roff(line.substr(indentOf(line))) + "\n.fi\n.RE\n";
            continue;
        }
        const size_t indent = indentOf(line);
        if (line.rfind("  or:", 0) == 0) {  // a second form of the usage
            out += ".br\n.B " + roff(line.substr(line.find("tavrel"))) + "\n.br\n";
            continue;
        }
        if (isEntry(line)) {
            // An entry: the term, then its text, which may go on in the
            // lines below that are indented deeper.
            const size_t gap = line.find("  ", indent);
            std::string text = line.substr(line.find_first_not_of(' ', gap));
            while (i + 1 < lines.size() && !lines[i + 1].empty() && !isEntry(lines[i + 1]) && indentOf(lines[i + 1]) > 2) {
                ++i;
                text += " " + lines[i].substr(indentOf(lines[i]));
            }
            out += ".TP\n.B " + roff(line.substr(indent, gap - indent)) + "\n" + roff(text) + "\n";
            continue;
        }
        out += roff(line.substr(indent)) + "\n";
    }
    return out;
}

std::string usage(std::string_view help) {
    const std::string first = linesOf(help).front();
    return roff(first.substr(first.find("tavrel")));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--completion") {
        std::ofstream out(argv[2], std::ios::binary);
        out << cli::completionScript();
        return out ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [--completion] OUT_FILE\n", argv[0]);
        return 2;
    }
    const auto commands = cli::commands();

    std::string page;
    page += ".\\\" Generated from the --help texts by tavrel-manpage; do not edit.\n";
    page += ".TH TAVREL 1 \"\" \"tavrel " TAVREL_VERSION "\" \"User Commands\"\n";
    page += ".SH NAME\ntavrel \\- the Chinese lunisolar calendar (农历) on the command line\n";
    page += ".SH SYNOPSIS\n";
    page += ".B " + usage(cli::mainHelp()) + "\n.br\n";
    for (const auto& c : commands) page += ".B " + usage(c.help()) + "\n.br\n";
    page += ".SH DESCRIPTION\n" + body(cli::mainHelp());
    page += ".SH COMMANDS\n";
    for (const auto& c : commands) page += ".SS " + std::string(c.name) + "\n.B " + usage(c.help()) + "\n.PP\n" + body(c.help());
    page += ".SH EXIT STATUS\n"
            ".TP\n.B 0\nAll went well.\n"
            ".TP\n.B 1\nA date, year or file was bad: it is named on standard error, and every other\n"
            "input was still answered. An export that fails leaves its file as it was.\n"
            ".TP\n.B 2\nThe command line was wrong; \\fBtavrel \\-\\-help\\fR tells how it goes.\n";
    page += ".SH ENVIRONMENT\n"
            ".TP\n.B TAVREL_CALENDAR\nThe calendar (chinese, korean, vietnamese or japanese) when no \\fB\\-\\-calendar\\fR is given.\n"
            ".TP\n.B TAVREL_LANG\nThe language (zh-Hans, zh-Hant, en, ko, vi or ja) when no \\fB\\-\\-lang\\fR is given.\n"
            ".TP\n.B TAVREL_COUNTRY\nWhose working days (cn, jp or kr) when no \\fB\\-\\-country\\fR is given.\n"
            ".TP\n.BR LC_ALL \", \" LC_MESSAGES \", \" LANG\nThe language when neither names one: zh_TW, zh_HK and zh_MO give\n"
            "Traditional Chinese, ko_* Korean, vi_* Vietnamese, every other locale Simplified Chinese.\n"
            ".TP\n.B NO_COLOR\nWhen set and not empty, \\fBcal\\fR prints no colour unless \\fB\\-\\-color=always\\fR asks for it.\n"
            ".TP\n.B XDG_CONFIG_HOME\nWhere the folder of arrangement files lies (see \\fBFILES\\fR); \\fI~/.config\\fR when unset.\n"
            ".TP\n.B TZ\nChanges nothing: \"today\" and \"now\" are the present instant in UTC+8, or\n"
            "the Korean or Vietnamese calendar's own time, wherever the computer is.\n";
    page += ".SH FILES\n"
            "\\fBtavrel ics \\-o\\fR \\fIFILE\\fR writes a temporary file beside \\fIFILE\\fR and renames it into place\n"
            "once it is complete, so \\fIFILE\\fR is either the old calendar or the whole new one.\n"
            ".TP\n.I $XDG_CONFIG_HOME/tavrel/holidays/*.txt\n"
            "A person's arrangement files, read by name by every command that tells working\n"
            "days (and by the window), before any \\fB\\-\\-holidays\\fR \\fIFILE\\fR. A file with a\n"
            "malformed line is named and left out: \\fBcal\\fR shows the month without it, the\n"
            "commands that count working days answer nothing. Entries that are not files are skipped.\n";
    page += ".SH EXAMPLES\n"
            ".nf\n"
            "tavrel                        # this month\n"
            "tavrel cal 2 2024             # February 2024\n"
            "tavrel cal \\-3                # last, this and next month\n"
            "tavrel convert 2024\\-02\\-10     # 星期六 甲辰年（龙）正月初一 春节\n"
            "tavrel convert \\-\\-lunar 2023\\-闰2\\-1\n"
            "tavrel convert \\-\\-era 0237\\-02\\-13   # 曹魏青龙五年正月初一 …\n"
            "tavrel terms 2025\n"
            "tavrel pillars 2008\\-02\\-04 19:01\n"
            "tavrel workday 2026\\-02\\-14         # 2026\\-02\\-14 星期六 班（春节）\n"
            "tavrel workdays 2026\\-02\\-13 +5\n"
            "tavrel holidays 2027\n"
            "tavrel holidays \\-\\-from\\-notice 通知.txt \\-o 2028.txt\n"
            "tavrel almanac 2024\\-12\\-08\n"
            "tavrel pick 嫁娶 \\-\\-off\n"
            "tavrel ics terms festivals \\-o lunar.ics\n"
            "tavrel ics anniversary 妈妈生日 1960\\-8\\-15 \\-o mama.ics\n"
            ".fi\n";
    page += ".SH SEE ALSO\n.BR tavrel\\-wnl (1),\n.BR cal (1),\n.BR date (1)\n";

    std::ofstream out(argv[1], std::ios::binary);
    out << page;
    return out ? 0 : 1;
}
