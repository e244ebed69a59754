// tavrel ics: what the calendar file says, read back.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "Commands.h"
#include "Ics.h"
#include "tavrel/tavrel.h"

namespace {

struct Event {
    std::map<std::string, std::string> props;  // name (with parameters) → value
    const std::string& operator[](const std::string& name) const {
        static const std::string none;
        const auto it = props.find(name);
        return it == props.end() ? none : it->second;
    }
};

struct Export {
    int status;
    std::string text, err;
    std::vector<Event> events;
};

std::vector<std::string> unfold(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        const std::string physical = text.substr(at, end - at);
        if (!physical.empty() && physical[0] == ' ' && !lines.empty()) lines.back() += physical.substr(1);
        else lines.push_back(physical);
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

Export exportWith(std::vector<std::string> args) {
    args.insert(args.begin(), "ics");
    cli::Io io;
    io.utcNow = std::chrono::sys_days(std::chrono::year{2025} / 6 / 1) + std::chrono::hours(4);
    Export e{cli::run(args, io), io.out, io.err, {}};
    for (const std::string& line : unfold(e.text)) {
        if (line == "BEGIN:VEVENT") e.events.emplace_back();
        else if (!e.events.empty() && line.find(':') != std::string::npos && line != "END:VEVENT" && line != "END:VCALENDAR")
            e.events.back().props[line.substr(0, line.find(':'))] = line.substr(line.find(':') + 1);
    }
    return e;
}

std::string basic(tavrel::sys_days d) {
    const std::chrono::year_month_day ymd(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02u%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    return buf;
}

tavrel::sys_days day(int y, int m, int d) { return *tavrel::to_days({y, m, d}); }

TEST(Ics, TermsAtTheLibrarysMinuteInUtc) {
    const Export e = exportWith({"--from", "2024", "--to", "2025", "terms"});
    ASSERT_EQ(e.status, 0) << e.err;
    ASSERT_EQ(e.events.size(), 48u);
    for (int y : {2024, 2025})
        for (int n = 1; n <= 24; ++n) {
            const tavrel::solar_term t = *tavrel::term_of(y, n);
            const auto it = std::find_if(e.events.begin(), e.events.end(), [&](const Event& ev) {
                return ev["UID"] == "term-" + std::to_string(y) + "-" + std::to_string(n) + "@tavrel.calendar";
            });
            ASSERT_NE(it, e.events.end()) << y << " " << n;
            const auto utc = t.utc();
            const auto d = std::chrono::floor<std::chrono::days>(utc);
            const std::chrono::hh_mm_ss hms(utc - d);
            char expected[32];
            std::snprintf(expected, sizeof expected, "%sT%02d%02d00Z", basic(d).c_str(), int(hms.hours().count()),
                          int(hms.minutes().count()));
            EXPECT_EQ((*it)["DTSTART"], expected) << t.name();
            EXPECT_EQ((*it)["SUMMARY"], t.name());
            EXPECT_EQ((*it)["TRANSP"], "TRANSPARENT");
            EXPECT_FALSE((*it)["DTSTAMP"].empty());
        }
    // 立春 2024 at 16:27 UTC+8 is 08:27 UTC.
    EXPECT_NE(e.text.find("DTSTART:20240204T082700Z"), std::string::npos);
}

TEST(Ics, FestivalsOnTheirLibraryDays) {
    const Export e = exportWith({"--from", "2025", "--to", "2025", "festivals"});
    ASSERT_EQ(e.status, 0);
    std::multiset<std::string> got, expected;
    for (const Event& ev : e.events) got.insert(ev["DTSTART;VALUE=DATE"] + " " + ev["SUMMARY"]);
    for (int ly : {2024, 2025})
        for (const tavrel::festival_day& f : *tavrel::festivals_of_year(ly))
            if (tavrel::to_civil(f.day)->year == 2025) expected.insert(basic(f.day) + " " + std::string(tavrel::name(f.which)));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(got.count("20251006 中秋"), 1u);
    EXPECT_EQ(got.count("20250531 端午"), 1u);
    EXPECT_EQ(got.count("20250128 除夕"), 1u);
    // UIDs name a festival by its key, not by its place in the enum, so that
    // an export from another version updates the same events.
    std::set<std::string> uids;
    for (const Event& ev : e.events) uids.insert(ev["UID"]);
    EXPECT_EQ(uids.count("festival-2025-mid_autumn@tavrel.calendar"), 1u);
    EXPECT_EQ(uids.count("festival-2024-new_years_eve@tavrel.calendar"), 1u);
    for (int f = 0; f < tavrel::kFestivalCount; ++f)
        for (int g = 0; g < f; ++g) EXPECT_NE(tavrel::key(tavrel::festival(f)), tavrel::key(tavrel::festival(g)));
}

TEST(Ics, MoonPhasesAtTheirMinuteAndNothingIsAnError) {
    const Export e = exportWith({"--from", "2025", "--to", "2025", "moon"});
    ASSERT_EQ(e.status, 0) << e.err;
    const tavrel::moon_phase_list phases = *tavrel::moon_phases(2025);
    ASSERT_EQ(e.events.size(), size_t(phases.count));
    std::set<std::string> uids;
    for (const Event& ev : e.events) uids.insert(ev["UID"]);
    EXPECT_EQ(uids.size(), e.events.size());
    EXPECT_EQ(e.events[3]["DTSTART"], "20250129T123600Z");  // 12:35:5x UTC, to the nearest minute
    EXPECT_EQ(e.events[3]["SUMMARY"], "朔");
    // Festivals past the tables are there, and a span with nothing to export
    // is an error that writes nothing.
    EXPECT_EQ(exportWith({"--from", "2201", "--to", "2201", "festivals"}).events.size(), 15u);
    // 十一月十一 fell in December 2013 and, after 2014's leap month, in
    // January 2015: never in 2014.
    const Export none = exportWith({"--from", "2014", "--to", "2014", "anniversary", "生日", "2000-11-11"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.text, "");
    EXPECT_NE(none.err.find("nothing to export"), std::string::npos);
}

TEST(Ics, ANameMayStartWithADashAfterTheEndOfOptions) {
    const Export e = exportWith({"--from", "2024", "--to", "2024", "--", "anniversary", "-阿婆-", "1960-8-15"});
    ASSERT_EQ(e.status, 0) << e.err;
    ASSERT_EQ(e.events.size(), 1u);
    EXPECT_EQ(e.events[0]["SUMMARY"], "-阿婆-");
    EXPECT_EQ(e.events[0]["DTSTART;VALUE=DATE"], "20240917");
}

// Anniversaries by the custom: a leap-month date in the ordinary month (and,
// asked, in the leap month of a year that has it); day 30 on the 29th of a
// 29-day month. The description says why.
TEST(Ics, AnniversariesFollowTheCustom) {
    const struct {
        const char* date;
        bool alsoLeap;
        int year;
        std::vector<std::string> days;  // YYYYMMDD in that Gregorian year
        const char* note;               // in the description, or ""
    } cases[] = {
        {"1960-8-15", false, 2025, {"20251006"}, ""},
        {"2020-闰4-1", false, 2021, {"20210512"}, "本年没有闰四月，按四月过"},
        {"2020-闰4-1", false, 2020, {"20200423"}, "闰月的日子按习俗在四月过"},
        {"2020-闰4-1", true, 2020, {"20200423", "20200523"}, "在闰月里也过一次"},
        {"2023-12-30", false, 2024, {"20240209"}, ""},
        {"2023-12-30", false, 2025, {"20250128"}, "本年十二月只有29天，三十按廿九过"},
        {"2017-闰6-30", false, 2021, {"20210807"}, "本年没有闰六月，按六月过。本年六月只有29天，三十按廿九过"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--from", std::to_string(c.year), "--to", std::to_string(c.year), "anniversary", "生日", c.date};
        if (c.alsoLeap) args.push_back("--also-leap");
        const Export e = exportWith(args);
        ASSERT_EQ(e.status, 0) << c.date << e.err;
        std::vector<std::string> days;
        std::string descriptions;
        for (const Event& ev : e.events) {
            days.push_back(ev["DTSTART;VALUE=DATE"]);
            descriptions += ev["DESCRIPTION"];
            EXPECT_EQ(ev["SUMMARY"], "生日");
        }
        std::sort(days.begin(), days.end());
        EXPECT_EQ(days, c.days) << c.date << " in " << c.year;
        EXPECT_NE(descriptions.find(c.note), std::string::npos) << c.date << " in " << c.year << ": " << descriptions;
    }
    // Each kept day is that year's lunar date of the birthday.
    const Export e = exportWith({"--from", "2025", "--to", "2034", "anniversary", "妈妈生日", "1960-8-15"});
    ASSERT_EQ(e.events.size(), 10u);
    for (const Event& ev : e.events) {
        const std::string d = ev["DTSTART;VALUE=DATE"];
        const tavrel::lunar_date l = *tavrel::to_lunar(day(std::stoi(d.substr(0, 4)), std::stoi(d.substr(4, 2)), std::stoi(d.substr(6))));
        EXPECT_EQ(l.month, 8);
        EXPECT_EQ(l.day, 15);
        EXPECT_FALSE(l.leap);
    }
}

TEST(Ics, LongTextFoldsWithinSeventyFiveOctetsAndUnfoldsBack) {
    std::string name;
    for (int i = 0; i < 10; ++i) name += "农历生日";  // 40 CJK characters, 120 octets
    const Export e = exportWith({"--from", "2025", "--to", "2025", "anniversary", name + ",;\\", "2001-1-1"});
    ASSERT_EQ(e.status, 0);
    size_t at = 0;
    int folded = 0;
    while (at < e.text.size()) {
        const size_t end = e.text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "a line without CRLF";
        const std::string line = e.text.substr(at, end - at);
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        if (!line.empty() && line[0] == ' ') {
            ++folded;
            // No fold cuts a character: a continuation begins with one.
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80) << line;
        }
        at = end + 2;
    }
    EXPECT_GT(folded, 0);
    ASSERT_EQ(e.events.size(), 1u);
    EXPECT_EQ(e.events[0]["SUMMARY"], name + "\\,\\;\\\\");  // escaped as TEXT
    std::string out;
    cli::IcsWriter::appendLine(out, "SUMMARY", name);
    EXPECT_EQ(unfold(out).front(), "SUMMARY:" + name);
}

TEST(Ics, OverlappingExportsShareTheUidsOfTheirCommonEvents) {
    const Export a = exportWith({"--from", "2024", "--to", "2026", "--daily", "anniversary", "生日", "1990-5-5"});
    const Export b = exportWith({"--from", "2025", "--to", "2030", "--daily", "terms", "festivals", "anniversary", "生日", "1990-5-5"});
    auto common = [](const Export& e) {
        std::map<std::string, std::string> byUid;  // UID → start and summary
        for (const Event& ev : e.events) {
            const std::string start = ev["DTSTART;VALUE=DATE"].empty() ? ev["DTSTART"] : ev["DTSTART;VALUE=DATE"];
            if (start.substr(0, 4) == "2025" || start.substr(0, 4) == "2026") byUid[ev["UID"]] = start + " " + ev["SUMMARY"];
        }
        return byUid;
    };
    const auto inA = common(a), inB = common(b);
    ASSERT_FALSE(inA.empty());
    for (const auto& [uid, what] : inA) {
        const auto it = inB.find(uid);
        ASSERT_NE(it, inB.end()) << uid << " " << what;
        EXPECT_EQ(it->second, what);
    }
    std::set<std::string> uids;
    for (const Event& ev : b.events) EXPECT_TRUE(uids.insert(ev["UID"]).second) << ev["UID"];
}

TEST(Ics, BadRequestsWriteNothing) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"anniversary", "生日", "2023-闰3-1"}, 1}, {{"anniversary", "生日", "2024-1-30"}, 1},
        {{"anniversary", "生日"}, 2},              {{"moons"}, 2},
        {{"--from", "0"}, 1},                       {{"--to", "10000"}, 1},
        {{"--from", "2030", "--to", "2020"}, 1},    {{"--from"}, 2},
        {{"--frob"}, 2},                            {{"-o"}, 2},
    };
    for (const auto& c : cases) {
        const Export e = exportWith(c.args);
        EXPECT_EQ(e.status, c.status) << c.args.back();
        EXPECT_EQ(e.text, "") << c.args.back();
        EXPECT_NE(e.err.find("tavrel: "), std::string::npos);
    }
    // The default: this year and the next nine, terms, festivals and months.
    const Export d = exportWith({});
    ASSERT_EQ(d.status, 0);
    EXPECT_NE(d.text.find("X-WR-CALNAME:农历 节气 节日 2025–2034"), std::string::npos);
    EXPECT_NE(d.text.find("UID:term-2034-24@tavrel.calendar"), std::string::npos);
    EXPECT_EQ(d.text.find("UID:term-2035-1@"), std::string::npos);
}

}  // namespace

