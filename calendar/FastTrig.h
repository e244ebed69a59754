// The sines and cosines of the series' arguments, four at a time. A series
// sums a few hundred A·cos(B + C·t) a call, and a libm call costs more than
// the rest of the sum; here each argument is reduced by 2π/256 in three
// parts (exact for arguments up to 5·10⁷ rad; the series make at most about
// 2·10⁷), the rest s (|s| ≤ π/256) goes through two short polynomials, and
// a table of the 256 steps of the turn turns them by the step. Within 4e-16
// of the true value. Internal to the library.
//
// Four doubles to a vector: two SSE2 registers on the baseline, one on a
// processor with AVX. Every lane is computed alone, so the results do not
// depend on the width.
#pragma once

#include <cstdint>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"  // the vectors never cross a call that is not inlined

namespace tavrel::detail::astro {

using Lanes = double __attribute__((vector_size(32)));
using LaneBits = std::int64_t __attribute__((vector_size(32)));
constexpr int kLanes = 4;

namespace trig {

constexpr int kSteps = 256;
// 2π/256 as hi + mid + lo, hi and mid of 22 significant bits, so that k·hi
// and k·mid are exact for |k| < 2^31.
constexpr double kStepHi = 0x1.921fb8p-6;
constexpr double kStepMid = -0x1.5dde98p-29;
constexpr double kStepLo = 0x1.8469898cc517p-54;
constexpr double kStepsPerRadian = 40.74366543152521;
// Adding and taking away 1.5·2^52 rounds to the nearest integer, whose low
// bits the sum's mantissa then holds.
constexpr double kRound = 6755399441055744.0;

// The cosines and sines of k·2π/256, worked out by the compiler in long
// double (Taylor series on [0, π/4], then the turn's symmetries, which are
// exact) and rounded once.
struct Turn {
    double cos[kSteps], sin[kSteps];
};
consteval Turn makeTurn() {
    constexpr long double kPi = 3.141592653589793238462643383279502884L;
    auto series = [](long double a, int first) {  // Σ (−1)^n a^(2n+first)/(2n+first)!
        long double term = 1, sum = 0;
        for (int k = 1; k <= first; ++k) term *= a / k;
        for (int n = 0; n < 20; ++n) {
            sum += term;
            term *= -a * a / ((2 * n + first + 1) * (2 * n + first + 2));
        }
        return sum;
    };
    Turn t{};
    for (int i = 0; i < kSteps; ++i) {
        const int quarter = i / 64, r = i % 64;
        const long double a = (r <= 32 ? r : 64 - r) * (kPi / 128);
        long double c = series(a, 0), s = series(a, 1);
        if (r > 32) {
            const long double x = c;
            c = s, s = x;
        }
        for (int q = 0; q < quarter; ++q) {  // a quarter turn: (c, s) → (−s, c)
            const long double x = c;
            c = -s, s = x;
        }
        t.cos[i] = double(c);
        t.sin[i] = double(s);
    }
    return t;
}
inline constexpr Turn kTurn = makeTurn();

inline Lanes broadcast(double x) { return Lanes{x, x, x, x}; }

// x = k·2π/256 + s: the step k mod 256 of each lane, and s.
inline void reduce(Lanes x, Lanes& s, LaneBits& step) {
    const Lanes rounded = x * kStepsPerRadian + kRound;
    const Lanes k = rounded - kRound;
    s = ((x - k * kStepHi) - k * kStepMid) - k * kStepLo;
    std::memcpy(&step, &rounded, sizeof step);
    step &= kSteps - 1;
}

// cos s − 1 and sin s for |s| ≤ π/256, by their Taylor series (the next
// terms are below 2e-20).
inline void near(Lanes s, Lanes& cosMinusOne, Lanes& sin) {
    const Lanes z = s * s;
    cosMinusOne = z * (-1.0 / 2 + z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320))));
    sin = s + s * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880))));
}

inline Lanes gather(const double* table, const LaneBits& step) {
    return Lanes{table[step[0]], table[step[1]], table[step[2]], table[step[3]]};
}

}  // namespace trig

namespace trig {

// x = k + s: cos k and sin k from the table, cos s − 1 and sin s.
struct Split {
    Lanes cosStep, sinStep, cosRestMinusOne, sinRest;
};
inline Split split(Lanes x) {
    Split t;
    Lanes s;
    LaneBits step;
    reduce(x, s, step);
    near(s, t.cosRestMinusOne, t.sinRest);
    t.cosStep = gather(kTurn.cos, step);
    t.sinStep = gather(kTurn.sin, step);
    return t;
}

}  // namespace trig

// [|x| < 5e7 in every lane]
inline Lanes cosLanes(Lanes x) {
    const trig::Split t = trig::split(x);  // cos(k + s) = cos k · cos s − sin k · sin s
    return t.cosStep + (t.cosStep * t.cosRestMinusOne - t.sinStep * t.sinRest);
}

inline Lanes sinLanes(Lanes x) {
    const trig::Split t = trig::split(x);  // sin(k + s) = sin k · cos s + cos k · sin s
    return t.sinStep + (t.sinStep * t.cosRestMinusOne + t.cosStep * t.sinRest);
}

// Lanes [0, n) of x, the others 0.
inline Lanes firstLanes(Lanes x, int n) {
    const LaneBits lane{0, 1, 2, 3};
    const LaneBits keep = lane < std::int64_t(n);  // all ones where kept
    LaneBits bits;
    std::memcpy(&bits, &x, sizeof bits);
    bits &= keep;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

inline double laneSum(Lanes x) { return (x[0] + x[1]) + (x[2] + x[3]); }

// Lanes from four consecutive doubles.
inline Lanes load(const double* p) {
    Lanes x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// The same, with the lanes from the `count`-th on 0: the last terms of a
// series whose length is not a multiple of four.
inline Lanes loadUpTo(const double* p, int count) { return count < kLanes ? firstLanes(load(p), count) : load(p); }

}  // namespace tavrel::detail::astro

#pragma GCC diagnostic pop
