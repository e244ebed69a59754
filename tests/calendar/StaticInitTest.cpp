// A program's own static objects may ask the calendar before main: the
// regulation and the names stand before any dynamic initialiser runs. This
// file is linked ahead of the library, so that its object is built first.
#include <gtest/gtest.h>

#include <string>

#include "tavrel/holidays.h"
#include "tavrel/names.h"
#include "tavrel/terms.h"

namespace {

using namespace std::chrono;

struct AskedEarly {
    bool answered = false;
    bool workday = true;
    std::string holidayName, pairName, termName;
    int workdays = 0;

    AskedEarly() {
        const auto s = tavrel::status_of(sys_days(2027y / 5 / 3));  // 补假 for 劳动节
        answered = s.has_value();
        if (answered) {
            workday = s->workday;
            holidayName = std::string(s->name);
        }
        workdays = tavrel::workdays_between(sys_days(2027y / 1 / 1), sys_days(2027y / 12 / 31)).value_or(0);
        pairName = std::string(tavrel::stem_branch(40).name());
        termName = std::string(tavrel::term_of(2024, 3)->name());
    }
};

const AskedEarly early;

TEST(StaticInitialisation, AnswersBeforeMain) {
    EXPECT_TRUE(early.answered);
    EXPECT_FALSE(early.workday);
    EXPECT_EQ(early.holidayName, "劳动节");
    EXPECT_EQ(early.workdays, 248);
    EXPECT_EQ(early.pairName, "甲辰");
    EXPECT_EQ(early.termName, "立春");
}

}  // namespace
