// The library's conversions per call, against ICU's Chinese calendar.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <vector>

#include "IcuPeer.h"
#include "RatioReporter.h"
#include "tavrel/tavrel.h"

namespace {

// Every `step`-th day of the civil years given.
std::vector<tavrel::sys_days> daysOf(int from, int to, int step) {
    std::vector<tavrel::sys_days> out;
    const tavrel::sys_days last = *tavrel::to_days({to, 12, 31});
    for (tavrel::sys_days d = *tavrel::to_days({from, 1, 1}); d <= last; d += std::chrono::days(step)) out.push_back(d);
    return out;
}

std::vector<tavrel::lunar_date> lunarOf(const std::vector<tavrel::sys_days>& days) {
    std::vector<tavrel::lunar_date> out;
    for (tavrel::sys_days d : days) out.push_back(*tavrel::to_lunar(d));
    return out;
}

const std::vector<tavrel::sys_days>& tableDays() {
    static const auto v = daysOf(1900, 2200, 1);
    return v;
}
const std::vector<tavrel::sys_days>& computedDays() {
    static const auto v = [] {
        auto d = daysOf(1600, 1899, 7);
        const auto later = daysOf(2201, 2400, 7);
        d.insert(d.end(), later.begin(), later.end());
        return d;
    }();
    return v;
}

void BM_ToLunarTable(benchmark::State& state) {
    const auto& days = tableDays();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_lunar(days[i]));
        if (++i == days.size()) i = 0;
    }
}

void toGregorian(benchmark::State& state, const std::vector<tavrel::sys_days>& days) {
    const auto dates = lunarOf(days);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_gregorian(dates[i]));
        if (++i == dates.size()) i = 0;
    }
}

void BM_ToGregorianTable(benchmark::State& s) { toGregorian(s, tableDays()); }

// The same over the Korean, Vietnamese and Japanese tables (argument: 1
// Korean, 2 Vietnamese, 3 Japanese), beside the Chinese above.
void BM_ToLunarTableOf(benchmark::State& state) {
    const auto cal = tavrel::calendar(state.range(0));
    const auto& days = tableDays();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_lunar(days[i], cal));
        if (++i == days.size()) i = 0;
    }
}

void BM_ToGregorianTableOf(benchmark::State& state) {
    const auto cal = tavrel::calendar(state.range(0));
    std::vector<tavrel::lunar_date> dates;
    for (tavrel::sys_days d : tableDays()) dates.push_back(*tavrel::to_lunar(d, cal));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_gregorian(dates[i], cal));
        if (++i == dates.size()) i = 0;
    }
}

// Korea's published months of 1391-1899.
void BM_ToLunarKoreanHistory(benchmark::State& state) {
    static const auto days = daysOf(1392, 1899, 1);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_lunar(days[i], tavrel::calendar::korean));
        if (++i == days.size()) i = 0;
    }
}
// Japan's issued months of 593-1872 and the rule's of 1873-1899.
void BM_ToLunarJapaneseHistory(benchmark::State& state) {
    static const auto days = daysOf(594, 1899, 1);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_lunar(days[i], tavrel::calendar::japanese));
        if (++i == days.size()) i = 0;
    }
}
void BM_ToGregorianJapaneseHistory(benchmark::State& state) {
    static const auto dates = [] {
        std::vector<tavrel::lunar_date> v;
        for (tavrel::sys_days d : daysOf(594, 1899, 1)) v.push_back(*tavrel::to_lunar(d, tavrel::calendar::japanese));
        return v;
    }();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_gregorian(dates[i], tavrel::calendar::japanese));
        if (++i == dates.size()) i = 0;
    }
}
void BM_ToGregorianComputed(benchmark::State& s) { toGregorian(s, computedDays()); }

// China's calendar as issued, every day of lunar years −721…1899, each way.
const std::vector<tavrel::sys_days>& issuedDays() {
    static const auto v = daysOf(-720, 1899, 1);
    return v;
}
void BM_ToLunarIssued(benchmark::State& state) {
    const auto& days = issuedDays();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_lunar(days[i]));
        if (++i == days.size()) i = 0;
    }
}
void BM_ToGregorianIssued(benchmark::State& s) { toGregorian(s, issuedDays()); }

// An era date read and converted to its day, over a table of texts as the
// sources write them.
void BM_FromEra(benchmark::State& state) {
    static const char* const texts[] = {"康熙五十二年三月十八", "清康熙52年3月18日", "吴嘉禾六年正月初一", "魏青龙五年正月初一",
                                        "唐贞观元年正月初一", "光绪十年三月初一", "世宗五年三月初一", "顺治二年闰六月初一",
                                        "景初三年後十二月初一", "民国115年12月17日"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::from_era(texts[i]));
        if (++i == std::size(texts)) i = 0;
    }
}
// A Japanese era date read, in the forms Japanese text writes them.
void BM_FromEraJapanese(benchmark::State& state) {
    static const char* const texts[] = {"令和8年12月17日", "R8.12.17", "H31.4.30", "慶応4年1月3日", "天平2年3月1日",
                                        "令和八年十二月十七日", "\u337B31年4月30日", "明治6年1月1日", "南朝正平5年4月26日",
                                        "昭和64年1月7日"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::from_era(texts[i], tavrel::calendar::japanese));
        if (++i == std::size(texts)) i = 0;
    }
}
// Every era date of a day, days of 1–1911.
void BM_EraDates(benchmark::State& state) {
    static const auto days = daysOf(1, 1911, 3);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::era_dates(days[i]));
        if (++i == days.size()) i = 0;
    }
}

