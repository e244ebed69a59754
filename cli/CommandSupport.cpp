#include "CommandSupport.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "Json.h"

namespace cli {

int usage(Io& io, const std::string& command, const std::string& message) {
    io.err += "tavrel: " + message + "\n";
    io.err += "Try 'tavrel" + (command.empty() ? std::string() : " " + command) + " --help' for more information.\n";
    if (io.flushErr) io.flushErr();
    return kUsage;
}

bool nothingToRead(Io& io) {
    if (io.inIsTerminal || !io.readLine) return true;
    std::string first;
    if (!io.readLine(first)) return true;
    auto rest = io.readLine;
    io.readLine = [first = std::move(first), rest, given = false](std::string& line) mutable {
        if (given) return rest(line);
        given = true;
        line = first;
        return true;
    };
    return false;
}

int badData(Io& io, const std::string& input, const std::string& message) {
    io.err += "tavrel: '" + tavrel::echo(input) + "': " + message + "\n";
    if (io.flushErr) io.flushErr();
    if (io.jsonLines) appendJsonError(io, input, message);
    return kBadData;
}

void appendJsonError(Io& io, const std::optional<std::string>& input, const std::string& message) {
    JsonWriter j(io.out);
    j.beginObject().key("input");
    if (input) j.value(*input);
    else j.null();
    j.member("error", message).endObject();
    io.out += '\n';
    flushAnswers(io);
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

namespace {

// A run of input lines, and what answering them wrote.
struct Block {
    std::vector<std::string> lines;
    long firstNumber = 1;  // the first line's number in the input
    std::string out, err;
    int status = kOk;
    std::exception_ptr failure;  // a line that could not be answered at all
    enum class State { empty, waiting, answering, answered } state = State::empty;
};

// Enough lines that handing them over costs nothing, few enough that the
// first answers come soon and the blocks in hand stay small.
constexpr size_t kBlockLines = 1024;

// The lines of a block answered into its own strings, as one thread would.
void answerBlock(Block& b, const Io& settings, const std::function<int(Io&, const std::string&)>& answer) {
    Io own = settings;
    own.out.swap(b.out);  // the block's room, kept from block to block
    own.err.swap(b.err);
    b.status = kOk;
    auto onLine = [&](const std::string& line) { return answer(own, line); };
    for (size_t i = 0; i < b.lines.size(); ++i)
        if (answerInputLine(own, b.firstNumber + long(i), b.lines[i], onLine) != kOk) b.status = kBadData;
    b.out.swap(own.out);
    b.err.swap(own.err);
}

}  // namespace

int answerInBlocks(Io& io, const std::function<int(Io&, const std::string&)>& answer) {
    // What a block is answered with: the command's settings, no streams.
    Io settings = io;
    settings.out.clear();
    settings.err.clear();
    settings.readLine = nullptr;
    settings.flush = nullptr;
    settings.flushErr = nullptr;
    settings.inputWaiting = nullptr;

    // A ring of blocks: this thread reads lines into the empty ones and
    // writes out the answered ones in turn; the workers answer the waiting
    // ones, oldest first.
    using State = Block::State;
    std::vector<Block> ring(2 * size_t(io.cores));
    std::mutex lock;
    std::condition_variable toAnswer, answered;
    bool closing = false;
    size_t nextToAnswer = 0;  // the ring's slot, in turn
    auto worker = [&] {
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            toAnswer.wait(held, [&] { return closing || ring[nextToAnswer].state == State::waiting; });
            if (ring[nextToAnswer].state != State::waiting) return;
            Block& b = ring[nextToAnswer];
            nextToAnswer = (nextToAnswer + 1) % ring.size();
            b.state = State::answering;
            held.unlock();
            try {
                answerBlock(b, settings, answer);
            } catch (...) {
                b.failure = std::current_exception();
            }
            held.lock();
            b.state = State::answered;
            answered.notify_all();
        }
    };
    // The workers are told to stop and joined however this function ends.
    struct Workers {
        std::vector<std::thread> threads;
        std::function<void()> close;
        ~Workers() {
            close();
            for (std::thread& t : threads) t.join();
        }
    } workers{{}, [&] {
        {
            const std::lock_guard<std::mutex> g(lock);
            closing = true;
        }
        toAnswer.notify_all();
    }};
    for (unsigned i = 0; i < io.cores; ++i) workers.threads.emplace_back(worker);

    long number = 1;
    bool more = io.readLine != nullptr;
    int status = kOk;
    std::string line;
    std::exception_ptr failure;
    size_t nextToFill = 0, nextToWrite = 0, inHand = 0;
    for (;;) {
        // Fill every empty block there is room for.
        while (more && inHand < ring.size()) {
            Block& b = ring[nextToFill];
            b.firstNumber = number;
            b.failure = nullptr;
            size_t count = 0;
            for (; count < kBlockLines && (more = io.readLine(line)); ++count, ++number) {
                if (count < b.lines.size()) b.lines[count].swap(line);
                else b.lines.push_back(line);
            }
            if (count == 0) break;
            b.lines.resize(count);
            {
                const std::lock_guard<std::mutex> g(lock);
                b.state = State::waiting;
            }
            toAnswer.notify_one();
            nextToFill = (nextToFill + 1) % ring.size();
            ++inHand;
        }
        if (inHand == 0) break;
        // Write out the oldest when it is answered.
        Block& b = ring[nextToWrite];
        {
            std::unique_lock<std::mutex> held(lock);
            answered.wait(held, [&] { return b.state == State::answered; });
        }
        if (b.status != kOk) status = kBadData;
        if (io.out.empty()) io.out.swap(b.out);  // the two strings' room goes round
        else io.out += b.out;
        if (io.flush) io.flush();
        b.out.clear();
        io.err += b.err;
        if (io.flushErr && !io.err.empty()) io.flushErr();
        b.err.clear();
        // A line that could not be answered at all ends the command, as it
        // would on one thread (what came before it is written).
        if (b.failure) {
            failure = b.failure;
            break;
        }
        {
            const std::lock_guard<std::mutex> g(lock);
            b.state = State::empty;
        }
        nextToWrite = (nextToWrite + 1) % ring.size();
        --inHand;
    }
    if (failure) std::rethrow_exception(failure);
    return status;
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
