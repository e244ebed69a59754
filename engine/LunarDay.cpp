// The lunar day by a new-moon series: mean lunations since the new moon of
// 1 January 1900 with the main periodic corrections of the Sun's and Moon's
// anomalies and the Moon's argument of latitude, in UTC+8.
#include "Precision.h"
#include "Yidate.h"

using yidate::dbl;
using yidate::Ext;
using yidate::sgl;
using yidate::toDouble;

namespace {

// Degrees to radians the way the series was tabulated: divided by
// 180 / π with π in single precision, the quotient kept in single precision.
Ext radians(double degrees) { return sgl(float(Ext(degrees) / dbl(57.29577791868205))); }

const Ext kPi = sgl(3.1415927f);

// A mean angle at lunation ks: its advance reduced to one turn plus its
// polynomial in centuries.
double meanAngle(float rate, float ks, double a0, double a2, double a3, Ext ts2, Ext ts3) {
    const Ext turns = sgl(rate) * sgl(ks);
    return toDouble((turns - std::floor(turns)) * sgl(2) * kPi + radians(a0) - radians(a2) * ts2 - radians(a3) * ts3);
}

Ext sine(double x) { return std::sin(Ext(x)); }

}  // namespace

double CYiDate::CalcLunarDay(std::int16_t year, std::int16_t month, std::int16_t day) const {
    const Ext y = year;
    const double t = toDouble((y - sgl(1899.5f)) * Ext(0.01L));  // centuries from 1900.0
    const float ts = float(t);
    const Ext ts2 = sgl(ts) * sgl(ts);
    const Ext ts3 = ts2 * sgl(ts);
    // Mean lunations from the new moon of 1 January 1900 to the start of the year.
    const double k = std::floor(toDouble((y - 1900) * dbl(12.3685)));
    const float ks = float(k);

    const double b = toDouble(sgl(0.75933f) - sgl(0.0002172f) * ts2 - sgl(1.55e-7f) * ts3 + dbl(0.53058868) * k -
                              dbl(0.000837) * t + 8 * (Ext(1.0L) / 24) + sgl(0.5f));  // 8 h: UTC+8
    const double c = toDouble(dbl(0.1734) - dbl(0.000393) * t);
    const double kDays = toDouble(sgl(29.0f) * k + sgl(693595.0f));  // 693595 = 31 December 1899

    const double sunAnomaly = meanAngle(0.08084821f, ks, 359.2242, 0.0000333, 0.00000347, ts2, ts3);
    const double moonAnomaly = meanAngle(0.07171366f, ks, 306.0253, -0.0107306, -0.00001236, ts2, ts3);
    const double moonLatitude = meanAngle(0.085195854f, ks, 21.2964, 0.0016528, 0.00000239, ts2, ts3);

    const std::int32_t date = DayNumber(year, month, day);
    double result = -1;
    // Fifteen new moons from one lunation before k; a later one that also
    // qualifies overrides, so the count runs from the latest new moon.
    for (int i = -1; i <= 13; ++i) {
        const Ext n = i;
        const double m = toDouble(sunAnomaly + dbl(0.507984293) * n);
        const double mp = toDouble(moonAnomaly + dbl(6.73377553) * n);
        const double f = toDouble(moonLatitude + dbl(6.818486628) * n);
        const double s = toDouble(c * sine(m) + (dbl(1.53058868) * n + b) - dbl(0.4068) * sine(mp) +
                                  dbl(0.0021) * sine(toDouble(sgl(2) * m)) + dbl(0.0161) * sine(toDouble(sgl(2) * mp)) +
                                  dbl(0.0104) * sine(toDouble(sgl(2) * f)) - dbl(0.0074) * sine(toDouble(Ext(m) - mp)) -
                                  dbl(0.0051) * sine(toDouble(Ext(m) + mp)));
        const double newMoon = toDouble((sgl(28.0f) * n + kDays) + s);
        const std::int32_t d = date - yidate::floorToInt32(newMoon);
        if (d >= 0 && d <= 29) result = d + 1;
    }
    return result;
}
