// The four pillars of the selected moment, with pillar years and months
// turning at the solar terms or at the lunar months.
#include "WindowFixture.h"

namespace {

// With the last sign at index 0, a number in the cycle of sixty gives its signs by plain
// remainders: 1 is 甲子, 11 is 甲戌, and 60, or 0, is 癸亥. The index sums below rely on this order in
// both strings.
const QString kStems = QStringLiteral("癸甲乙丙丁戊己庚辛壬");     // index 0 = 癸, as the cycle counts
const QString kBranches = QStringLiteral("亥子丑寅卯辰巳午未申酉戌");  // index 0 = 亥

struct Pillars {
    QString year, month, day, hour;
};

// Splits the panel's text into its four lines, in the order year, month, day, hour. ASSERT cannot
// be used in a function that returns a value, so a wrong count is recorded as a failure and empty
// pillars are returned.
Pillars pillarsOf(TFrmWnl& w) {
    const QStringList lines = w.memgz->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 4);
    if (lines.size() != 4) return {};
    return {lines[0], lines[1], lines[2], lines[3]};
}

TEST_F(WindowTest, PillarsOfTellingMoments) {
    // Rows come in pairs around a turning point: a minute before and on a solar term, or the same
    // minute with the box ticked and unticked. A null day or hour means that the row makes no
    // claim about it.
    const struct {
        int y, m, d, h, min;
        bool atTerms;
        const char* year;
        const char* month;
        const char* day;
        const char* hour;
        const char* animal;
    } cases[] = {
        {2008, 2, 4, 19, 0, true, "丁亥年", "癸丑月", "甲戌日", "甲戌时", "猪年"},
        {2008, 2, 4, 19, 1, true, "戊子年", "甲寅月", "甲戌日", "甲戌时", "鼠年"},  // on the minute of 立春
        {2008, 2, 4, 19, 1, false, "丁亥年", "癸丑月", "甲戌日", "甲戌时", "猪年"},
        {2008, 1, 6, 7, 24, true, "丁亥年", "壬子月", nullptr, nullptr, "猪年"},
        {2008, 1, 6, 7, 25, true, "丁亥年", "癸丑月", nullptr, nullptr, "猪年"},
        {2008, 1, 6, 7, 24, false, "丁亥年", "壬子月", nullptr, nullptr, "猪年"},
        {2008, 1, 6, 7, 25, false, "丁亥年", "壬子月", nullptr, nullptr, "猪年"},
        {2000, 1, 1, 0, 0, true, "己卯年", "丙子月", "戊午日", "壬子时", "兔年"},
        {2000, 1, 1, 23, 30, true, "己卯年", "丙子月", "己未日", "甲子时", "兔年"},  // 23 h: the next day's 子
        {1900, 1, 1, 0, 0, true, "己亥年", "丙子月", "甲戌日", nullptr, "猪年"},
        {1900, 1, 1, 0, 0, false, "己亥年", "丁丑月", "甲戌日", nullptr, "猪年"},
        {2050, 12, 31, 23, 59, true, "庚午年", "戊子月", "丙戌日", "戊子时", "马年"},
    };
    for (const auto& c : cases) {
        start(c.y, c.m, c.d, c.h, c.min);
        // Each start() builds a new window, whose box is ticked, so one click always means lunar
        // months and nothing carries over from the row before.
        if (!c.atTerms) QTest::mouseClick(w().chkjq, Qt::LeftButton);
        const auto where = ::testing::Message() << c.y << "-" << c.m << "-" << c.d << " " << c.h << ":" << c.min
                                                << (c.atTerms ? " at terms" : " at lunar months");
        const Pillars p = pillarsOf(w());
        EXPECT_EQ(p.year, QString::fromUtf8(c.year)) << where;
        EXPECT_EQ(p.month, QString::fromUtf8(c.month)) << where;
        if (c.day) {
            EXPECT_EQ(p.day, QString::fromUtf8(c.day)) << where;
        }
        if (c.hour) {
            EXPECT_EQ(p.hour, QString::fromUtf8(c.hour)) << where;
        }
        EXPECT_EQ(w().labxiao->text(), QString::fromUtf8(c.animal)) << where;
        // A carriage return would cling to the end of a line after the split, and a closing line
        // feed would make a fifth, empty line.
        EXPECT_FALSE(w().memgz->toPlainText().contains(QLatin1Char('\r')));
        EXPECT_FALSE(w().memgz->toPlainText().endsWith(QLatin1Char('\n')));
    }
}

