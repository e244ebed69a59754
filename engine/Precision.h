// The computed paths evaluate in x87 extended precision and round to double
// or single exactly where their steps say so; results are identical only if
// long double really has a 64-bit significand and nothing is contracted.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "the computed paths need an 80-bit long double");

namespace yidate {

using Ext = long double;

// A double constant taken into extended precision (not the extended literal).
constexpr Ext dbl(double v) { return v; }
// A single-precision constant.
constexpr Ext sgl(float v) { return v; }

// Rounds an extended value to double, as a store to a double variable does.
inline double toDouble(Ext v) { return static_cast<double>(v); }

// Floor or truncation to int32, saturating instead of overflowing; NaN gives 0.
inline std::int32_t floorToInt32(Ext v) {
    if (!(v == v)) return 0;
    v = std::floor(v);
    if (v <= Ext(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (v >= Ext(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}
inline std::int32_t truncToInt32(Ext v) { return v < 0 ? -floorToInt32(-v) : floorToInt32(v); }

// The sine in extended precision, by the x87 instruction the series were
// designed around: for the arguments here (well under 10^6 radians) its error
// lies far below a double's last bit, and it is six times faster than the
// library's software sinl. Beyond the instruction's 2^63 limit, and for NaN,
// the result is NaN.
inline Ext sine(Ext x) {
    if (!(std::fabs(x) < Ext(9.2e18L))) return std::numeric_limits<Ext>::quiet_NaN();
    Ext r;
    asm("fsin" : "=t"(r) : "0"(x));
    return r;
}

}  // namespace yidate
