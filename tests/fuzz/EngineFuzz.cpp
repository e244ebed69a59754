// Raw bytes as arguments to every engine operation, with the same contract
// checks as the sweep, and to the library's conversions, which must agree
// with each other wherever they answer. Layout of an input (missing bytes read as zero):
// year, month, day, hour, minute (int16 each), n (int32), x (double).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Contracts.h"
#include "EngineFuzz.h"
#include "tavrel/tavrel.h"

namespace {

template <typename T>
T take(const std::uint8_t*& data, size_t& size) {
    T v{};
    const size_t n = size < sizeof v ? size : sizeof v;
    if (n == 0) return v;  // an empty input has no bytes, and maybe no buffer
    std::memcpy(&v, data, n);
    data += n;
    size -= n;
    return v;
}

void require(const std::string& broken) {
    if (broken.empty()) return;
    std::fprintf(stderr, "engine contract broken: %s\n", broken.c_str());
    std::abort();
}

// The library: a civil date that exists has a lunar date that leads back to
// it or to a day of the same lunar date; a lunar date that to_gregorian
// accepts is the lunar date of the day it gives; nothing else may crash.
std::string checkLibrary(int year, int month, int day, int hour, int minute, std::int32_t n) {
    using namespace tavrel;
    const result<sys_days> d = to_days({year, month, day});
    if (d) {
        if (!(*to_civil(*d) == civil_date{year, month, day})) return "to_civil(to_days(c)) != c";
        const result<lunar_date> l = to_lunar(*d);
        if (!l) return "an existing day has no lunar date";
        if (l->day != 99) {
            const result<sys_days> back = to_gregorian(*l);
            if (!back) return "a lunar date from to_lunar has no day";
            if (!(*to_lunar(*back) == *l)) return "to_gregorian gave a day of another lunar date";
        }
        (void)festivals_on(*d);
        (void)term_on(*d);
    }
    for (const int lunarYear : {year, int(n)}) {
        const lunar_date want{lunarYear, month, day, (hour & 1) != 0};
        const result<sys_days> g = to_gregorian(want);
        if (g && !(*to_lunar(*g) == want)) return "to_gregorian gave a day of another lunar date";
    }
    const result<four_pillars> p = pillars_of({year, month, day}, hour, minute, (minute & 1) ? pillar_start::lunar_months : pillar_start::solar_terms);
    if (p && !d) return "pillars of a day that does not exist";
    (void)term_of(year, month);
    (void)to_civil(sys_days(std::chrono::days(n)));
    (void)to_lunar(sys_days(std::chrono::days(n)));
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto year = take<std::int16_t>(data, size);
    const auto month = take<std::int16_t>(data, size);
    const auto day = take<std::int16_t>(data, size);
    const auto hour = take<std::int16_t>(data, size);
    const auto minute = take<std::int16_t>(data, size);
    const auto n = take<std::int32_t>(data, size);
    const auto x = take<double>(data, size);

    const CYiDate e;
    require(contracts::checkDate(e, year, month, day, hour, minute));
    require(contracts::checkTerms(e, year, month));
    require(contracts::checkScalars(e, year, n, x));
    require(contracts::checkScalars(e, day, std::int32_t(month), double(n)));
    (void)e.CalendarKind(year, month, day, hour);
    (void)e.DayOfYearToDate(year, n);
    (void)e.SolarTermDayOfYear(year, month, day);
    require(checkLibrary(year, month, day, hour, minute, n));
    return 0;
}

void writeFuzzInput(std::FILE* f, std::int16_t year, std::int16_t month, std::int16_t day, std::int32_t n, double x) {
    const std::int16_t fields[] = {year, month, day, 23, 59};
    std::fwrite(fields, sizeof fields, 1, f);
    std::fwrite(&n, sizeof n, 1, f);
    std::fwrite(&x, sizeof x, 1, f);
}
