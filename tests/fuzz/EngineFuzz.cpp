// Raw bytes as arguments to every engine operation, with the same contract
// checks as the sweep. Layout of an input (missing bytes read as zero):
// year, month, day, hour, minute (int16 each), n (int32), x (double).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Contracts.h"
#include "EngineFuzz.h"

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
    return 0;
}

void writeFuzzInput(std::FILE* f, std::int16_t year, std::int16_t month, std::int16_t day, std::int32_t n, double x) {
    const std::int16_t fields[] = {year, month, day, 23, 59};
    std::fwrite(fields, sizeof fields, 1, f);
    std::fwrite(&n, sizeof n, 1, f);
    std::fwrite(&x, sizeof x, 1, f);
}
