#include "Astronomy.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "FastTrig.h"
#include "tables/DeltaTTable.h"
#include "tables/SeriesTables.h"

// The vectors of the series sums stay within this file, in inlined code.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace tavrel::detail::astro {

namespace {

using namespace series;

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kArcsec = std::numbers::pi / (180.0 * 3600.0);
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kSecondsPerDay = 86400.0;
// Light time for one astronomical unit, in days (IAU: 499.004784 s), and
// the speed of light in km/s.
constexpr double kLightDaysPerAu = 499.004784 / kSecondsPerDay;
constexpr double kLightKmPerSecond = 299792.458;

template <int N>
double polynomial(const double (&c)[N], double x) {
    double r = 0;
    for (int i = N - 1; i >= 0; --i) r = r * x + c[i];
    return r;
}

// Where the terms of power p end: all of them, or the coarse part.
inline int endOf(const int* start, const int* coarseEnd, int p, Precision precision) {
    return precision == Precision::fine ? start[p + 1] : coarseEnd[p];
}

// The series hold for some four millennia either side of J2000; their
// powers of time would run away beyond. There the periodic terms keep their
// arguments, the mean motions (the first powers' constant terms) run on, and
// the slow secular terms keep the size they have at the edge, so that the
// Sun and the Moon keep moving as they do at the edge of the series.
constexpr double kSeriesMillennia = 4.0;
constexpr double kPrecessionCenturies = 100.0;  // Laskar's precession holds for ±10000 years

double clamp(double x, double limit) { return x < -limit ? -limit : x > limit ? limit : x; }

// Σ over powers p of τ^p · Σ A cos(B + C τ).
double vsop(const VsopSeries& series, double tau, Precision precision) {
    const double edge = clamp(tau, kSeriesMillennia);
    const Lanes t = trig::broadcast(tau);
    double total = 0, power = 1;
    for (int p = 0; p < series.powers; ++p, power *= edge) {
        Lanes sum{};
        const int end = endOf(series.start, series.coarseEnd, p, precision);
        for (int i = series.start[p]; i < end; i += kLanes)
            sum += loadUpTo(series.a + i, end - i) * cosLanes(load(series.b + i) + load(series.c + i) * t);
        total += laneSum(sum) * power;
    }
    // Past the edge, the mean motion runs on.
    if (tau != edge && series.powers > 1)
        for (int i = series.start[1]; i < endOf(series.start, series.coarseEnd, 1, precision); ++i)
            if (series.c[i] == 0) total += series.a[i] * std::cos(series.b[i]) * (tau - edge);
    return total;
}

// Σ over powers p of T^p · Σ A sin(φ(T)), in arcseconds.
double elp(double t, Precision precision) {
    const ElpSeries& s = kMoonLongitude;
    const double edge = clamp(t, 10 * kSeriesMillennia);
    const Lanes T = trig::broadcast(t);
    double total = 0, power = 1;
    for (int p = 0; p < s.powers; ++p, power *= edge) {
        Lanes sum{};
        const int end = endOf(s.start, s.coarseEnd, p, precision);
        for (int i = s.start[p]; i < end; i += kLanes) {
            const Lanes phase =
                load(s.phase[0] + i) +
                T * (load(s.phase[1] + i) + T * (load(s.phase[2] + i) + T * (load(s.phase[3] + i) + T * load(s.phase[4] + i))));
            sum += loadUpTo(s.a + i, end - i) * sinLanes(phase);
        }
        total += laneSum(sum) * power;
    }
    return total;
}

double centuries(double jdTT) { return (jdTT - kJ2000) / 36525.0; }

// Nutation in longitude, radians.
double nutationInLongitude(double t, Precision precision) {
    const NutationSeries& s = kNutation;
    Lanes arg[5];
    for (int k = 0; k < 5; ++k) arg[k] = trig::broadcast(polynomial(kNutationArguments[k], t) * kDegree);
    const Lanes T = trig::broadcast(t);
    Lanes sum{};
    const int end = precision == Precision::fine ? s.count : s.coarse;
    for (int i = 0; i < end; i += kLanes) {
        const Lanes a = load(s.multiple[0] + i) * arg[0] + load(s.multiple[1] + i) * arg[1] + load(s.multiple[2] + i) * arg[2] +
                        load(s.multiple[3] + i) * arg[3] + load(s.multiple[4] + i) * arg[4];
        sum += (loadUpTo(s.s0 + i, end - i) + loadUpTo(s.s1 + i, end - i) * T) * sinLanes(a);
    }
    return laneSum(sum) * 1e-4 * kArcsec;
}

// From the mean ecliptic of date, measured from the departure point, to the
// mean equinox of date.
// Beyond ±10000 years the precession runs on at its rate at the edge.
double precessed(double longitude, double t) {
    const double edge = clamp(t, kPrecessionCenturies);
    double rate = 0;
    for (int i = int(std::size(kPrecessionInLongitude)) - 1; i >= 1; --i) rate = rate * edge + i * kPrecessionInLongitude[i];
    return longitude + (polynomial(kPrecessionInLongitude, edge) + rate * (t - edge)) * kArcsec;
}

// Geometric longitudes on the mean ecliptic and equinox of date, as the
// light left the body; the apparent ones add the nutation, which is the
// same for both and drops out of their difference.
double sunMeanLongitude(double jdTT, Precision precision) {
    const double radius =
        vsop(kEarthRadius, (jdTT - kJ2000) / 365250.0, precision);
    const double tau = (jdTT - radius * kLightDaysPerAu - kJ2000) / 365250.0;
    const double lambda =
        vsop(kEarthLongitude, tau, precision) +
        std::numbers::pi;
    const double beta = -vsop(kEarthLatitude, tau, precision);
    // Geocentric, on the ecliptic of J2000, where the Sun's latitude grows to
    // half a degree by −2000 as the ecliptic moves; turned onto the ecliptic
    // of date by Laskar's P and Q.
    const double t = centuries(jdTT);
    const double p = polynomial(kEclipticP, clamp(t, kPrecessionCenturies)), q = polynomial(kEclipticQ, clamp(t, kPrecessionCenturies));
    const double s = std::sqrt(1 - p * p - q * q);
    const double x = std::cos(lambda) * std::cos(beta), y = std::sin(lambda) * std::cos(beta), z = std::sin(beta);
    const double onDate = std::atan2(2 * p * q * x + (1 - 2 * q * q) * y + 2 * q * s * z,
                                     (1 - 2 * p * p) * x + 2 * p * q * y - 2 * p * s * z);
    return precessed(onDate + kFk5CorrectionArcsec * kArcsec, t);
}

double moonMeanLongitude(double jdTT, Precision precision) {
    const double lightTime = kMoonMeanDistanceKm / kLightKmPerSecond / kSecondsPerDay;
    const double t = centuries(jdTT - lightTime);
    return precessed(polynomial(kMoonMeanLongitude, t) + elp(t, precision) * kArcsec, centuries(jdTT));
}

double normalized(double a) {
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// An angle brought into (−π, π].
double signedAngle(double a) {
    a = std::fmod(a, kTwoPi);
    if (a <= -std::numbers::pi) a += kTwoPi;
    if (a > std::numbers::pi) a -= kTwoPi;
    return a;
}

// A root and the slope of f there, as the last secant step saw it.
using Root = CoarseRoot;

// Finds the t near `guess` where f(t) = 0, for an f that grows by about
// `rate` a day and is continuous near the root: Newton's step with the mean
// rate, then secant steps with the rate seen, until a step is below
// `tolerance` days.
template <class F>
Root solve(F f, double guess, double rate, double tolerance, double pace = 0) {
    double t0 = guess, f0 = f(t0);
    // A pace seen at the last root nearby is a better first slope.
    double slope = pace > 0.5 * rate && pace < 2 * rate ? pace : rate;
    double t1 = t0 - f0 / slope;
    // From a guess at the root itself, step aside, so that the secant
    // measures the slope there (a refinement steps by it).
    if (std::fabs(t1 - t0) < 1e-4) t1 = t0 + 1e-4;
    for (int i = 0; i < 12; ++i) {
        const double f1 = f(t1);
        const double seen = t1 != t0 && f1 != f0 ? (f1 - f0) / (t1 - t0) : rate;
        slope = seen > 0.5 * rate && seen < 2 * rate ? seen : rate;
        const double next = t1 - f1 / slope;
        t0 = t1, f0 = f1, t1 = next;
        if (std::fabs(t1 - t0) < tolerance) break;
    }
    return {t1, slope};
}

// The root of the whole series: the coarse model's root to within a second
// (its own error is minutes), then one Newton step on the whole series with
// the slope the coarse steps saw. The two models' slopes differ by a part in
// a million, so that step lands within a millisecond.
template <class F>
Root coarseRoot(F f, double guess, double rate, double pace) {
    return solve([&](double t) { return f(t, Precision::coarse); }, guess, rate, 2e-4, pace);
}
template <class F>
double fineStep(F f, const Root& coarse) {
    return coarse.t - f(coarse.t, Precision::fine) / coarse.slope;
}

// Either precision, handing back the pace at the root when asked.
template <class F>
double find(F f, double guess, double rate, Precision precision, double* pace) {
    Root r;
    if (precision == Precision::fine) {
        r = coarseRoot(f, guess, rate, pace ? *pace : 0);
        r.t = fineStep(f, r);
    } else {
        r = solve([&](double t) { return f(t, Precision::coarse); }, guess, rate, 1e-3, pace ? *pace : 0);
    }
    if (pace) *pace = r.slope;
    return r.t;
}

// The Sun's apparent longitude less a value, in (−π, π].
auto sunFrom(double radians) {
    return [radians](double t, Precision p) { return signedAngle(sunLongitude(t, p) - radians); };
}

}  // namespace

double deltaT(double jd) {
    const double fine = (jd - kDeltaTFineFirstJd) / 365.2425;
    if (fine >= 0 && fine < kDeltaTFineCount - 1) {
        const int i = int(fine);
        const double f = fine - i;
        return (kDeltaTFine[i] * (1 - f) + kDeltaTFine[i + 1] * f) / kSecondsPerDay;
    }
    double coarse = (jd - kDeltaTCoarseFirstJd) / 36524.25;
    if (coarse < 0) coarse = 0;
    if (coarse > kDeltaTCoarseCount - 1.000001) coarse = kDeltaTCoarseCount - 1.000001;
    const int i = int(coarse);
    const double f = coarse - i;
    return (kDeltaTCoarse[i] * (1 - f) + kDeltaTCoarse[i + 1] * f) / kSecondsPerDay;
}

double sunLongitude(double jdTT, Precision precision) {
    return normalized(sunMeanLongitude(jdTT, precision) + nutationInLongitude(centuries(jdTT), precision));
}

double equationOfTime(double jdUT) {
    const double jdTT = jdUT + deltaT(jdUT);
    const double t = centuries(jdTT), tau = t / 10;
    // The Sun's mean longitude (Meeus, Astronomical Algorithms, 28.2), degrees.
    const double meanLongitude = 280.4664567 +
                                 tau * (360007.6982779 + tau * (0.03032028 + tau * (1.0 / 49931 + tau * (-1.0 / 15300 - tau / 2e6))));
    const double lambda = sunLongitude(jdTT);
    const double nutation = nutationInLongitude(t, Precision::fine);
    // The true obliquity: the IAU 1980 mean obliquity and the four largest
    // terms of the nutation in obliquity (within 0.1″, a hundredth of a
    // second of right ascension).
    const double omega = (125.04452 - 1934.136261 * t) * kDegree;
    const double sunMean = (280.4665 + 36000.7698 * t) * kDegree, moonMean = (218.3165 + 481267.8813 * t) * kDegree;
    const double obliquity =
        (84381.448 - t * (46.8150 + t * (0.00059 - t * 0.001813)) + 9.20 * std::cos(omega) + 0.57 * std::cos(2 * sunMean) +
         0.10 * std::cos(2 * moonMean) - 0.09 * std::cos(2 * omega)) * kArcsec;
    const double rightAscension = std::atan2(std::cos(obliquity) * std::sin(lambda), std::cos(lambda));
    // E = L0 − 0.0057183° − α + Δψ cos ε (Meeus 28.3), the mean Sun's place
    // less the true Sun's, as time: four minutes a degree.
    const double e = signedAngle(meanLongitude * kDegree - 0.0057183 * kDegree - rightAscension + nutation * std::cos(obliquity));
    return e / kTwoPi * kSecondsPerDay;
}

double moonLongitude(double jdTT, Precision precision) {
    return normalized(moonMeanLongitude(jdTT, precision) + nutationInLongitude(centuries(jdTT), precision));
}

double sunReaches(double radians, double jdTT, Precision precision, double* pace) {
    return find(sunFrom(radians), jdTT, kTwoPi / kTropicalYear, precision, pace);
}

CoarseRoot sunCoarseRoot(double radians, double jdTT, double pace) {
    return coarseRoot(sunFrom(radians), jdTT, kTwoPi / kTropicalYear, pace);
}

double sunFineRoot(double radians, const CoarseRoot& root) { return fineStep(sunFrom(radians), root); }

double moonPhase(double radians, double jdTT, Precision precision, double* pace) {
    // The nutation moves both alike and drops out.
    const auto f = [radians](double t, Precision p) {
        return signedAngle(moonMeanLongitude(t, p) - sunMeanLongitude(t, p) - radians);
    };
    return find(f, jdTT, kTwoPi / kSynodicMonth, precision, pace);
}

}  // namespace tavrel::detail::astro
