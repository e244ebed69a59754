#include "CommandSupport.h"

namespace cli {

int usage(Io& io, const std::string& command, const std::string& message) {
    io.err += "tavrel: " + message + "\n";
    io.err += "Try 'tavrel" + (command.empty() ? std::string() : " " + command) + " --help' for more information.\n";
    if (io.flushErr) io.flushErr();
    return kUsage;
}

int badData(Io& io, const std::string& input, const std::string& message) {
    io.err += "tavrel: '" + tavrel::echo(input) + "': " + message + "\n";
    if (io.flushErr) io.flushErr();
    return kBadData;
}

void note(Io& io, const std::string& message) {
    io.err += "tavrel: note: " + message + "\n";
    if (io.flushErr) io.flushErr();
}

LocalMoment Io::now() const {
    const tavrel::utc8_minutes moment = tavrel::to_utc8(std::chrono::floor<std::chrono::minutes>(utcNow));
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const auto minute = (moment - day).count();  // [0:1439]
    return {*tavrel::to_civil(tavrel::sys_days(day.time_since_epoch())), int(minute / 60), int(minute % 60)};
}

LocalMoment Io::nowIn(tavrel::calendar cal) const {
    const auto utc = std::chrono::floor<std::chrono::minutes>(utcNow);
    const auto moment = utc + std::chrono::minutes(tavrel::utc_offset(cal, utc));
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const auto minute = (moment - day).count();  // [0:1439]
    return {*tavrel::to_civil(tavrel::sys_days(day.time_since_epoch())), int(minute / 60), int(minute % 60)};
}

namespace {
constexpr size_t kFlushAt = 1 << 16;
}

void flushAnswers(Io& io) {
    if (!io.flush) return;
    if (io.out.size() >= kFlushAt || (io.inputWaiting && !io.inputWaiting())) io.flush();
}

int yearOperand(const Arguments& a, Io& io, const std::string& command, int& year) {
    if (a.operands.size() > 1) return usage(io, command, "too many arguments");
    year = io.now().date.year;
    if (a.operands.empty()) return kOk;
    const std::optional<int> y = parseInteger(a.operands[0], tavrel::kFirstYear, tavrel::kLastYear);
    if (!y) return badData(io, a.operands[0], "not a year from -32768 to 32767");
    year = *y;
    return kOk;
}

}  // namespace cli
