// Writes SolarTermTable.cpp, LunarTable.cpp, TableExtent.h and the Korean,
// Vietnamese and Japanese lunar tables into a folder.
//   tablegen-astro OUT_DIR DATA_DIR EPHE_DIR
#include <cstdio>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <string>

#include "delta_t.h"
#include "ephemeris.h"
#include "lunar_calendar.h"
#include "report.h"
#include "solar_terms.h"
#include "source_writer.h"

namespace {

// [first day, lunar year, number, leap] of every month whose lunar year lies
// in the years given.
std::string ruleMonthsJson(const std::vector<tablegen::LunarMonth>& months, int fromYear, int toYear) {
    std::ostringstream s;
    s << "[\n";
    bool first = true;
    for (const auto& m : months) {
        if (m.year < fromYear || m.year > toYear) continue;
        s << (first ? "" : ",\n") << '[' << m.firstDay << ',' << m.year << ',' << m.number << ',' << (m.leap ? 1 : 0) << ']';
        first = false;
    }
    s << "\n]\n";
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUT_DIR DATA_DIR EPHE_DIR\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1], data = argv[2];
    try {
        using namespace tablegen;
        const Ephemeris eph(argv[3]);

        const TermMoments terms = computeTermMoments(eph, readTermOverrides(data + "/solar_term_minutes.txt"));
        writeFile(out + "/SolarTermTable.cpp",
                  wordTableSource("SolarTermTable",
                                  "Both solar terms of every Gregorian month 1900-2200, UTC+8 to the minute.",
                                  packSolarTermWords(terms), kFirstYear));
        writeFile(out + "/TermSeconds.h", termSecondsHeader());
        writeFile(out + "/TermSeconds.cpp", termSecondsSource(termSecondOffsets(eph, terms)));

        const auto months = computeLunarMonths(eph, tavrel::detail::kChineseZone, readEarlyMonthStarts(data + "/early_month_starts.txt"));
        writeFile(out + "/LunarTable.cpp",
                  wordTableSource("LunarTable",
                                  "How the days of every Gregorian month 1900-2200 fall into lunar months.",
                                  packLunarWords(months, readSplitDayOverrides(data + "/split_days.txt")),
                                  kFirstYear));
        writeFile(out + "/TableExtent.h", tableExtentSource(months));
        // Korea and Vietnam: the same rule and ephemeris in their own civil
        // time, without China's published exceptions.
        const std::vector<SplitDayOverride> none;
        writeFile(out + "/KoreanLunarTable.cpp",
                  wordTableSource("KoreanLunarTable",
                                  "The Korean calendar's months over every Gregorian month 1900-2200.",
                                  packLunarWords(computeLunarMonths(eph, tavrel::detail::kKoreanZone, {}), none),
                                  kFirstYear, "RegionalTables.h"));
        writeFile(out + "/VietnameseLunarTable.cpp",
                  wordTableSource("VietnameseLunarTable",
                                  "The Vietnamese calendar's months over every Gregorian month 1900-2200.",
                                  packLunarWords(computeLunarMonths(eph, tavrel::detail::kVietnameseZone, {}), none),
                                  kFirstYear, "RegionalTables.h"));
        writeFile(out + "/JapaneseLunarTable.cpp",
                  wordTableSource("JapaneseLunarTable",
                                  "The Japanese calendar's months over every Gregorian month 1900-2200.",
                                  packLunarWords(computeLunarMonths(eph, tavrel::detail::kJapaneseZone, {}), none),
                                  kFirstYear, "RegionalTables.h"));
        // Japan's months of 1873-1899 by the same rule, for the generator of
        // its historical table (tools/tablegen/japanese), which joins them to
        // the months the old calendar issued.
        if (!eventsNearMidnight(eph, tavrel::detail::kJapaneseZone, 1873, 1887, 1.0).empty())
            throw std::runtime_error("a new moon or term of 1873-1887 within a minute of Tokyo's midnight");
        writeFile(out + "/japanese-rule-months.json",
                  ruleMonthsJson(computeLunarMonths(eph, tavrel::detail::kJapaneseZone, {}, 1872, 1900), 1872, 1900));
        writeDeltaTTables(out);
        // The years the tables add beyond the published calendar, for review.
        writeFile(out + "/near-midnight.txt", nearMidnightReport(eph, months, 2051, kLastYear, 10.0));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tablegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
