// Many threads at once: dates near and far both ways, era dates (Japan's
// too), terms, moon phases,
// working days over the built-in data (China's, Japan's, Korea's) and over
// overlays of their own (and copies of one shared overlay), all agreeing with the answers of one
// thread. The CI runs it under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tavrel/tavrel.h"

namespace {

using namespace std::chrono;

// One thread's sweep: a digest of every answer, so that threads can be
// compared with a sweep made alone.
std::string sweep(int seed, const tavrel::holiday_overlay& shared) {
    std::string digest;
    for (int k = 0; k < 40; ++k) {
        // Near (the tables), far (the model) and old (the calendar as issued).
        for (int year : {1900 + (seed * 37 + k * 11) % 300, 2201 + (seed * 997 + k * 131) % 30000,
                         -30000 + (seed * 419 + k * 53) % 28000, 1000 + (seed + k) % 800}) {
            const sys_days day = *tavrel::to_days({year, 1 + k % 12, 1 + (seed + k) % 28});
            const tavrel::lunar_date l = *tavrel::to_lunar(day);
            digest += tavrel::to_string(l);
            if (*tavrel::to_gregorian(l) != day) digest += "!round-trip";
            digest += tavrel::term_of(year, 1 + k % 24)->name();
        }
        // Era dates, their tables' indexes made on first use.
        const sys_days old = *tavrel::to_days({200 + (seed * 61 + k * 41) % 1700, 1 + k % 12, 1 + (seed + k) % 28});
        for (const tavrel::era_date& e : tavrel::era_dates(old)) {
            digest += e.text;
            const auto back = tavrel::from_era(std::string(e.dynasty) + std::string(e.emperor) + e.text);
            digest += back ? std::to_string(back->day.time_since_epoch().count()) : back.error;
        }
        // Japan's calendar, its era dates, 六曜 and 雑節: the month index
        // made on first use, the seasons kept per thread.
        const sys_days jp = *tavrel::to_days({600 + (seed * 89 + k * 37) % 1600, 1 + k % 12, 1 + (seed + k) % 28});
        const tavrel::lunar_date jl = *tavrel::to_lunar(jp, tavrel::calendar::japanese);
        if (*tavrel::to_gregorian(jl, tavrel::calendar::japanese) != jp) digest += "!japanese";
        digest += tavrel::name(tavrel::rokuyo_of(jl));
        for (const tavrel::era_date& e : tavrel::era_dates(jp, tavrel::language::ja, tavrel::calendar::japanese)) {
            digest += e.text;
            const auto back = tavrel::from_era(std::string(e.dynasty == "日本" ? "" : e.dynasty) + e.text, tavrel::calendar::japanese);
            digest += back ? std::to_string(back->day.time_since_epoch().count()) : back.error;
        }
        for (tavrel::festival f : tavrel::festivals_on(jp, tavrel::calendar::japanese)) digest += tavrel::key(f);
        const int near = 1995 + (seed + k) % 200;
        digest += std::to_string(tavrel::moon_phases(near)->count);
        digest += std::to_string(*tavrel::workdays_between(sys_days(year(near) / 6 / 1), sys_days(year(near) / 12 / 31)));
        digest += std::to_string(*tavrel::workdays_between(sys_days(2026y / 1 / 1), sys_days(2026y / 12 / 31), shared));
        // Japan's and Korea's days off, made on first use by whichever thread asks.
        for (tavrel::country c : {tavrel::country::jp, tavrel::country::kr})
            digest += std::string(tavrel::status_of(sys_days(year(1960 + (seed + k) % 240) / 1 / 1), c)->name);

        tavrel::holiday_overlay own;
        const std::string line = std::to_string(2030 + k % 50) + "-03-1" + std::to_string(k % 10) + " off 自定" +
                                 std::to_string(seed % 3) + "\n";
        if (own.add(line)) digest += "!overlay";
        const tavrel::holiday_overlay copy = shared;
        digest += std::string(tavrel::status_of(sys_days(2026y / 3 / 10), copy)->name);
        digest += std::string(tavrel::status_of(*tavrel::to_days({2030 + k % 50, 3, 10 + k % 10}), own)->name);
    }
    return digest;
}

TEST(Threads, ManyThreadsAnswerAsOneDoes) {
    tavrel::holiday_overlay shared;
    ASSERT_FALSE(shared.add("2026-03-10 off 公司年会\n"));
    constexpr int kThreads = 8;
    std::vector<std::string> alone(kThreads), together(kThreads);
    for (int t = 0; t < kThreads; ++t) alone[size_t(t)] = sweep(t, shared);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ++ready;
            while (ready < kThreads) std::this_thread::yield();
            together[size_t(t)] = sweep(t, shared);
        });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(together[size_t(t)], alone[size_t(t)]) << "thread " << t;
        EXPECT_EQ(alone[size_t(t)].find('!'), std::string::npos) << "thread " << t;
    }
}

}  // namespace