TEST_F(WindowTest, LeapMonthTakesThePillarOfTheMonthItRepeats) {
    start(2006, 8, 24);  // 闰七月初一
    // By the solar terms both days lie between 立秋 and 白露 and would share a pillar anyway. Only
    // with the box unticked does the leap month come into play.
    QTest::mouseClick(w().chkjq, Qt::LeftButton);
    const QString leap = pillarsOf(w()).month;
    clickGrid(cellOf(10).x(), cellOf(10).y());  // 七月十七
    EXPECT_EQ(pillarsOf(w()).month, leap);
    EXPECT_EQ(leap, QStringLiteral("丙申月"));
}

// Every month of 1900–2050: the month's stem follows the year's stem and the
// hour's follows the day's, and from one 1st to the next the day pillar
// moves on by the days of the month between.
TEST_F(WindowTest, FixedRelationsHoldInEveryMonth) {
    start(1900, 1, 1, 13, 0);
    // A previousDay of -1 means that there is no earlier month to compare with yet.
    int previousDay = -1, previousLength = 0, months = 0;
    for (;;) {
        const Pillars p = pillarsOf(w());
        const int yearStem = kStems.indexOf(p.year[0]), monthStem = kStems.indexOf(p.month[0]);
        const int monthBranch = kBranches.indexOf(p.month[1]);
        // 寅 has index 3, so it gives 0 and 丑, at index 2, gives 11; the added 12 keeps the
        // remainder from going negative.
        const int e = (monthBranch + 12 - 3) % 12;  // months since the 寅 month
        // 甲/己 years begin with 丙寅, 乙/庚 with 戊寅, … (stems count 甲 = 1).
        const int yinStem = (2 * (yearStem % 5) + 1) % 10;
        // In a 丁 year the stem is 4, so 寅 takes stem 9, 壬. The 子 month is 10 further on, and (9 +
        // 10) % 10 is 9 again: 壬子, as in January 2008 before the term.
        EXPECT_EQ(monthStem, (yinStem + e) % 10) << selected().toStdString();

        const int dayStem = kStems.indexOf(p.day[0]);
        const int hourStem = kStems.indexOf(p.hour[0]), hourBranch = kBranches.indexOf(p.hour[1]);
        const int sinceZi = (hourBranch + 12 - 1) % 12;
        // On a 戊 day the stem is 5, which gives 9, so the day begins with 壬子.
        const int ziStem = (2 * (dayStem % 5) + 9) % 10;  // 甲/己 days begin with 甲子
        EXPECT_EQ(hourStem, (ziStem + sinceZi) % 10) << selected().toStdString();

        // Stems repeat every 10 and branches every 12, so a valid pair occurs just once in sixty.
        // A pair that is not in the cycle gives -1.
        const int dayIndex = [&] {
            for (int i = 0; i < 60; ++i)
                if (kStems[i % 10] == p.day[0] && kBranches[i % 12] == p.day[1]) return i;
            return -1;
        }();
        if (previousDay >= 0) {
            // 1 January 1900 is 甲戌, number 11; 31 days later 1 February is number 42, 乙巳.
            EXPECT_EQ(dayIndex, (previousDay + previousLength) % 60) << selected().toStdString();
        }
        previousDay = dayIndex;
        // Read before the click below, while the month just checked is still shown.
        previousLength = w().MonthDays;
        ++months;
        // Must come before the click: the button does nothing in December 2050, so the loop would
        // otherwise never end.
        if (w().SelDate.Year == 2050 && w().SelDate.Month == 12) break;
        QTest::mouseClick(w().BitBtn1, Qt::LeftButton);
    }
    EXPECT_EQ(months, 151 * 12);
}

TEST_F(WindowTest, DayPillarAdvancesEveryDay) {
    start(1999, 12, 1, 12, 0);
    // Declared outside both loops, so the step from a month's last day to the next 1st is checked
    // as well, including those into 2000 and past 31 January.
    int previous = -1;
    for (int month = 0; month < 3; ++month) {
        for (int d = 1; d <= w().MonthDays; ++d) {
            clickGrid(cellOf(d).x(), cellOf(d).y());
            const QString day = pillarsOf(w()).day;
            int index = -1;
            for (int i = 0; i < 60; ++i)
                if (kStems[i % 10] == day[0] && kBranches[i % 12] == day[1]) index = i;
            if (previous >= 0) {
                EXPECT_EQ(index, (previous + 1) % 60) << selected().toStdString();
            }
            previous = index;
        }
        // Lands on the 1st and renews MonthDays and FirstCol, on which the next round's day count
        // and cells depend.
        QTest::mouseClick(w().BitBtn1, Qt::LeftButton);
    }
}

}  // namespace
