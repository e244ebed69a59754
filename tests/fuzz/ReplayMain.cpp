// Replays inputs through a fuzz target linked beside it, without libFuzzer:
// the command's (cli_fuzz_tool) or the export's (ics_fuzz_tool).
//   TOOL replay FILE_OR_DIR…
#include <cstring>

#include "Replay.h"

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "replay") == 0) {
        fuzzreplay::replayAll(argc, argv, 2);
        return 0;
    }
    std::fprintf(stderr, "usage: %s replay FILE_OR_DIR...\n", argv[0]);
    return 2;
}
