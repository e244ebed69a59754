// The announced arrangements as the generator took them from three
// datasets (where one differs, the two that agree, which the State Council's
// notices bear out) and from the notices kept in the tree.
#include <gtest/gtest.h>

#include <chrono>

#include "tables/HolidayTable.h"

namespace {

using namespace std::chrono;
namespace h = tavrel::detail::holidays;

// Off or worked, as the table and the week have it.
bool worked(year_month_day date) {
    const std::int32_t n = std::int32_t(sys_days(date).time_since_epoch().count());
    for (const h::ArrangedDay& a : h::kArranged)
        if (a.day == n) return a.work;
    const unsigned wd = weekday(sys_days(date)).c_encoding();
    return wd != 0 && wd != 6;
}

TEST(HolidayTable, TheMajorityOfTheThreeDatasets) {
    const struct {
        year_month_day date;
        bool worked;
    } cases[] = {
        // Where one dataset differs.
        {2004y / 5 / 9, true},    {2004y / 10 / 10, true},  {2005y / 12 / 31, true},  {2007y / 12 / 29, true},
        {2007y / 12 / 31, false}, {2008y / 5 / 4, true},    {2013y / 4 / 7, true},    {2013y / 10 / 12, true},
        {2016y / 4 / 2, false},   {2018y / 6 / 16, false},  {2018y / 9 / 22, false},
        // The 2015 commemoration, and 春节 2020 drawn out to 2 February,
        // which took back the make-up Saturday of 1 February.
        {2015y / 9 / 3, false},   {2015y / 9 / 4, false},   {2015y / 9 / 6, true},    {2020y / 2 / 1, false},
        {2020y / 2 / 2, false},   {2020y / 2 / 3, true},
        // And days everyone agrees on (除夕 2024 was worked).
        {2026y / 2 / 14, true},   {2026y / 2 / 16, false},  {2025y / 1 / 28, false},  {2024y / 2 / 9, true},
    };
    for (const auto& c : cases) EXPECT_EQ(worked(c.date), c.worked) << int(c.date.year()) << "-" << unsigned(c.date.month()) << "-" << unsigned(c.date.day());
    EXPECT_EQ(h::kAnnouncedFirstYear, 2004);
    EXPECT_EQ(h::kAnnouncedLastYear, 2027);
    // Sorted, one entry a day, every day within the announced years.
    for (size_t i = 1; i < std::size(h::kArranged); ++i) EXPECT_LT(h::kArranged[i - 1].day, h::kArranged[i].day);
    EXPECT_GE(h::kArranged[0].day, sys_days(2004y / 1 / 1).time_since_epoch().count());
    EXPECT_LE(h::kArranged[std::size(h::kArranged) - 1].day, sys_days(2027y / 12 / 31).time_since_epoch().count());
}

}  // namespace