// ICU: set the Chinese fields, read the time.
void BM_IcuChineseFieldsToTime(benchmark::State& state) {
    bench::IcuChinese icu;
    std::vector<bench::IcuChinese::Fields> fields;
    const auto& days = tableDays();
    for (size_t k = 0; k < days.size(); k += 7) {
        const tavrel::civil_date c = *tavrel::to_civil(days[k]);
        fields.push_back(icu.fieldsOf(icu.instantOf({std::int16_t(c.year), std::int16_t(c.month), std::int16_t(c.day), 12, 0})));
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(icu.instantOfFields(fields[i]));
        if (++i == fields.size()) i = 0;
    }
}

void BM_TermsOfYearTable(benchmark::State& state) {
    int y = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::terms_of_year(y));
        if (++y > 2200) y = 1900;
    }
}

void BM_FestivalsOn(benchmark::State& state) {
    const auto& days = tableDays();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::festivals_on(days[i]));
        if (++i == days.size()) i = 0;
    }
}

void BM_PillarsOf(benchmark::State& state) {
    const auto& days = tableDays();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::pillars_of(*tavrel::to_civil(days[i]), 13, 30, tavrel::pillar_start::solar_terms));
        if ((i += 97) >= days.size()) i -= days.size();
    }
}

// The years the month rule reckons on the model: the first use of a year,
// when its months and terms are computed (one year after another, as a
// calendar pages on, or a lone year far from any used before), and a
// conversion in a year already used.
void BM_RuleFirstUseOfYearInTurn(benchmark::State& state) {
    int y = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_gregorian({y, 6, 1}));
        if (++y > 32000) y = 3000;
    }
}

void BM_RuleFirstUseOfLoneYear(benchmark::State& state) {
    int y = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_gregorian({y, 6, 1}));
        if ((y += 97) > 32000) y -= 29000;
    }
}

void BM_RuleToLunarCachedYear(benchmark::State& state) {
    const auto days = daysOf(2500, 2500, 1);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_lunar(days[i]));
        if (++i == days.size()) i = 0;
    }
}

void BM_RuleToGregorianCachedYear(benchmark::State& state) {
    const auto dates = lunarOf(daysOf(2500, 2500, 1));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::to_gregorian(dates[i]));
        if (++i == dates.size()) i = 0;
    }
}

void BM_TermsOfYearModel(benchmark::State& state) {
    int y = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::terms_of_year(y));
        if (++y > 32000) y = 3000;
    }
}

void BM_MoonPhasesOfYear(benchmark::State& state) {
    int y = 2000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::moon_phases(y));
        if (++y > 3000) y = 2000;
    }
}

// A day's almanac, day after day, as a page of days is read.
void BM_AlmanacOf(benchmark::State& state) {
    const auto& days = tableDays();
    size_t i = 45000;  // 2023
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::almanac_of(days[i]));
        if (++i == days.size()) i = 0;
    }
}

// The days good for an activity and off, over ten years.
void BM_PickTenYearsOff(benchmark::State& state) {
    const tavrel::sys_days from = *tavrel::to_days({2026, 1, 1}), to = *tavrel::to_days({2035, 12, 31});
    for (auto _ : state) benchmark::DoNotOptimize(tavrel::pick_days("嫁娶", from, to, {.off = true}));
}

BENCHMARK(BM_AlmanacOf);
BENCHMARK(BM_PickTenYearsOff)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToLunarTable);
BENCHMARK(BM_ToGregorianTable);
BENCHMARK(BM_ToLunarTableOf)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(BM_ToGregorianTableOf)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(BM_ToLunarKoreanHistory);
BENCHMARK(BM_ToLunarJapaneseHistory);
BENCHMARK(BM_ToGregorianJapaneseHistory);
BENCHMARK(BM_ToLunarIssued);
BENCHMARK(BM_ToGregorianIssued);
BENCHMARK(BM_FromEra);
BENCHMARK(BM_FromEraJapanese);
BENCHMARK(BM_EraDates);
BENCHMARK(BM_IcuChineseFieldsToTime);
BENCHMARK(BM_ToGregorianComputed);
BENCHMARK(BM_TermsOfYearTable);
BENCHMARK(BM_FestivalsOn);
BENCHMARK(BM_PillarsOf);
BENCHMARK(BM_RuleFirstUseOfYearInTurn);
BENCHMARK(BM_RuleFirstUseOfLoneYear);
BENCHMARK(BM_RuleToLunarCachedYear);
BENCHMARK(BM_RuleToGregorianCachedYear);
BENCHMARK(BM_TermsOfYearModel);
BENCHMARK(BM_MoonPhasesOfYear);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter({{"BM_ToGregorianTable", "BM_IcuChineseFieldsToTime"}},
                                  isatty(1) ? benchmark::ConsoleReporter::OO_Defaults
                                            : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
