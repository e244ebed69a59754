// The whole chart of a birth: births spread over 1901–2099 in turn, by each
// way of counting the start of luck and with true solar time.
#include <benchmark/benchmark.h>

#include <vector>

#include "tavrel/bazi.h"
#include "tavrel/places.h"

namespace {

using namespace std::chrono;

std::vector<tavrel::birth> births() {
    std::vector<tavrel::birth> out(4096);
    const std::int64_t first = sys_seconds(sys_days(1901y / 1 / 1)).time_since_epoch().count();
    const std::int64_t span = sys_seconds(sys_days(2099y / 12 / 31)).time_since_epoch().count() - first;
    for (std::int64_t k = 0; k < 4096; ++k) {
        out[size_t(k)].instant = sys_seconds(seconds(first + (k * 2654435761LL) % span));
        out[size_t(k)].sex = k % 2 ? tavrel::gender::female : tavrel::gender::male;
        out[size_t(k)].longitude = 75 + double(k % 60);
    }
    return out;
}

void BM_Chart(benchmark::State& state) {
    auto list = births();
    for (auto& b : list) {
        b.luck = tavrel::luck_convention(state.range(0));
        b.time = state.range(1) ? tavrel::solar_time::true_ : tavrel::solar_time::clock;
    }
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tavrel::chart_of(list[i++ & 4095]));
}

// The chart as the faces take it: JSON text.
void BM_ChartJson(benchmark::State& state) {
    const auto list = births();
    std::vector<tavrel::bazi_chart> charts;
    for (const auto& b : list) charts.push_back(*tavrel::chart_of(b));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tavrel::chart_json(charts[i++ & 4095]));
}

void BM_EquationOfTime(benchmark::State& state) {
    const auto list = births();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tavrel::equation_of_time(list[i++ & 4095].instant));
}

// A birthplace by the names people type: Chinese, pinyin, a foreign city
// with its country, and a name two places share.
void BM_PlaceByName(benchmark::State& state) {
    const char* names[] = {"乌鲁木齐", "Chengdu", "London, GB", "Suzhou"};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tavrel::places_named(names[i++ & 3]));
}

}  // namespace

BENCHMARK(BM_Chart)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"luck", "true_solar"});
BENCHMARK(BM_ChartJson);
BENCHMARK(BM_EquationOfTime);
BENCHMARK(BM_PlaceByName);
BENCHMARK_MAIN();
