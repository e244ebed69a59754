// The sine and cosine of the series' arguments, inline. A series sums a few
// hundred A·cos(B + C·t) a call, and a libm call costs more than the sum;
// here each is a reduction by 2π in three parts (exact for the arguments of
// up to a few million radians the series make) and two short polynomials,
// within 2e-16 of the true value. Internal to the library.
#pragma once

namespace tavrel::detail::astro {

namespace trig {

// 2π as hi + mid + lo, hi and mid of 32 significant bits, so that k·hi and
// k·mid are exact for |k| < 2^21.
constexpr double kTwoPiHi = 6.2831853069365025;
constexpr double kTwoPiMid = 2.4308402025215864e-10;
constexpr double kTwoPiLo = 8.089064995183803e-21;
constexpr double kInvTwoPi = 0.15915494309189535;
// π/2 in two parts, for the quadrant.
constexpr double kHalfPiHi = 1.5707963267341256;
constexpr double kHalfPiLo = 6.077100506506192e-11;
constexpr double kTwoOverPi = 0.6366197723675814;
// Adding and taking away 1.5·2^52 rounds to the nearest integer.
constexpr double kRound = 6755399441055744.0;

// cos and sin of s in [−π/4, π/4] by their Taylor series, the first term
// left out within 1e-17.
inline double cosNear(double s) {
    const double z = s * s;
    return 1 + z * (-1.0 / 2 + z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320 + z * (-1.0 / 3628800 +
           z * (1.0 / 479001600 + z * (-1.0 / 87178291200 + z * (1.0 / 20922789888000.0))))))));
}
inline double sinNear(double s) {
    const double z = s * s;
    return s * (1 + z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880 + z * (-1.0 / 39916800 +
           z * (1.0 / 6227020800.0 + z * (-1.0 / 1307674368000.0 + z * (1.0 / 355687428096000.0)))))))));
}

// x − 2πk in [−π, π], then its quarter turns q in {−2 … 2} and the rest s.
inline void reduce(double x, double& s, int& q) {
    const double k = (x * kInvTwoPi + kRound) - kRound;
    const double r = ((x - k * kTwoPiHi) - k * kTwoPiMid) - k * kTwoPiLo;
    const double j = (r * kTwoOverPi + kRound) - kRound;
    s = (r - j * kHalfPiHi) - j * kHalfPiLo;
    q = int(j) & 3;
}

}  // namespace trig

// [|x| < 2^20 · 2π]
inline double fastCos(double x) {
    double s;
    int q;
    trig::reduce(x, s, q);
    const double c = trig::cosNear(s), n = trig::sinNear(s);
    // Chosen without a branch: the quarter turns come at random.
    const double quarter[4] = {c, -n, -c, n};
    return quarter[q];
}

inline double fastSin(double x) {
    double s;
    int q;
    trig::reduce(x, s, q);
    const double c = trig::cosNear(s), n = trig::sinNear(s);
    const double quarter[4] = {n, c, -n, -c};
    return quarter[q];
}

}  // namespace tavrel::detail::astro