namespace {

// A Korean lunar birthday falls on Korea's day, and the Korean export's
// events are its own (their UIDs name the calendar), beside the Chinese.
TEST(Ics, KoreanCalendarKeepsKoreasDays) {
    const Export korean = exportWith({"--calendar", "korean", "--from", "2027", "--to", "2027", "anniversary", "생일", "1990-1-1", "festivals"});
    const Export chinese = exportWith({"--from", "2027", "--to", "2027", "anniversary", "生日", "1990-1-1"});
    ASSERT_EQ(korean.status, 0) << korean.err;
    auto startOf = [](const Export& e, const std::string& uidStart) {
        for (const Event& ev : e.events)
            if (ev["UID"].rfind(uidStart, 0) == 0) return ev["DTSTART;VALUE=DATE"];
        return std::string();
    };
    EXPECT_EQ(startOf(korean, "anniversary-korean-"), "20270207");
    EXPECT_EQ(startOf(chinese, "anniversary-"), "20270206");
    EXPECT_EQ(startOf(korean, "festival-korean-2027-spring_festival"), "20270207");
    EXPECT_EQ(startOf(korean, "festival-korean-2027-cold_food"), "20270406");
    for (const Event& ev : korean.events) EXPECT_NE(ev["UID"].find("-korean-"), std::string::npos) << ev["UID"];
}

}  // namespace
