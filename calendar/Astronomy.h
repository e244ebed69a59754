// The astronomical model behind the years without tables: apparent
// geocentric longitudes of the Sun and the Moon, and the instants at which
// they reach given values. Internal to the library.
//
// The Sun: VSOP87B (Earth, J2000) at the time the light left, turned onto
// the ecliptic of date with Laskar's precession, moved from VSOP87's equinox
// to FK5's, with the IAU 1980 nutation. The Moon: ELP/MPP02 (DE405) at the
// time its light left, with the same precession and nutation. Both series
// are truncated (tables/SeriesTables.h); over 1900–2200 the instants of new
// moons and solar terms lie within seconds of Swiss Ephemeris's.
//
// Time: Julian days. TT drives the series; UT = TT − ΔT, where ΔT is Swiss
// Ephemeris's model (tables/DeltaTTable.h): observed values through the
// 2020s, Stephenson, Morrison & Hohenkerk (2016) before them, and after them
// a parabola whose uncertainty reaches about an hour by 3000 and grows
// quadratically beyond. Far from the present the instants are therefore
// estimates; the calendar they give is the rule applied to them.
//
// No I/O and no allocation.
#pragma once

namespace tavrel::detail::astro {

constexpr double kJ2000 = 2451545.0;  // 2000-01-01 12:00 TT

// The whole truncated series, or the coarse model for a first look: the
// Earth's terms a hundred times larger and the Moon's a thousand, some ten
// times faster, and within ten minutes of the whole at any date (tested).
enum class Precision { coarse, fine };

// ΔT = TT − UT in days at a moment in UT (or TT: the difference is far below
// the table's resolution).
double deltaT(double jd);

// Apparent geocentric ecliptic longitudes of date, radians in [0, 2π).
double sunLongitude(double jdTT, Precision precision = Precision::fine);
double moonLongitude(double jdTT, Precision precision = Precision::fine);

// The equation of time at a moment in UT: apparent less mean solar time, in
// seconds.
double equationOfTime(double jdUT);

// The first instant (TT) at or after roughly `jdTT` − 10 days at which the
// Sun's apparent longitude is `radians`; the caller passes a time within a
// few days of it.
// `pace`, when given, holds the pace (radians a day) seen at a root nearby,
// which saves a step, and receives the pace at this one.
double sunReaches(double radians, double jdTT, Precision precision = Precision::fine, double* pace = nullptr);

// The same in two stages, for a caller that may not need the second: the
// coarse model's instant to within a second, with the Sun's pace there, then
// one step on the whole series from it, which lands within a millisecond of
// the whole series' own root.
struct CoarseRoot {
    double t;      // TT
    double slope;  // radians a day
};
CoarseRoot sunCoarseRoot(double radians, double jdTT, double pace = 0);
double sunFineRoot(double radians, const CoarseRoot& root);

// The instant (TT) nearest `jdTT` (within about a week) at which the Moon
// stands `radians` east of the Sun: 0 new moon, π/2 first quarter, π full
// moon, 3π/2 last quarter.
double moonPhase(double radians, double jdTT, Precision precision = Precision::fine, double* pace = nullptr);

// The mean length of a lunation and of a tropical year, in days.
constexpr double kSynodicMonth = 29.530588861;
constexpr double kTropicalYear = 365.24219;

}  // namespace tavrel::detail::astro
