// The computed paths evaluate in x87 extended precision and round to double
// or single exactly where their steps say so; results are identical only if
// long double really has a 64-bit significand and nothing is contracted.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace yidate {

#if defined(__i386__) || defined(__x86_64__)
static_assert(std::numeric_limits<long double>::digits == 64, "the computed paths need an 80-bit long double");
using Ext = long double;
inline Ext floorExt(Ext v) { return std::floor(v); }
#define YIDATE_EXT_CONSTEXPR constexpr
#else
// Elsewhere (WebAssembly) long double is IEEE quadruple. The same steps are
// taken in it and each result rounded to a 64-bit significand, as the x87
// unit rounds; the tests compare what this gives with the x87 build.
static_assert(std::numeric_limits<long double>::digits == 113, "extended precision is emulated on a quadruple long double");

// A quadruple rounded to 64 significant bits, ties to even.
inline long double round64(long double x) {
    if (x == 0 || !std::isfinite(x)) return x;
    int e = 0;
    const long double m = std::frexp(x, &e);  // [0.5, 1)
    return std::ldexp(std::nearbyint(std::ldexp(m, 64)), e - 64);
}

class Ext {
public:
    constexpr Ext() = default;
    Ext(long double v) : v_(round64(v)) {}
    Ext(double v) : v_(v) {}
    Ext(float v) : v_(v) {}
    Ext(int v) : v_(v) {}
    explicit operator double() const { return double(v_); }
    explicit operator float() const { return float(v_); }
    long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b) { return Ext(a.v_ + b.v_); }
    friend Ext operator-(Ext a, Ext b) { return Ext(a.v_ - b.v_); }
    friend Ext operator*(Ext a, Ext b) { return Ext(a.v_ * b.v_); }
    friend Ext operator/(Ext a, Ext b) { return Ext(a.v_ / b.v_); }
    Ext operator-() const { return Ext(-v_); }
    Ext& operator+=(Ext b) { return *this = *this + b; }
    Ext& operator-=(Ext b) { return *this = *this - b; }
    Ext& operator*=(Ext b) { return *this = *this * b; }
    Ext& operator/=(Ext b) { return *this = *this / b; }
    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }
    friend bool operator!=(Ext a, Ext b) { return a.v_ != b.v_; }
    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }

private:
    long double v_ = 0;
};
inline Ext floorExt(Ext v) { return Ext(std::floor(v.value())); }
#define YIDATE_EXT_CONSTEXPR inline
#endif

// A double constant taken into extended precision (not the extended literal).
YIDATE_EXT_CONSTEXPR Ext dbl(double v) { return v; }
// A single-precision constant.
YIDATE_EXT_CONSTEXPR Ext sgl(float v) { return v; }

// Rounds an extended value to double, as a store to a double variable does.
inline double toDouble(Ext v) { return static_cast<double>(v); }

// Floor or truncation to int32, saturating instead of overflowing; NaN gives 0.
inline std::int32_t floorToInt32(Ext v) {
    if (!(v == v)) return 0;
    v = floorExt(v);
    if (v <= Ext(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (v >= Ext(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(static_cast<double>(v));  // a whole number of int32's range, exact in a double
}
inline std::int32_t truncToInt32(Ext v) { return v < 0 ? -floorToInt32(-v) : floorToInt32(v); }

// The sine in extended precision, by the x87 instruction the series were
// designed around: for the arguments here (well under 10^6 radians) its error
// lies far below a double's last bit, and it is six times faster than the
// library's software sinl. Beyond the instruction's 2^63 limit, and for NaN,
// the result is NaN.
#if defined(__i386__) || defined(__x86_64__)
inline Ext sine(Ext x) {
    if (!(std::fabs(x) < Ext(9.2e18L))) return std::numeric_limits<Ext>::quiet_NaN();
    Ext r;
    asm("fsin" : "=t"(r) : "0"(x));
    return r;
}
#else
// The quadruple sine, rounded as the x87 unit rounds its own.
inline Ext sine(Ext x) {
    if (!(std::fabs(x.value()) < 9.2e18L)) return Ext(std::numeric_limits<long double>::quiet_NaN());
    return Ext(std::sin(x.value()));
}
#endif

}  // namespace yidate
