// Solar terms: the packed table for 1900–2050 and a closed formula for every
// other year.
#include "Precision.h"
#include "Yidate.h"
#include "TableLookup.h"

using yidate::dbl;
using yidate::Ext;
using yidate::sgl;
using yidate::toDouble;

namespace {

// Term number 1..24 (小寒 = 1) of a running term number counted from the
// previous winter solstice (n = 0 is 冬至, 24).
std::int32_t termNumber(std::int32_t n) { return ((n - 1) % 24 + 24) % 24 + 1; }

}  // namespace

void CYiDate::GetSolarTerm(std::int16_t year, std::int16_t month, bool first, DateRec* term) const {
    if (year < 1900 || year > 2050 || month < 1 || month > 12) {
        CalcSolarTerm(year, month, first, term);
        return;
    }
    const yidate::TermFields t = yidate::termFromTable(year, month, first);
    term->Year = year;
    term->Month = month;
    term->Day = std::int16_t(t.day);
    term->Hour = std::int16_t(t.hour);
    term->Minute = std::int16_t(t.minute);
}

double CYiDate::SolarTermDayOfYear(std::int16_t year, std::int16_t n, std::int16_t) const {
    // A mean tropical year with a slow secular change, a term every 15.218427
    // days, and two periodic corrections: the equation of centre (C1) and a
    // small nutation-like term (C2). Every correction flag includes both.
    const Ext y = year;
    const Ext s = std::int32_t(year) - 100;
    const double a = toDouble((dbl(365.2423112) - dbl(6.4e-14) * s * s - dbl(3.047e-8) * s) * y +
                              dbl(15.218427) * n + dbl(1721050.71301));
    const double e = toDouble(dbl(0.0003) * y - dbl(0.372781384) - dbl(0.2617913325) * n);
    const double c1 = toDouble((dbl(1.945) * yidate::sine(Ext(e)) - dbl(0.01206) * yidate::sine(sgl(2) * e)) *
                               (dbl(1.048994) - dbl(0.00002583) * y));
    const double c2 = toDouble(dbl(-0.0018) * yidate::sine(dbl(2.313908653) * y - dbl(0.439822951) - dbl(3.0443) * n));
    const Ext dayBeforeJan1 = DayNumber(year, 1, 0);
    return toDouble(((Ext(a) + c1) + c2) - dayBeforeJan1 - sgl(1721425));
}

void CYiDate::CalcSolarTerm(std::int16_t year, std::int16_t month, bool first, DateRec* term) const {
    struct Candidate {
        std::int32_t n;
        double v;
        std::int32_t month;
        std::int32_t day;
    };
    const std::int32_t m = month;
    const std::int32_t length = DayOfYear(year, std::int16_t(m + 1), 1) - DayOfYear(year, month, 1);

    // The month's own two terms and one neighbour on each side: early years
    // pull the previous month's second term in, the late Julian calendar the
    // next month's first term.
    std::int32_t numbers[4] = {2 * m - 2, 2 * m - 1, 2 * m, 2 * m + 1};
    if (numbers[3] > 24) numbers[3] -= 24;
    Candidate c[4];
    for (int i = 0; i < 4; ++i) {
        const double v = SolarTermDayOfYear(year, std::int16_t(numbers[i]), 1);
        const std::int32_t md = DayOfYearToDate(year, yidate::floorToInt32(v));
        c[i] = {numbers[i], v, md / 100, md % 100};
    }
    Candidate p = c[1], q = c[2];
    if (c[0].month == m) {
        q = p;
        p = c[0];
    }
    if (c[3].month == m) {
        p = q;
        q = c[3];
    }
    const std::int32_t tp = termNumber(p.n);
    if (q.day > length) q.day -= length;

    const bool pIsFirst = tp % 2 == 1;
    const Candidate& chosen = first == pIsFirst ? p : q;
    const double f = toDouble(Ext(chosen.v) - yidate::floorExt(Ext(chosen.v)));
    const std::int32_t hour = yidate::truncToInt32(Ext(f) * sgl(24));
    const std::int32_t minute = yidate::truncToInt32((Ext(f) * sgl(24) - hour) * sgl(60));

    term->Year = year;
    term->Month = month;
    term->Day = std::int16_t(chosen.day);
    term->Hour = std::int16_t(hour);
    term->Minute = std::int16_t(minute);
}
