// Engine operations per call, against ICU's Chinese calendar on the same dates.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <vector>

#include "IcuPeer.h"
#include "RatioReporter.h"
#include "Yidate.h"

namespace {

bool gregorianLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
bool julianLeap(int y) { return y % 4 == 0; }

int monthLength(int y, int m) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = y > 1582 ? gregorianLeap(y) : julianLeap(y);
    return m == 2 && leap ? 29 : lengths[m - 1];
}

// Every `step`-th existing day of the years given, Julian before the switch.
std::vector<DateRec> days(int fromYear, int toYear, int step) {
    std::vector<DateRec> out;
    int i = 0;
    for (int y = fromYear; y <= toYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= monthLength(y, m); ++d) {
                if (y == 1582 && m == 10 && d >= 5 && d <= 14) continue;
                if (i++ % step == 0) out.push_back({std::int16_t(y), std::int16_t(m), std::int16_t(d), 12, 0});
            }
    return out;
}

std::vector<DateRec> outsideTheTables() {
    std::vector<DateRec> v = days(1600, 1899, 7);
    const std::vector<DateRec> later = days(2051, 2200, 7);
    v.insert(v.end(), later.begin(), later.end());
    return v;
}

const std::vector<DateRec>& tableDays() {
    static const std::vector<DateRec> v = days(1900, 2050, 1);
    return v;
}
const std::vector<DateRec>& computedDays() {
    static const std::vector<DateRec> v = outsideTheTables();
    return v;
}

void solarToLunar(benchmark::State& state, const std::vector<DateRec>& dates) {
    CYiDate e;
    DateRec out{};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(e.SolarToLunar(&dates[i], &out));
        benchmark::DoNotOptimize(out);
        if (++i == dates.size()) i = 0;
    }
}

void icuChinese(benchmark::State& state, const std::vector<DateRec>& dates) {
    bench::IcuChinese icu;
    std::vector<double> instants;
    for (const auto& d : dates) instants.push_back(icu.instantOf(d));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(icu.convert(instants[i]));
        if (++i == instants.size()) i = 0;
    }
}

void getSolarTerm(benchmark::State& state, int fromYear, int toYear) {
    CYiDate e;
    DateRec t{};
    int y = fromYear, m = 1;
    bool first = true;
    for (auto _ : state) {
        e.GetSolarTerm(std::int16_t(y), std::int16_t(m), first, &t);
        benchmark::DoNotOptimize(t);
        if (!(first = !first) && ++m > 12) {
            m = 1;
            if (++y > toYear) y = fromYear;
        }
    }
}

void BM_SolarToLunarTable(benchmark::State& s) { solarToLunar(s, tableDays()); }
void BM_IcuChineseTableYears(benchmark::State& s) { icuChinese(s, tableDays()); }
void BM_SolarToLunarComputed(benchmark::State& s) { solarToLunar(s, computedDays()); }
void BM_IcuChineseOtherYears(benchmark::State& s) { icuChinese(s, computedDays()); }
void BM_GetSolarTermTable(benchmark::State& s) { getSolarTerm(s, 1900, 2050); }
void BM_GetSolarTermComputed(benchmark::State& s) { getSolarTerm(s, 2051, 2200); }

BENCHMARK(BM_SolarToLunarTable);
BENCHMARK(BM_IcuChineseTableYears);
BENCHMARK(BM_GetSolarTermTable);
BENCHMARK(BM_SolarToLunarComputed);
BENCHMARK(BM_IcuChineseOtherYears);
BENCHMARK(BM_GetSolarTermComputed);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter({{"BM_SolarToLunarTable", "BM_IcuChineseTableYears"},
                                   {"BM_SolarToLunarComputed", "BM_IcuChineseOtherYears"}},
                                  isatty(1) ? benchmark::ConsoleReporter::OO_Defaults
                                            : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
