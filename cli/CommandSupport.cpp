#include "CommandSupport.h"

namespace cli {

int usage(Io& io, const std::string& command, const std::string& message) {
    io.err += "tavrel: " + message + "\n";
    io.err += "Try 'tavrel" + (command.empty() ? std::string() : " " + command) + " --help' for more information.\n";
    if (io.flushErr) io.flushErr();
    return kUsage;
}

int badData(Io& io, const std::string& input, const std::string& message) {
    io.err += "tavrel: '" + input + "': " + message + "\n";
    if (io.flushErr) io.flushErr();
    return kBadData;
}

}  // namespace cli
