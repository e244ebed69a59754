// The model's sines and cosines, four at a time, against the C library's
// over the arguments its series make: up to tens of millions of radians.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "FastTrig.h"

#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

using namespace tavrel::detail::astro;

// The worst difference from libm over four arguments, both functions.
double worstOf(const double (&x)[4]) {
    const Lanes v{x[0], x[1], x[2], x[3]};
    const Lanes c = cosLanes(v), s = sinLanes(v);
    double worst = 0;
    for (int k = 0; k < 4; ++k) worst = std::max({worst, std::fabs(c[k] - std::cos(x[k])), std::fabs(s[k] - std::sin(x[k]))});
    return worst;
}

TEST(FastTrig, WithinAFewUnitsInTheLastPlaceOfOne) {
    std::mt19937_64 random(17);
    for (double range : {1.0, 10.0, 1e3, 1e5, 3e6, 2e7, 5e7}) {
        std::uniform_real_distribution<double> x(-range, range);
        double worst = 0;
        for (int i = 0; i < 50000; ++i) worst = std::max(worst, worstOf({x(random), x(random), x(random), x(random)}));
        EXPECT_LT(worst, 4e-16) << "arguments up to " << range;
    }
}

TEST(FastTrig, StepsOfTheTurnAndTheirEdges) {
    // The table's own steps, and halfway between two, where the reduction
    // passes from one step to the next; the quarter turns among them.
    for (int k = -1024; k <= 1024; ++k) {
        const double step = k * std::numbers::pi / 128;
        const double half = (k + 0.5) * std::numbers::pi / 128;
        EXPECT_LT(worstOf({step, std::nextafter(half, 0.0), half, std::nextafter(half, 1e9)}), 4e-16) << k;
    }
}

TEST(FastTrig, LanesAreIndependent) {
    // Each lane gives what it gives alone, whatever its neighbours hold.
    const Lanes mixed = cosLanes(Lanes{0.5, 1e7, -3.0, 42.0});
    for (int k = 0; k < 4; ++k) {
        const double x = Lanes{0.5, 1e7, -3.0, 42.0}[k];
        EXPECT_EQ(mixed[k], cosLanes(Lanes{x, x, x, x})[0]) << k;
    }
    EXPECT_EQ(firstLanes(Lanes{1, 2, 3, 4}, 2)[2], 0.0);
    EXPECT_EQ(firstLanes(Lanes{1, 2, 3, 4}, 2)[1], 2.0);
}

}  // namespace
