// Writes calendar/tables/JapaneseHistoryTable.{h,cpp}: the months of Japan's
// old calendar (旧暦), lunar years 593-1899.
//
//  - 593-1872: the months of the calendars Japan issued, 元嘉暦 to 天保暦, from
//    the DDBC Time Authority Database's Japanese data (after Takashi SUGA's
//    tables; CC BY-SA 3.0), tools/tablegen/eras/ddbc. Its days are Julian
//    day numbers, so dates before 1582-10-15 are Julian without more ado.
//  - 1873-1899: the month rule at Tokyo's mean time and then Japan's
//    standard time, which tablegen-astro writes to OUT_DIR first
//    (japanese-rule-months.json). The old calendar ends on 明治5年12月2日,
//    1872-12-31; its 十二月 goes on by the rule, which begins it on the
//    same day, 1872-12-30.
//
//   node japanese.js OUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { tables, readFixes } = require('../eras/ddbc');
const { yearRecordSources } = require('../year_records');

const out = process.argv[2];
if (!out) {
  console.error('usage: node japanese.js OUT_DIR');
  process.exit(2);
}
const kUnixJd = 2440588;
const kFirstYear = 593, kLastYear = 1899;
const numerals = ['', '正', '二', '三', '四', '五', '六', '七', '八', '九', '十', '十一', '十二'];
const iso = (day) => new Date(day * 864e5).toISOString().slice(0, 10);

// ---- The months DDBC gives ---------------------------------------------------

// DDBC splits a month where an era began inside it; each part tells the day
// the month began by its start_from. One record a month, by its first day.
// Slips in the data are mended first (fixes.txt, each with its reason).
const fixes = readFixes(path.join(__dirname, 'fixes.txt'));
const problems = [];
const byStart = new Map();
for (const row of tables('authority_time_japanese.sql').t_month) {
  for (const fix of fixes.get(row[0]) || []) row[fix.field] = fix.value;
  fixes.delete(row[0]);
  const [id, , , name, , , first, last, , startFrom] = row;
  const start = first - kUnixJd - (startFrom - 1);
  const leap = name.startsWith('閏');
  const number = numerals.indexOf(leap ? name.slice(1) : name);
  if (number < 1) throw new Error(`t_month ${id}: a month named ${name}`);
  const seen = byStart.get(start);
  if (seen && (seen.number !== number || seen.leap !== leap)) problems.push(`t_month ${id}: two names for the month of ${iso(start)}`);
  byStart.set(start, { start, last: Math.max(last - kUnixJd, seen ? seen.last : -Infinity), number, leap });
}
for (const id of fixes.keys()) problems.push(`fixes.txt: no t_month ${id}`);
const issued = [...byStart.values()].sort((a, b) => a.start - b.start);
const kOldEnd = issued[issued.length - 1].last;  // 1872-12-31
if (iso(kOldEnd) !== '1872-12-31') throw new Error(`the old calendar ends on ${iso(kOldEnd)}`);

// ---- The months the rule gives from 1873 ------------------------------------

const rule = JSON.parse(fs.readFileSync(path.join(out, 'japanese-rule-months.json'), 'utf8'))
  .map(([start, year, number, leap]) => ({ start, year, number, leap: leap === 1 }));
// The rule's month that holds 1872-12-31 must be the issued one.
const seam = rule.find((m) => m.start <= kOldEnd && kOldEnd < m.start + 30 && rule.some((n) => n.start > kOldEnd && n.start === rule[rule.indexOf(m) + 1].start));
const lastIssued = issued[issued.length - 1];
if (!seam || seam.start !== lastIssued.start || seam.number !== lastIssued.number || seam.leap !== lastIssued.leap)
  throw new Error('the rule does not begin the last month of 1872 where the old calendar does');
const months = [...issued.slice(0, -1), ...rule.filter((m) => m.start >= lastIssued.start)];

// Each month runs to the next one's first day.
for (let i = 0; i + 1 < months.length; ++i) {
  const m = months[i], n = months[i + 1];
  m.length = n.start - m.start;
  if (m.length !== 29 && m.length !== 30) problems.push(`the month of ${iso(m.start)} has ${m.length} days`);
  if (i < issued.length - 1 && m.last !== n.start - 1) problems.push(`a gap after ${iso(m.last)}`);
  const follows = n.leap ? n.number === m.number && !m.leap : n.number === (m.number % 12) + 1;
  if (!follows) problems.push(`${numerals[n.number]}月 (${n.leap ? 'leap, ' : ''}${iso(n.start)}) after ${numerals[m.number]}月`);
}
if (problems.length) {
  console.error(problems.join('\n'));
  throw new Error(`${problems.length} problems in the Japanese months`);
}

// ---- Years ---------------------------------------------------------------------

// A lunar year is named by the Gregorian (before 1582, Julian) year in which
// its 正月 begins; for these years that is always the year of the day 15
// days after it.
const yearOfDay = (day) => {
  const jd = day + kUnixJd;
  if (jd >= 2299161) return new Date(day * 864e5).getUTCFullYear();
  // Julian calendar
  const c = jd + 32082, d = Math.floor((4 * c + 3) / 1461), e = c - Math.floor((1461 * d) / 4);
  const m = Math.floor((5 * e + 2) / 153);
  return d - 4800 + Math.floor((m + 2) / 12);
};
const rows = [];
for (let i = 0; i < months.length; ++i) {
  const m = months[i];
  if (m.number !== 1 || m.leap) continue;
  const year = yearOfDay(m.start + 15);
  if (year < kFirstYear || year > kLastYear) continue;
  if (rows.length && year !== rows[rows.length - 1].year + 1) throw new Error(`lunar year ${year} after ${rows[rows.length - 1].year}`);
  let mask = 0, leap = 0, k = 0;
  for (let j = i; k === 0 || !(months[j].number === 1 && !months[j].leap); ++j, ++k) {
    if (months[j].length === 30) mask |= 1 << k;
    if (months[j].leap) leap = months[j].number;
  }
  if (k !== 12 + (leap ? 1 : 0)) throw new Error(`lunar year ${year}: ${k} months`);
  rows.push({ year, first: m.start, mask, leap });
}
if (rows[0].year !== kFirstYear || rows[rows.length - 1].year !== kLastYear) throw new Error('the years do not span 593-1899');
const endDay = rows[rows.length - 1].first + [...Array(13).keys()].reduce((n, k) => n + (k < 12 + (rows[rows.length - 1].leap ? 1 : 0) ? (rows[rows.length - 1].mask >> k & 1 ? 30 : 29) : 0), 0);
if (endDay !== -25537) throw new Error(`lunar 1900 begins on ${iso(endDay)}, not 1900-01-31`);

const { header, source } = yearRecordSources({
  name: 'JapaneseHistory',
  table: 'kJapaneseHistory',
  about: `// Japan's old calendar (旧暦), lunar years ${kFirstYear}-${kLastYear}: through 1872 the months
// Japan issued, from the DDBC Time Authority Database (after Takashi SUGA's
// tables; CC BY-SA 3.0); from 1873 the month rule at Tokyo's time.`,
  firstYear: kFirstYear,
  lastYear: kLastYear,
  firstDayNote: `the Julian ${iso(rows[0].first)} (proleptic Gregorian)`,
  endDay,
  rows,
});
fs.writeFileSync(path.join(out, 'JapaneseHistoryTable.h'), header);
fs.writeFileSync(path.join(out, 'JapaneseHistoryTable.cpp'), source);
