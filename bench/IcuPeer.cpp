#include "IcuPeer.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <stdexcept>

namespace bench {


struct IcuChinese::Impl {
    std::unique_ptr<icu::Calendar> chinese;
    std::unique_ptr<icu::GregorianCalendar> gregorian;
};

IcuChinese::IcuChinese() : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString zone("GMT+08:00");
    impl_->chinese.reset(icu::Calendar::createInstance(icu::TimeZone::createTimeZone(zone),
                                                       icu::Locale("zh_CN@calendar=chinese"), status));
    impl_->gregorian = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createTimeZone(zone), status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU calendars unavailable");
}

IcuChinese::~IcuChinese() = default;

double IcuChinese::instantOf(const DateRec& d) const {
    UErrorCode status = U_ZERO_ERROR;
    auto& g = *impl_->gregorian;
    g.clear();
    // Astronomical years: year 0 is 1 BC, so −y is y + 1 BC.
    if (d.Year > 0) {
        g.set(UCAL_ERA, icu::GregorianCalendar::AD);
        g.set(UCAL_YEAR, d.Year);
    } else {
        g.set(UCAL_ERA, icu::GregorianCalendar::BC);
        g.set(UCAL_YEAR, 1 - d.Year);
    }
    g.set(UCAL_MONTH, d.Month - 1);
    g.set(UCAL_DATE, d.Day);
    g.set(UCAL_HOUR_OF_DAY, 12);
    const double t = g.getTime(status);
    if (U_FAILURE(status)) throw std::runtime_error("bad date for ICU");
    return t;
}

long IcuChinese::convert(double instant) const {
    UErrorCode status = U_ZERO_ERROR;
    auto& c = *impl_->chinese;
    c.setTime(instant, status);
    const long year = c.get(UCAL_EXTENDED_YEAR, status);
    const long month = c.get(UCAL_MONTH, status);
    const long day = c.get(UCAL_DATE, status);
    const long leap = c.get(UCAL_IS_LEAP_MONTH, status);
    return ((year * 16 + month) * 32 + day) * 2 + leap;
}

IcuChinese::Fields IcuChinese::fieldsOf(double instant) const {
    UErrorCode status = U_ZERO_ERROR;
    auto& c = *impl_->chinese;
    c.setTime(instant, status);
    Fields f{c.get(UCAL_EXTENDED_YEAR, status), c.get(UCAL_MONTH, status), c.get(UCAL_IS_LEAP_MONTH, status),
             c.get(UCAL_DATE, status)};
    if (U_FAILURE(status)) throw std::runtime_error("ICU could not read the fields");
    return f;
}

double IcuChinese::instantOfFields(const Fields& f) const {
    UErrorCode status = U_ZERO_ERROR;
    auto& c = *impl_->chinese;
    c.clear();
    c.set(UCAL_EXTENDED_YEAR, f.extendedYear);
    c.set(UCAL_MONTH, f.month);
    c.set(UCAL_IS_LEAP_MONTH, f.leap);
    c.set(UCAL_DATE, f.day);
    return c.getTime(status);
}

}  // namespace bench
