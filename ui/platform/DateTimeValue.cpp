/*
 * Turns calendar dates into day counts with a fraction for the time, and back, by way of Qt's
 * Julian day numbers. encode refuses dates and times that do not exist; the day, hour and minute
 * readers all go through split, so that they round alike.
 */
#include "DateTimeValue.h"

#include <QDate>

#include <cmath>
#include <stdexcept>
#include <string>

namespace ui {

namespace {

const qint64 kEpochJulianDay = QDate(1899, 12, 30).toJulianDay();

QDate validDate(int year, int month, int day) {
    const QDate d(year, month, day);
    if (!d.isValid())
        throw std::invalid_argument(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                                    " is not a valid date");
    return d;
}

// Whole days and milliseconds of the day of a value; the fraction is
// rounded to the millisecond so that encoded minutes come back exactly.
struct Split {
    qint64 days;
    qint64 ms;
};
// floor keeps the time positive before the epoch too: -0.25 is day -1 at 18:00.
Split split(double value) {
    qint64 days = qint64(std::floor(value));
    qint64 ms = std::llround((value - double(days)) * 86400000.0);
    // Rounding can fill the day: a hair below 3.0 becomes day 2 with 86400000 ms, carried to day 3
    // at 0 ms.
    if (ms >= 86400000) {
        ++days;
        ms -= 86400000;
    }
    return {days, ms};
}

}  // namespace

double DateTimeValue::encode(int year, int month, int day, int hour, int minute) {
    const QDate d = validDate(year, month, day);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) throw std::invalid_argument("not a valid time");
    return double(d.toJulianDay() - kEpochJulianDay) + (hour * 60 + minute) / 1440.0;
}

int DateTimeValue::dayOfMonth(double value) { return QDate::fromJulianDay(split(value).days + kEpochJulianDay).day(); }

int DateTimeValue::hour(double value) { return int(split(value).ms / 3600000); }

int DateTimeValue::minute(double value) { return int(split(value).ms / 60000 % 60); }

int DateTimeValue::dayOfWeek(int year, int month, int day) {
    return validDate(year, month, day).dayOfWeek() % 7 + 1;  // Qt counts Monday 1 … Sunday 7
}

// The fractions count: 3.75 and 1.25 lie 2.5 apart, which gives 2.
int DateTimeValue::daysBetween(double a, double b) { return int(std::fabs(a - b)); }

}  // namespace ui
