// Prints the engine's lunar date of every n-th day of a span of years, one
// line per day: "year month day lunarYear lunarMonth lunarDay leap".
//   lunar_dump FROM_YEAR TO_YEAR STEP
#include <cstdio>
#include <cstdlib>

#include "Yidate.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FROM_YEAR TO_YEAR STEP\n", argv[0]);
        return 2;
    }
    const int from = std::atoi(argv[1]), to = std::atoi(argv[2]), step = std::atoi(argv[3]);
    if (from < -32768 || to > 32767 || from > to || step < 1) return 2;
    CYiDate e;
    long i = 0;
    for (int y = from; y <= to; ++y)
        for (int m = 1; m <= 12; ++m) {
            const auto ys = std::int16_t(y), ms = std::int16_t(m);
            const std::int32_t length = e.DayOfYear(ys, std::int16_t(m + 1), 1) - e.DayOfYear(ys, ms, 1);
            for (int d = 1, n = 0; n < length; ++d) {
                if (e.CalendarKind(ys, ms, std::int16_t(d), 1) < 0) continue;  // 5–14 October 1582
                ++n;
                if (i++ % step) continue;
                const DateRec solar{ys, ms, std::int16_t(d), 12, 0};
                DateRec lunar{};
                const bool leap = e.SolarToLunar(&solar, &lunar);
                std::printf("%d %d %d %d %d %d %d\n", y, m, d, lunar.Year, lunar.Month, lunar.Day, leap ? 1 : 0);
            }
        }
    return 0;
}
