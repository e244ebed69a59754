// ICU's Chinese calendar as the peer the engine is measured against.
#pragma once

#include <memory>
#include <vector>

#include "Yidate.h"

namespace bench {

class IcuChinese {
public:
    IcuChinese();
    ~IcuChinese();
    // The date as milliseconds at noon UTC+8, ready for setTime.
    double instantOf(const DateRec& d) const;
    // Sets the moment and reads extended year, month, day and leap flag;
    // returns them folded into one number so nothing is optimised away.
    long convert(double instant) const;

    // The Chinese calendar fields of an instant, and back: clears the
    // calendar, sets extended year, month, leap flag and day, and reads the
    // time (the reverse conversion).
    struct Fields {
        int extendedYear, month, leap, day;
    };
    Fields fieldsOf(double instant) const;
    double instantOfFields(const Fields& f) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
