// The few Sun and Moon events the tables are made of, from Swiss Ephemeris
// (apparent geocentric longitudes, ΔT as the library models it).
#pragma once
#include <cstdint>

namespace tablegen {

class Ephemeris {
public:
    explicit Ephemeris(const char* ephePath);
    ~Ephemeris();

    // First moment (Julian day, UT) at or after jdUt at which the Sun's
    // apparent longitude reaches `degrees`.
    double sunReaches(double degrees, double jdUt) const;

    // The conjunction of Sun and Moon (Julian day, UT) nearest to jdUt.
    double newMoonNear(double jdUt) const;

    // Julian day (UT) of 00:00 UT on a proleptic Gregorian date.
    static double julianDay(int year, int month, int day);

    // Moment in UTC+8 in fractional days since 1970-01-01 00:00 of that zone.
    static double beijingDays(double jdUt);

private:
    double elongation(double jdUt) const;  // Moon minus Sun, in (-180, 180]
};

}  // namespace tablegen
