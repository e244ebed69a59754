// Writes calendar/tables/KoreanHistoryTable.{h,cpp}: the months of the
// Korean lunar years 1391-1899 as the Korea Astronomy and Space Science
// Institute publishes them, read from the pinned npm package
// korean-lunar-calendar.
//
// Only the months are taken (which is leap, which has 30 days); their days
// are counted back from lunar 1900-01-01, 31 January 1900. The package
// writes earlier days in the Gregorian calendar run backwards, which this
// calendar reads as Julian before 15 October 1582; counting days keeps the
// two apart. (Its lunar 1391-01-01 is its 1391-02-13, the Julian 1391-02-05.)
//
//   node korean.js OUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const KoreanLunarCalendar = require('korean-lunar-calendar');
const { yearRecordSources } = require('../year_records');

const out = process.argv[2];
if (!out) {
  console.error('usage: node korean.js OUT_DIR');
  process.exit(2);
}

const kFirstYear = 1391;  // the first year the Institute publishes
const kLastYear = 1899;   // the tables take over from lunar 1900
const cal = new KoreanLunarCalendar();

// Days from 1970-01-01 of a date in the proleptic Gregorian calendar.
const dayCount = (y, m, d) => {
  const t = new Date(0);
  t.setUTCFullYear(y, m - 1, d);
  return Math.round(t.getTime() / 86400000);
};

const monthsOf = (year) => {
  const months = [];
  for (let m = 1; m <= 12; ++m)
    for (const leap of [false, true]) {
      if (!cal.setLunarDate(year, m, 1, leap)) continue;
      if (leap && !cal.getLunarCalendar().intercalation) continue;
      months.push({ month: m, leap, long: cal.setLunarDate(year, m, 30, leap) });
    }
  return months;
};

// 31 January 1900, lunar 1900-01-01 here and in the package.
if (!cal.setLunarDate(1900, 1, 1, false)) throw new Error('no lunar 1900-01-01');
const anchor = cal.getSolarCalendar();
let next = dayCount(anchor.year, anchor.month, anchor.day);
if (next !== dayCount(1900, 1, 31)) throw new Error('lunar 1900 begins on another day');

const rows = [];
for (let year = kLastYear; year >= kFirstYear; --year) {
  const months = monthsOf(year);
  if (months.length < 12 || months.length > 13) throw new Error(`${year}: ${months.length} months`);
  const days = months.reduce((n, m) => n + (m.long ? 30 : 29), 0);
  const leap = months.findIndex((m) => m.leap);
  let mask = 0;
  months.forEach((m, i) => { if (m.long) mask |= 1 << i; });
  next -= days;
  // After the reform the package's own days must agree with the count.
  cal.setLunarDate(year, 1, 1, false);
  const s = cal.getSolarCalendar();
  if (year >= 1583 && dayCount(s.year, s.month, s.day) !== next) throw new Error(`${year}: days do not add up`);
  rows.unshift({ year, first: next, mask, leap: leap < 0 ? 0 : months[leap].month });
}
// The Julian 1391-02-05 (the proleptic Gregorian 1391-02-13).
if (rows[0].first !== -211432) throw new Error(`lunar 1391 begins on day ${rows[0].first}`);

const { header, source } = yearRecordSources({
  name: 'KoreanHistory',
  table: 'kKoreanHistory',
  about: `// The Korean lunar years ${kFirstYear}-${kLastYear}, as the Korea Astronomy and Space Science
// Institute publishes them (from the npm package korean-lunar-calendar).`,
  firstYear: kFirstYear,
  lastYear: kLastYear,
  firstDayNote: `the Julian 5 February ${kFirstYear}`,
  endDay: dayCount(1900, 1, 31),
  rows,
});
fs.writeFileSync(path.join(out, 'KoreanHistoryTable.h'), header);
fs.writeFileSync(path.join(out, 'KoreanHistoryTable.cpp'), source);
