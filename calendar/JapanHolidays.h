// Japan's days off under the Act on National Holidays (国民の祝日に関する法律,
// in force from 1948-07-20) in each of its versions. Internal to the library.
//
// The holidays (国民の祝日), each from the day its version took force:
//   元日 1/1; 成人の日 1/15, the second Monday of January from 2000;
//   建国記念の日 2/11 from 1967; 春分の日 and 秋分の日, the days of the
//   equinoxes; 4/29 天皇誕生日 until 1988, みどりの日 1989–2006, 昭和の日 from
//   2007; 憲法記念日 5/3; みどりの日 5/4 from 2007; こどもの日 5/5; 海の日 7/20
//   1996–2002, the third Monday of July from 2003; 山の日 8/11 from 2016;
//   敬老の日 9/15 1966–2002, the third Monday of September from 2003;
//   体育の日 10/10 1966–1999, the second Monday of October 2000–2019, named
//   スポーツの日 from 2020; 文化の日 11/3; 勤労感謝の日 11/23; 天皇誕生日 12/23
//   1989–2018 and 2/23 from 2020 (none in 2019).
// The equinox days are those of the Sun at 0° and 180° at Japan's time
// (UTC+9), from the library's terms; the National Astronomical Observatory
// announces them each February for the year after, and a year after the last
// announced (2027) is provisional.
// Days fixed by their own laws, counted as holidays: 1959-04-10 (the Crown
// Prince's wedding), 1989-02-24 (the Shōwa Emperor's funeral), 1990-11-12
// (the enthronement ceremony), 1993-06-09 (the Crown Prince's wedding),
// 2019-05-01 (the accession) and 2019-10-22 (the enthronement ceremony); the
// Olympic moves of 海の日, スポーツの日 and 山の日 in 2020 (7/23, 7/24, 8/10)
// and 2021 (7/22, 7/23, 8/8).
// 振替休日: from 1973-04-12 a holiday on a Sunday gives the Monday off; from
// 2007 the first following day that is not a holiday.
// 国民の休日: from 1985-12-27 a day between two holidays is off, unless it is
// a Sunday or already a 振替休日 (so 2019-04-30 and 05-02, 2009-09-22).
// The Cabinet Office's list calls 振替休日 and 国民の休日 both 休日; here each
// has its own name, as calendars print them.
#pragma once

#include "LawDays.h"

namespace tavrel::detail {

constexpr int kJapanFirstYear = 1948;
constexpr std::int32_t kJapanLawDay = -7835;  // 1948-07-20
constexpr int kJapanEquinoxesAnnouncedThrough = 2027;

// The days off by law of a civil year, 1948–2200, by date.
LawDays japanDaysOff(int year);

}  // namespace tavrel::detail
