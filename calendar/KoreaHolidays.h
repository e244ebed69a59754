// South Korea's days off under the regulation on public offices' holidays
// (관공서의 공휴일에 관한 규정, and the decree of 1949-06-04 before it), in each
// version from the day it took force. Internal to the library.
//
// Sundays, and:
//   신정 1/1, with 1/2 until 1998 and 1/3 until 1989;
//   설날, the day before, the day and the day after lunar 1/1 of the Korean
//   calendar from 1989; the day alone as 민속의 날 in 1985–1988;
//   삼일절 3/1; 식목일 4/5 until 2005 (사방의 날 3/15 in its place in 1960);
//   노동절 5/1 from 2026; 어린이날 5/5 from
//   1975; 부처님오신날 (석가탄신일 until 2017-10-17), lunar 4/8, from 1975;
//   현충일 6/6 from 1956; 제헌절 7/17 until 2007 and again from 2026; 광복절
//   8/15; 추석, lunar 8/15 alone until 1985, with the day after in 1986–1988,
//   and the day before, the day and the day after from 1989; 국군의 날 10/1
//   1976–1990; 개천절 10/3; 한글날 10/9 until 1990 and again from 2013;
//   국제연합일 10/24 1950–1975; 성탄절 12/25.
// 대체공휴일: a day off on the first following day that is neither a
// Saturday, a Sunday nor a day off, for
//   - a holiday of one day on a Sunday, from 1989-02-01 to 1990-11-05
//     (1989-10-02 for 국군의 날);
//   - a day of 설날 or 추석 on a Sunday or on another holiday, from 2014;
//   - 어린이날 on a Saturday, a Sunday or another holiday, from 2014;
//   - 삼일절, 광복절, 개천절 and 한글날 likewise, from 2021-08-15 (the
//     amendment of 2021-07-07);
//   - 부처님오신날 and 성탄절 likewise, from 2023-05-04;
//   - 노동절 and 제헌절 likewise, from 2026.
// A day two holidays share gives one day (2025-05-05, 어린이날 and
// 부처님오신날: 5/6).
// Election days and temporary holidays (임시공휴일) are declared one by one:
// they are data, known for 2018–2027 (KoreaDeclaredDays.h); other years say
// that theirs are not known. For 2006–2017 and after the data the elections
// that end a term are reckoned by the election law (kTerms in
// KoreaHolidays.cpp), such a year still not announced.
#pragma once

#include "LawDays.h"

namespace tavrel::detail {

constexpr int kKoreaFirstYear = 1949;
constexpr std::int32_t kKoreaLawDay = -7516;  // 1949-06-04

// The days off by rule and declaration of a civil year, 1949–2200, by date.
LawDays koreaDaysOff(int year);

// The day of an election that ends a term on `termEnds`, by the election
// law: the first Wednesday from `daysBefore` days before it (70 for the
// President, 50 for the National Assembly, 30 for local councils), a week
// later while that day or one beside it is among `off`.
std::int32_t electionDay(const LawDays& off, std::int32_t termEnds, int daysBefore);

}  // namespace tavrel::detail
