// The model's inline sine and cosine against the C library's, over the
// arguments its series make: up to millions of radians.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "FastTrig.h"

namespace {

using tavrel::detail::astro::fastCos;
using tavrel::detail::astro::fastSin;

TEST(FastTrig, WithinAFewUnitsInTheLastPlaceOfOne) {
    std::mt19937_64 random(17);
    for (double range : {1.0, 10.0, 1e3, 1e5, 3e6, 8e6}) {
        std::uniform_real_distribution<double> x(-range, range);
        double worst = 0;
        for (int i = 0; i < 200000; ++i) {
            const double v = x(random);
            worst = std::max({worst, std::fabs(fastCos(v) - std::cos(v)), std::fabs(fastSin(v) - std::sin(v))});
        }
        EXPECT_LT(worst, 1e-15) << "arguments up to " << range;
    }
    // The quarter turns themselves, where the reduction changes quadrant.
    for (int k = -16; k <= 16; ++k) {
        const double v = k * std::numbers::pi / 4;
        EXPECT_NEAR(fastCos(v), std::cos(v), 1e-15) << k;
        EXPECT_NEAR(fastSin(v), std::sin(v), 1e-15) << k;
    }
}

}  // namespace
