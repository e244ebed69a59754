// Console output plus, at the end, how many times faster the engine is than
// its peer for each pair of benchmarks named in the constructor.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of (engine benchmark, peer benchmark).
    RatioReporter(std::vector<std::pair<std::string, std::string>> pairs, OutputOptions options)
        : ConsoleReporter(options), pairs_(std::move(pairs)) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> nsPerCall_;
};

}  // namespace bench
