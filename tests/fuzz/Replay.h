// Replays fuzz inputs (files, or every file of a folder) through
// LLVMFuzzerTestOneInput, without libFuzzer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);

namespace fuzzreplay {

inline int replayFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 1;
}

// Replays argv[from…]; prints and returns how many inputs ran.
inline int replayAll(int argc, char** argv, int from) {
    int n = 0;
    for (int i = from; i < argc; ++i) {
        const std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto& entry : std::filesystem::directory_iterator(p))
                if (entry.is_regular_file()) n += replayFile(entry.path());
        } else if (std::filesystem::exists(p)) {
            n += replayFile(p);
        }
    }
    std::printf("replayed %d inputs\n", n);
    return n;
}

}  // namespace fuzzreplay
