/*
 * Finds solar longitude crossings and new moons through Swiss Ephemeris and converts dates and
 * moments to and from Julian days. The object holds no data: the constructor sets the library's
 * process-wide path and the destructor closes the library, so destroying one instance affects any
 * other still in use. Failed searches and calculations throw std::runtime_error.
 */
#include "ephemeris.h"

#include <swephexp.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace tablegen {

namespace {
constexpr double kUnixEpochJd = 2440587.5;  // 1970-01-01 00:00 UT
constexpr double kBeijingOffsetDays = 8.0 / 24.0;

double longitude(int body, double jdUt) {
    double x[6];
    char err[AS_MAXCH] = {0};
    // Only a negative return is a failure; the library may also fill err with a warning, which is
    // ignored here.
    if (swe_calc_ut(jdUt, body, SEFLG_SWIEPH, x, err) < 0) throw std::runtime_error(err);
    return x[0];
}
}  // namespace

Ephemeris::Ephemeris(const char* ephePath) { swe_set_ephe_path(const_cast<char*>(ephePath)); }

Ephemeris::~Ephemeris() { swe_close(); }

double Ephemeris::sunReaches(double degrees, double jdUt) const {
    char err[AS_MAXCH] = {0};
    const double t = swe_solcross_ut(degrees, jdUt, SEFLG_SWIEPH, err);
    // The library reports failure by returning a moment earlier than the start.
    if (t < jdUt) throw std::runtime_error(std::string("solar crossing: ") + err);
    return t;
}

double Ephemeris::elongation(double jdUt) const {
    double d = std::fmod(longitude(SE_MOON, jdUt) - longitude(SE_SUN, jdUt), 360.0);
    // fmod keeps the sign, so Moon 5 and Sun 355 give -350, which becomes 10.
    if (d <= -180.0) d += 360.0;
    if (d > 180.0) d -= 360.0;
    return d;
}

double Ephemeris::newMoonNear(double jdUt) const {
    // The elongation grows by about 12.19 degrees a day; Newton's steps with
    // that slope converge from anywhere within half a lunation.
    double t = jdUt;
    for (int i = 0; i < 50; ++i) {
        const double step = elongation(t) / 12.190749;
        t -= step;
        if (std::fabs(step) < 1e-9) return t;  // about 0.1 ms
    }
    throw std::runtime_error("new moon did not converge");
}

double Ephemeris::julianDay(int year, int month, int day) {
    return swe_julday(year, month, day, 0.0, SE_GREG_CAL);
}

double Ephemeris::beijingDays(double jdUt) { return jdUt - kUnixEpochJd + kBeijingOffsetDays; }

}  // namespace tablegen
