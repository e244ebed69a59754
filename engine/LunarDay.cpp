// The lunar day of a date from the new-moon series of its year.
#include <cmath>

#include "NewMoonSeries.h"
#include "Precision.h"
#include "Yidate.h"

namespace {
// The scan covers new moons k − 1 … k + 13 of the year's series.
constexpr std::int32_t kFirstScanned = -1;
constexpr std::int32_t kLastScanned = 13;
}  // namespace

double CYiDate::CalcLunarDay(std::int16_t year, std::int16_t month, std::int16_t day) const {
    // The day counts from the latest scanned new moon whose day (UTC+8) is 0
    // to 29 days before the date, that day being day 1. New-moon days rise
    // strictly with t, so that is the largest t whose day is not after the
    // date, if it lies within 29 days. Only a t whose mean moment is less
    // than a day after the date can be it (the periodic terms stay within
    // 0.77 days), so the search starts there and walks down: one or two
    // moments instead of fifteen.
    const yidate::NewMoonSeries series(year);
    const std::int32_t date = DayNumber(year, month, day);
    const double lastPossible = std::floor((date + 2.0 - series.meanMoment(0)) / 29.53058868);
    std::int32_t t = lastPossible >= kLastScanned ? kLastScanned : yidate::floorToInt32(lastPossible);
    for (; t >= kFirstScanned; --t) {
        const std::int32_t d = date - yidate::floorToInt32(series.moment(t));
        if (d >= 0) return d <= 29 ? d + 1 : -1;
    }
    return -1;
}
