// Date-time values as the window keeps them: days since 1899-12-30 as a
// double, the time of day as the fraction.
#pragma once

namespace ui {

struct DateTimeValue {
    // The value of a date and time; throws std::invalid_argument for a date
    // or time that does not exist, as a date library rejects it.
    static double encode(int year, int month, int day, int hour = 0, int minute = 0);

    static int dayOfMonth(double value);
    static int hour(double value);
    static int minute(double value);

    // 1 = Sunday … 7 = Saturday.
    static int dayOfWeek(int year, int month, int day);

    // Whole days between two values: the truncated absolute difference.
    static int daysBetween(double a, double b);
};

}  // namespace ui
