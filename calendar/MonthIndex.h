// Every lunar month that the tables hold whole (lunar years 1900–2199), for
// the reverse conversion. Built once, on first use, from the forward map.
#pragma once

#include <cstdint>

namespace tavrel::detail {

struct MonthStart {
    std::int32_t firstDay;  // day count
    std::int16_t year;
    std::int8_t month;  // [1:12]
    bool leap;
};

class MonthIndex {
public:
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2199;

    static const MonthIndex& get();

    // Index of the first month of a lunar year of kFirstYear…kLastYear.
    int yearStart(int year) const { return yearStart_[year - kFirstYear]; }
    // The leap month of such a year, or 0.
    int leapMonth(int year) const { return leapMonth_[year - kFirstYear]; }
    const MonthStart& month(int i) const { return months_[i]; }
    // Days in month i; every indexed month of those years has a successor.
    int length(int i) const { return months_[i + 1].firstDay - months_[i].firstDay; }

private:
    MonthIndex();
    static constexpr int kCapacity = 3800;  // 301 years of at most 12.37 months, with room
    MonthStart months_[kCapacity];
    int count_ = 0;
    std::int16_t yearStart_[kLastYear - kFirstYear + 1];
    std::int8_t leapMonth_[kLastYear - kFirstYear + 1];
};

}  // namespace tavrel::detail
