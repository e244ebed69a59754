#include "NewMoonSeries.h"

#include "Precision.h"

namespace yidate {

namespace {

// Degrees to radians the way the series was tabulated: divided by
// 180 / π with π in single precision, the quotient kept in single precision.
Ext radians(double degrees) { return sgl(float(Ext(degrees) / dbl(57.29577791868205))); }

const Ext kPi = sgl(3.1415927f);

// A mean angle at lunation ks: its advance reduced to one turn plus its
// polynomial in centuries.
double meanAngle(float rate, float ks, double a0, double a2, double a3, Ext ts2, Ext ts3) {
    const Ext turns = sgl(rate) * sgl(ks);
    return toDouble((turns - floorExt(turns)) * sgl(2) * kPi + radians(a0) - radians(a2) * ts2 - radians(a3) * ts3);
}

Ext sineOf(double x) { return sine(Ext(x)); }

}  // namespace

NewMoonSeries::NewMoonSeries(std::int16_t year) {
    const Ext y = year;
    const double t = toDouble((y - sgl(1899.5f)) * Ext(0.01L));  // centuries from 1900.0
    const float ts = float(t);
    const Ext ts2 = sgl(ts) * sgl(ts);
    const Ext ts3 = ts2 * sgl(ts);
    // Mean lunations from the new moon of 1 January 1900 to the start of the
    // year, rounded down. 12.3685 as a double lies just below the decimal, so
    // 11900, 19900 and 21900 count one less than the exact product.
    const double k = std::floor(toDouble((y - 1900) * dbl(12.3685)));
    const float ks = float(k);

    b_ = toDouble(sgl(0.75933f) - sgl(0.0002172f) * ts2 - sgl(1.55e-7f) * ts3 + dbl(0.53058868) * k -
                  dbl(0.000837) * t + 8 * (Ext(1.0L) / 24) + sgl(0.5f));
    c_ = toDouble(dbl(0.1734) - dbl(0.000393) * t);
    kDays_ = toDouble(sgl(29.0f) * k + sgl(693595.0f));
    sunAnomaly_ = meanAngle(0.08084821f, ks, 359.2242, 0.0000333, 0.00000347, ts2, ts3);
    moonAnomaly_ = meanAngle(0.07171366f, ks, 306.0253, -0.0107306, -0.00001236, ts2, ts3);
    moonLatitude_ = meanAngle(0.085195854f, ks, 21.2964, 0.0016528, 0.00000239, ts2, ts3);
}

double NewMoonSeries::moment(std::int32_t t) const {
    const Ext n = t;
    const double m = toDouble(sunAnomaly_ + dbl(0.507984293) * n);
    const double mp = toDouble(moonAnomaly_ + dbl(6.73377553) * n);
    const double f = toDouble(moonLatitude_ + dbl(6.818486628) * n);
    const double s = toDouble(c_ * sineOf(m) + (dbl(1.53058868) * n + b_) - dbl(0.4068) * sineOf(mp) +
                              dbl(0.0021) * sineOf(toDouble(sgl(2) * m)) + dbl(0.0161) * sineOf(toDouble(sgl(2) * mp)) +
                              dbl(0.0104) * sineOf(toDouble(sgl(2) * f)) - dbl(0.0074) * sineOf(toDouble(Ext(m) - mp)) -
                              dbl(0.0051) * sineOf(toDouble(Ext(m) + mp)));
    // 28 + 1.53058868 and 29 + 0.53058868 make up the mean lunation.
    return toDouble((sgl(28.0f) * n + kDays_) + s);
}

}  // namespace yidate
