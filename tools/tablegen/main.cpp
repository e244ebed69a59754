// Writes SolarTermTable.cpp, LunarTable.cpp, TableExtent.h and the Korean and
// Vietnamese lunar tables into a folder.
//   tablegen-astro OUT_DIR DATA_DIR EPHE_DIR
#include <cstdio>
#include <exception>
#include <string>

#include "delta_t.h"
#include "ephemeris.h"
#include "lunar_calendar.h"
#include "report.h"
#include "solar_terms.h"
#include "source_writer.h"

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
        writeDeltaTTables(out);
        // The years the tables add beyond the published calendar, for review.
        writeFile(out + "/near-midnight.txt", nearMidnightReport(eph, months, 2051, kLastYear, 10.0));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tablegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
