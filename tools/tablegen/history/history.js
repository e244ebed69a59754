// Writes calendar/tables/ChineseHistoryTable.{h,cpp}: the months of the
// Chinese calendar as it was issued, lunar years −721 (鲁隐公元年) to 1899,
// read day by day from the pinned lunar-javascript 1.7.7 (its Solar→Lunar
// conversion, which carries 寿星万年历's data fitted to the calendars
// actually issued), with the corrections in corrections.txt.
//
//   node history.js OUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { Solar } = require('lunar-javascript');
const corrections = require('./corrections');

const out = process.argv[2];
if (!out) {
  console.error('usage: node history.js OUT_DIR');
  process.exit(2);
}

const kFirstYear = -721;
const kLastYear = 1899;
const kUnixJd = 2440588;  // the Julian day number of 1970-01-01
const jdOf = (ymd) => corrections.jdOf(ymd);

// The package's months from 正月 of −721 to the last month of 1899, each
// with the name its first day bears and, where the name changes inside the
// month, the name of its last day.
function packageMonths() {
  const first = jdOf('-0721-02-14');
  const end = jdOf('1900-01-31');  // lunar 1900 begins
  const months = [];
  for (let jd = first; jd < end; ++jd) {
    const l = Solar.fromJulianDay(jd).getLunar();
    const year = l.getYear(), month = l.getMonth();
    if (l.getDay() === 1) {
      months.push({ start: jd, year, month: Math.abs(month), leap: month < 0, last: null });
    } else {
      const m = months[months.length - 1];
      if (m.year !== year || (m.month !== Math.abs(month)) || m.leap !== month < 0)
        m.last = { year, month: Math.abs(month), leap: month < 0 };
    }
  }
  for (let i = 0; i < months.length; ++i) months[i].length = (i + 1 < months.length ? months[i + 1].start : end) - months[i].start;
  return months;
}

const months = packageMonths();
const at = (jd) => {
  const i = months.findIndex((m) => m.start === jd);
  if (i < 0) throw new Error(`no month of the package begins on ${Solar.fromJulianDay(jd).toYmd()}`);
  return i;
};

// A month named one way before 1 January and another after keeps the name
// that its place between 十一月 and 十二月 gives it.
for (const c of corrections.entries.filter((e) => e.kind === 'one-name')) {
  const i = at(c.from);
  const m = months[i];
  if (!m.last || m.start + m.length - 1 !== c.to) throw new Error(`one-name ${c.fromText}: not a month named two ways`);
  if (!(months[i - 1].month === 11 && months[i + 1].month === 12 && m.last.month === 11 && m.last.leap))
    throw new Error(`one-name ${c.fromText}: not between 十一月 and 十二月`);
  Object.assign(m, m.last);
  m.last = null;
}
for (const m of months)
  if (m.last) throw new Error(`the month from ${Solar.fromJulianDay(m.start).toYmd()} is named two ways`);

// A month begun a day later: the month before grows by a day.
for (const c of corrections.entries.filter((e) => e.kind === 'start')) {
  const i = at(c.from);
  const shift = c.to - c.from;
  months[i].start += shift;
  months[i].length -= shift;
  months[i - 1].length += shift;
}
for (const m of months)
  if (m.length !== 29 && m.length !== 30) throw new Error(`the month from ${Solar.fromJulianDay(m.start).toYmd()} has ${m.length} days`);

// Months renamed: consecutive months from the one beginning on FROM to the
// one ending on TO, one YEAR MONTH[+] for each.
for (const c of corrections.entries.filter((e) => e.kind === 'name')) {
  const names = c.rest.trim().split(/\s+/);
  const first = at(c.from);
  const count = names.length / 2;
  const last = months[first + count - 1];
  if (!Number.isInteger(count) || last.start + last.length - 1 !== c.to) throw new Error(`name ${c.fromText}: the names do not fill ${c.fromText}…${c.toText}`);
  for (let k = 0; k < count; ++k) {
    const num = names[2 * k + 1];
    Object.assign(months[first + k], { year: Number(names[2 * k]), month: parseInt(num, 10), leap: num.endsWith('+') });
  }
}

