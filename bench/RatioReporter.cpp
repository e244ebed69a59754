#include "RatioReporter.h"

#include <cstdio>

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const auto& r : runs)
        if (r.run_type == Run::RT_Iteration && r.iterations > 0)
            nsPerCall_[r.run_name.function_name] = r.GetAdjustedCPUTime();  // ns, the default unit
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const auto& [ours, peer] : pairs_) {
        const auto a = nsPerCall_.find(ours), b = nsPerCall_.find(peer);
        if (a == nsPerCall_.end() || b == nsPerCall_.end() || a->second <= 0) continue;
        std::printf("%-28s %10.2f ns   %-26s %10.2f ns   ratio %.0fx\n", ours.c_str(), a->second, peer.c_str(),
                    b->second, b->second / a->second);
    }
}

}  // namespace bench
