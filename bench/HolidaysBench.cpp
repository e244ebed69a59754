// Working days: asking about a day, counting over a span and stepping by
// working days, over the announced years 2004–2026 and over the whole range
// served; the same for Japan and Korea, and a year's days off of each
// country. bench/workday-bench.sh sets these beside chinese-days in Node.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "tavrel/holidays.h"
#include "tavrel/notice.h"

namespace {

using namespace std::chrono;

const sys_days kAnnouncedFirst = sys_days(2004y / 1 / 1), kAnnouncedLast = sys_days(2026y / 12 / 31);

// Every day of 2004–2026, in turn.
void BM_IsWorkday(benchmark::State& state) {
    const int first = kAnnouncedFirst.time_since_epoch().count(), span = (kAnnouncedLast - kAnnouncedFirst).count() + 1;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::is_workday(sys_days(days(first + i))));
        if (++i == span) i = 0;
    }
}

// Spans spread over [first, last] by a rule the Node peer repeats:
// span k runs between days (7919 k) mod D and (104729 k + 3) mod D.
std::vector<std::pair<sys_days, sys_days>> spans(sys_days first, sys_days last) {
    const long d = (last - first).count() + 1;
    std::vector<std::pair<sys_days, sys_days>> out(4096);
    for (long k = 0; k < 4096; ++k) {
        sys_days a = first + days(7919 * k % d), b = first + days((104729 * k + 3) % d);
        if (b < a) std::swap(a, b);
        out[size_t(k)] = {a, b};
    }
    return out;
}

// Spans of any length: within 2004–2026, and anywhere from 1995 to 2200.
void BM_WorkdaysBetween(benchmark::State& state) {
    const auto list = state.range(0) ? spans(tavrel::first_workday_day(), tavrel::last_workday_day())
                                     : spans(kAnnouncedFirst, kAnnouncedLast);
    size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = list[i++ & 4095];
        benchmark::DoNotOptimize(tavrel::workdays_between(a, b));
    }
}

// 250 working days on or back, from every day of 2004–2026 in turn.
void BM_AddWorkdays(benchmark::State& state) {
    const int n = int(state.range(0));
    const int first = kAnnouncedFirst.time_since_epoch().count(), span = (kAnnouncedLast - kAnnouncedFirst).count() + 1;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::add_workdays(sys_days(days(first + i)), n));
        if (++i == span) i = 0;
    }
}

// Every day of 2004–2026 in a country (0 cn, 1 jp, 2 kr).
void BM_IsWorkdayIn(benchmark::State& state) {
    const auto c = tavrel::country(state.range(0));
    const int first = kAnnouncedFirst.time_since_epoch().count(), span = (kAnnouncedLast - kAnnouncedFirst).count() + 1;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::is_workday(sys_days(days(first + i)), c));
        if (++i == span) i = 0;
    }
}

// A year's days off (and China's make-up days), each year of 2000–2099 in turn.
void BM_YearHolidays(benchmark::State& state) {
    const auto c = tavrel::country(state.range(0));
    int y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::arrangement_of(2000 + y, c));
        if (++y == 100) y = 0;
    }
}

void BM_StatusOf(benchmark::State& state) {
    const int first = kAnnouncedFirst.time_since_epoch().count(), span = (kAnnouncedLast - kAnnouncedFirst).count() + 1;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::status_of(sys_days(days(first + i))));
        if (++i == span) i = 0;
    }
}

}  // namespace

// Reading the 2027 notice as kept in the tree, and writing its file; then
// the file taken into a person's arrangements, which remakes the year map.
void BM_ReadNotice(benchmark::State& state) {
    std::ifstream in(TAVREL_NOTICES "/2027.txt");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string notice = text.str();
    for (auto _ : state) {
        const tavrel::notice_reading r = tavrel::read_notice(notice);
        if (!r) state.SkipWithError(r.error.reason.c_str());
        benchmark::DoNotOptimize(tavrel::arrangement_text(*r));
    }
}

void BM_OverlayFromNotice(benchmark::State& state) {
    std::ifstream in(TAVREL_NOTICES "/2027.txt");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string file = tavrel::arrangement_text(*tavrel::read_notice(text.str()));
    for (auto _ : state) {
        tavrel::holiday_overlay overlay;
        benchmark::DoNotOptimize(overlay.add(file));
    }
}

BENCHMARK(BM_IsWorkday);
BENCHMARK(BM_ReadNotice);
BENCHMARK(BM_OverlayFromNotice);
BENCHMARK(BM_WorkdaysBetween)->Arg(0)->Arg(1)->ArgName("whole_range");
BENCHMARK(BM_AddWorkdays)->Arg(250)->Arg(-250);
BENCHMARK(BM_StatusOf);
BENCHMARK(BM_IsWorkdayIn)->Arg(0)->Arg(1)->Arg(2)->ArgName("country");
BENCHMARK(BM_YearHolidays)->Arg(0)->Arg(1)->Arg(2)->ArgName("country");
BENCHMARK_MAIN();