// Before 太初: the extra month of a long year at the year's end.
const rule = corrections.entries.find((e) => e.kind === 'rule' && e.rest.trim() === 'pre-taichu');
if (!rule) throw new Error('corrections.txt has no pre-taichu rule');
{
  const reform = at(rule.to + 1);  // 正月 of −103
  if (months[reform].year !== -103 || months[reform].month !== 1 || months[reform].leap) throw new Error('the reform is not 正月 of −103');
  const isFirst = (m, num, lo, hi) => m.month === num && !m.leap && m.year >= lo && m.year <= hi;
  // 春秋 and 战国: years from 正月 to 正月, through −222.
  const spring = [];
  months.forEach((m, i) => { if (i >= at(rule.from) && isFirst(m, 1, -721, -221)) spring.push(i); });
  // 秦 (from 秦始皇二十六年, whose 十月 began in −222) and 汉: years from
  // 十月 to 十月; the last before the reform ends three months before 正月
  // of −103, where 太初元年's 十月 begins.
  const han = [];
  months.forEach((m, i) => { if (isFirst(m, 10, -221, -105)) han.push(i); });
  han.push(reform - 3);
  for (let i = spring[spring.length - 1]; i < han[0]; ++i)
    if (months[i].leap) throw new Error('a leap month between 战国 and 秦');
  const rename = (starts, firstMonth) => {
    for (let k = 0; k + 1 < starts.length; ++k) {
      const from = starts[k], count = starts[k + 1] - from;
      if (count !== 12 && count !== 13) throw new Error(`a year of ${count} months from ${Solar.fromJulianDay(months[from].start).toYmd()}`);
      const y = months[from].year;
      for (let j = 0; j < count; ++j) {
        const m = months[from + j];
        const num = j === 12 ? (firstMonth === 1 ? 12 : 9) : ((firstMonth - 1 + j) % 12) + 1;
        // The lunar year turns at 正月, the tenth month of a year begun with 十月.
        const year = firstMonth === 1 || j < 3 ? y : y + 1;
        Object.assign(m, { year, month: num, leap: j === 12 });
      }
    }
  };
  rename(spring, 1);
  rename(han, 10);
  // 太初元年's 十月 … 十二月, before 正月 of −103.
  for (let j = 0; j < 3; ++j) Object.assign(months[reform - 3 + j], { year: -104, month: 10 + j, leap: false });
}

// The years: each begins with its first month, 正月; a leap month follows
// the month of its number; a year may lack a month (十二月 of 8, when 王莽's
// count made the 丑 month 正月; 三月 of 237, when 景初 did).
const rows = [];
for (let i = 0; i < months.length;) {
  const year = months[i].year;
  if (months[i].month !== 1 || months[i].leap) throw new Error(`lunar year ${year} begins with month ${months[i].month}`);
  if (rows.length && year !== rows[rows.length - 1].year + 1) throw new Error(`lunar year ${year} follows ${rows[rows.length - 1].year}`);
  const own = [];
  for (; i < months.length && months[i].year === year; ++i) own.push(months[i]);
  let leapMonth = 0, mask = 0;
  const numbers = [];
  own.forEach((m, k) => {
    if (m.length === 30) mask |= 1 << k;
    if (m.leap) {
      if (leapMonth || k === 0 || own[k - 1].month !== m.month || own[k - 1].leap) throw new Error(`lunar year ${year}: a leap month out of place`);
      leapMonth = m.month;
    } else numbers.push(m.month);
  });
  const missing = [];
  for (let n = 1, k = 0; n <= 12; ++n) {
    if (numbers[k] === n) ++k;
    else missing.push(n);
  }
  if (numbers.some((n, k) => k > 0 && n <= numbers[k - 1]) || missing.length > 1 || numbers.length + missing.length !== 12)
    throw new Error(`lunar year ${year}: months ${own.map((m) => (m.leap ? '+' : '') + m.month)}`);
  rows.push({ year, first: own[0].start - kUnixJd, mask, leapMonth, missing: missing[0] || 0 });
}
if (rows[0].year !== kFirstYear || rows[rows.length - 1].year !== kLastYear) throw new Error('the years do not run from −721 to 1899');

const endDay = jdOf('1900-01-31') - kUnixJd;
const header = `// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen
// The months of the Chinese calendar as issued, lunar years ${kFirstYear} to ${kLastYear}: the
// months of the npm package lunar-javascript 1.7.7 with the corrections in
// tools/tablegen/history/corrections.txt.
#pragma once

#include <cstdint>

namespace tavrel::detail {

struct HistoryYear {
    std::int32_t firstDay;     // day count from 1970-01-01 of 正月初一
    std::uint16_t longMonths;  // bit i: the year's month i (in order) has 30 days
    std::uint8_t leapMonth;    // the month a second month of the same number follows, or 0
    std::uint8_t missingMonth; // the one month number the year lacks, or 0
};

constexpr int kHistoryFirstYear = ${kFirstYear};
constexpr int kHistoryLastYear = ${kLastYear};
// The days lunar ${kFirstYear} begins (the Julian 14 February −721) and lunar
// ${kLastYear + 1} begins, where the history ends.
constexpr std::int32_t kHistoryFirstDay = ${rows[0].first};
constexpr std::int32_t kHistoryEndDay = ${endDay};
extern const HistoryYear kHistory[${rows.length}];

}  // namespace tavrel::detail
`;
const hex = (v) => '0x' + v.toString(16).toUpperCase().padStart(4, '0');
const lines = rows.map((r) => `    {${r.first}, ${hex(r.mask)}, ${r.leapMonth}, ${r.missing}},  // ${r.year}`);
const source = `// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen
#include "ChineseHistoryTable.h"

namespace tavrel::detail {

// clang-format off
const HistoryYear kHistory[${rows.length}] = {
${lines.join('\n')}
};
// clang-format on

}  // namespace tavrel::detail
`;
fs.writeFileSync(path.join(out, 'ChineseHistoryTable.h'), header);
// The months for the era generator, which runs next: first day (from
// 1970-01-01), days, lunar year, number, second of its number.
fs.writeFileSync(
  path.join(out, 'issued-months.json'),
  JSON.stringify(months.map((m) => [m.start - kUnixJd, m.length, m.year, m.month, m.leap ? 1 : 0])),
);
fs.writeFileSync(path.join(out, 'ChineseHistoryTable.cpp'), source);
