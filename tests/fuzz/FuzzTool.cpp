// Without libFuzzer: replays inputs through the fuzz target, or writes the
// seed corpus of edge values.
//   engine_fuzz_tool replay FILE_OR_DIR…
//   engine_fuzz_tool seeds DIR
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "EngineFuzz.h"
#include "Replay.h"

namespace fs = std::filesystem;

namespace {

// Writes one file for each combination of year, month and day, 22 × 8 × 8 = 1408 in all, and
// returns that count, or −1 as soon as a file cannot be opened. Files written before a failure
// stay in the folder.
int writeSeeds(const fs::path& dir) {
    fs::create_directories(dir);
    const int years[] = {-32768, -32767, -1, 0, 1, 1581, 1582, 1583, 1899, 1900, 1901, 2049,
                         2050,   2051,   2052, 2101, 2102, 2103, 6591, 6592, 32766, 32767};
    const int months[] = {0, 1, 2, 10, 12, 13, -1, 32767};
    const int days[] = {0, 1, 5, 15, 29, 31, 32, -1};
    int count = 0;
    for (int y : years)
        for (int m : months)
            for (int d : days) {
                const fs::path file = dir / ("seed-" + std::to_string(count++));
                std::FILE* f = std::fopen(file.c_str(), "wb");
                if (!f) return -1;
                // The count has already been raised for the file name, so seed-0 gets 7919 −
                // 2000000 = −1992081 and the last seed 9149952, which covers both signs. Odd days
                // give x a half, a rounding tie.
                writeFuzzInput(f, std::int16_t(y), std::int16_t(m), std::int16_t(d), count * 7919 - 2000000,
                               y + d * 0.5);
                std::fclose(f);
            }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "seeds") == 0) {
        const int n = writeSeeds(argv[2]);
        std::printf("wrote %d seeds\n", n);
        return n > 0 ? 0 : 1;
    }
    if (argc >= 3 && std::strcmp(argv[1], "replay") == 0) {
        // A broken contract aborts the process inside this call, so status 0 means that no input
        // broke one.
        fuzzreplay::replayAll(argc, argv, 2);
        return 0;
    }
    std::fprintf(stderr, "usage: %s replay FILE_OR_DIR... | seeds DIR\n", argv[0]);
    return 2;
}
