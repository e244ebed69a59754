// New moons of one year's lunation series: the moment (day number with the
// time of day, UTC+8) of new moon k + t, where k counts mean lunations from
// the new moon of 1 January 1900 to the start of the year. Mean lunations
// with the main periodic corrections of the Sun's and Moon's anomalies and
// the Moon's argument of latitude.
#pragma once

#include <cstdint>

namespace yidate {

class NewMoonSeries {
public:
    explicit NewMoonSeries(std::int16_t year);

    // Moment of new moon k + t, rounded to double.
    double moment(std::int32_t t) const;

    // Its mean moment, which the periodic terms move by less than 0.77 days
    // for any year (their amplitudes add up to 0.4479 + C, C ≤ 0.31).
    double meanMoment(std::int32_t t) const { return kDays_ + b_ + 29.53058868 * t; }

private:
    double b_;             // fraction of the first lunation, with the 8 hours of UTC+8
    double c_;             // amplitude of the Sun's anomaly term
    double kDays_;         // 29 × k + 693595, 693595 being 31 December 1899
    double sunAnomaly_;    // M at lunation k
    double moonAnomaly_;   // M′
    double moonLatitude_;  // F
};

}  // namespace yidate
