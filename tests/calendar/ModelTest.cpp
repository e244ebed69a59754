// The library's astronomical model against Swiss Ephemeris, the ephemeris
// the tables were made with: its data files over 1800–2400, its built-in
// analytic ephemeris (Moshier's) beyond, which reaches −3000…3000 for the
// Moon.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "Astronomy.h"

namespace {

namespace astro = tavrel::detail::astro;
constexpr double kPi = std::numbers::pi;

class Swiss {
public:
    Swiss() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    ~Swiss() { swe_close(); }

    // The instant (Julian day, TT with `tt`, else UT) at which the Sun's
    // apparent longitude reaches `degrees`, from a day before.
    double sunReaches(double degrees, double jd, bool tt, int flags) const {
        char err[AS_MAXCH] = {0};
        const double t = tt ? swe_solcross(degrees, jd, flags, err) : swe_solcross_ut(degrees, jd, flags, err);
        if (t < jd) throw std::runtime_error(err);
        return t;
    }

    // The new moon nearest `jd` (TT or UT as asked).
    double newMoonNear(double jd, bool tt, int flags) const {
        double t = jd;
        for (int i = 0; i < 50; ++i) {
            const double step = elongation(t, tt, flags) / 12.190749;
            t -= step;
            if (std::fabs(step) < 1e-7) return t;  // 0.01 s
        }
        throw std::runtime_error("no convergence");
    }

private:
    double elongation(double jd, bool tt, int flags) const {
        double sun[6], moon[6];
        char err[AS_MAXCH] = {0};
        const auto calc = tt ? swe_calc : swe_calc_ut;
        if (calc(jd, SE_SUN, flags, sun, err) < 0 || calc(jd, SE_MOON, flags, moon, err) < 0) throw std::runtime_error(err);
        double d = std::fmod(moon[0] - sun[0], 360.0);
        if (d <= -180) d += 360;
        if (d > 180) d -= 360;
        return d;
    }
};

struct Worst {
    double seconds = 0;
    double at = 0;
    void see(double a, double b) {
        const double s = std::fabs(a - b) * 86400;
        if (s > seconds) seconds = s, at = a;
    }
};

constexpr double kJd1900 = 2415020.5, kJd2200 = 2524593.5;

// Over the tables' years, in UT: the model's ΔT is Swiss Ephemeris's own.
TEST(Model, NewMoonsAndTermsWithinThirtySecondsOverTheTables) {
    const Swiss swiss;
    Worst moon, term;
    for (double jd = kJd1900; jd < kJd2200; jd += 29.530588 * 5 + 3.7) {
        const double theirs = swiss.newMoonNear(jd, false, SEFLG_SWIEPH);
        const double tt = astro::moonPhase(0, theirs + astro::deltaT(theirs));
        moon.see(tt - astro::deltaT(tt), theirs);
    }
    int k = 0;
    for (double jd = kJd1900; jd < kJd2200; jd += 15.2184 * 7 + 1.3, k += 5) {
        const double degrees = std::fmod(k * 15.0, 360.0);
        const double theirs = swiss.sunReaches(degrees, jd, false, SEFLG_SWIEPH);
        const double tt = astro::sunReaches(degrees * kPi / 180, theirs + astro::deltaT(theirs));
        term.see(tt - astro::deltaT(tt), theirs);
    }
    EXPECT_LT(moon.seconds, 30) << "worst at JD " << moon.at;
    EXPECT_LT(term.seconds, 30) << "worst at JD " << term.at;
    RecordProperty("worst_new_moon_s", std::to_string(moon.seconds));
    RecordProperty("worst_term_s", std::to_string(term.seconds));
    std::printf("1900-2200, UT: new moons within %.1f s, terms within %.1f s\n", moon.seconds, term.seconds);
}

// Far from the present, in TT, against Moshier's ephemeris: ΔT set aside.
// Swiss Ephemeris reaches no further than 3000 without data files it does
// not ship (its analytic Sun and Moon end at JD 2818000.5), so 3000–4000
// is held by the calendar's invariants alone.
constexpr double kSwissEnd = 2818000.0;

void expectWithin(double fromJd, double toJd, double seconds, const char* what) {
    const Swiss swiss;
    Worst moon, term;
    toJd = std::fmin(toJd, kSwissEnd - 30);
    for (double jd = fromJd; jd < toJd; jd += 29.530588 * 61 + 5.3)
        moon.see(astro::moonPhase(0, jd), swiss.newMoonNear(astro::moonPhase(0, jd), true, SEFLG_MOSEPH));
    int k = 0;
    for (double jd = fromJd; jd < toJd; jd += 365.2422 * 7 + 11.9, k += 7) {
        const double degrees = std::fmod(k * 15.0, 360.0);
        const double ours = astro::sunReaches(degrees * kPi / 180, jd);
        term.see(ours, swiss.sunReaches(degrees, ours - 1, true, SEFLG_MOSEPH));
    }
    EXPECT_LT(moon.seconds, seconds) << what << ": worst new moon at JD " << moon.at;
    EXPECT_LT(term.seconds, seconds) << what << ": worst term at JD " << term.at;
    std::printf("%s, TT: new moons within %.1f s, terms within %.1f s\n", what, moon.seconds, term.seconds);
}

TEST(Model, WithinAMinuteOver1000To3000) { expectWithin(2086308.5, 2816788.5, 60, "1000-3000"); }

TEST(Model, WithinFiveMinutesOverMinus2000To3000) { expectWithin(990574.5, kSwissEnd, 300, "-2000-3000"); }

// The coarse model must stay well within the margin at which the calendar
// refines an instant near midnight (20 minutes), at any served date.
TEST(Model, CoarseInstantsStayWithinTenMinutesOfTheWholeSeries) {
    double worst = 0;
    for (double jd = -10'300'000; jd < 13'700'000; jd += 29.530588 * 811 + 0.37) {
        const double fine = astro::moonPhase(0, jd);
        worst = std::fmax(worst, std::fabs(fine - astro::moonPhase(0, fine, astro::Precision::coarse)) * 1440);
        const double sun = astro::sunReaches(1.0, jd);
        worst = std::fmax(worst, std::fabs(sun - astro::sunReaches(1.0, sun, astro::Precision::coarse)) * 1440);
    }
    EXPECT_LT(worst, 10.0) << "minutes";
}

TEST(Model, DeltaTIsSwissEphemerisFromTheFarPastToTheFarFuture) {
    const Swiss swiss;
    for (int year : {-32768, -4000, -2000, 0, 1000, 1700, 1900, 1955, 2000, 2020, 2100, 2200, 2300, 3000, 4000, 10000, 32767}) {
        const double jd = swe_julday(year, 7, 1, 0, SE_GREG_CAL);
        EXPECT_NEAR(astro::deltaT(jd) * 86400, swe_deltat(jd) * 86400, year > -4000 && year < 4000 ? 0.5 : 60) << year;
    }
}

}  // namespace

// The equation of time that true solar time adds to mean time, against Swiss
// Ephemeris's own (local apparent less local mean time) over 1900–2100.
TEST(Model, EquationOfTimeWithinASecondOver1900To2100) {
    const Swiss swiss;
    double worst = 0;
    for (double jd = 2415020.5; jd < 2488069.5; jd += 4.3) {
        double e = 0;
        char err[256] = "";
        ASSERT_EQ(swe_time_equ(jd, &e, err), OK) << err;
        const double diff = std::abs(astro::equationOfTime(jd) - e * 86400);
        worst = std::max(worst, diff);
        ASSERT_LT(diff, 1.0) << "at JD " << jd;
    }
    std::printf("equation of time: within %.3f s of Swiss Ephemeris\n", worst);
}
