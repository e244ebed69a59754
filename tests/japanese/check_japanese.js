// Japan's old calendar and eras against DDBC: every day of every month
// Japan issued, 593-1872, through `tavrel --calendar japanese convert --era`:
// its lunar date, and among its era dates the one DDBC's record names, with
// the same month and day (and the same year where DDBC counts it from the
// era's first day; it counts again from 1 at a new emperor).
//   node check_japanese.js --days                    the days, one a line
//   tavrel --calendar japanese --lang zh-Hant convert --era --json < days | node check_japanese.js
// Exits 1 on any day whose lunar date differs from DDBC's, once the slips
// listed in tools/tablegen/japanese/fixes.txt are mended.
'use strict';
const path = require('path');
const readline = require('readline');
const { tables, readFixes } = require('../../tools/tablegen/eras/ddbc');

const kUnixJd = 2440588;
const numerals = ['', '正', '二', '三', '四', '五', '六', '七', '八', '九', '十', '十一', '十二'];

// A Julian day number as the command reads it: Julian before 1582-10-15.
function ymd(jd) {
  let y, m, d;
  if (jd >= 2299161) {
    const t = new Date((jd - kUnixJd) * 864e5);
    [y, m, d] = [t.getUTCFullYear(), t.getUTCMonth() + 1, t.getUTCDate()];
  } else {
    const c = jd + 32082, e = Math.floor((4 * c + 3) / 1461), f = c - Math.floor((1461 * e) / 4);
    const g = Math.floor((5 * f + 2) / 153);
    d = f - Math.floor((153 * g + 2) / 5) + 1;
    m = g + 3 - 12 * Math.floor(g / 10);
    y = e - 4800 + Math.floor(g / 10);
  }
  return `${String(y).padStart(4, '0')}-${String(m).padStart(2, '0')}-${String(d).padStart(2, '0')}`;
}

// Every day with its month: number, leap, and the day within the month
// counted from the month's first day (a record an era began inside tells
// that day by start_from), after the generator's mended slips.
const fixes = readFixes(path.join(__dirname, '../../tools/tablegen/japanese/fixes.txt'));
const t = tables('authority_time_japanese.sql');
for (const row of t.t_month) for (const f of fixes.get(row[0]) || []) row[f.field] = f.value;
const eraName = new Map(t.t_era_names.filter((r) => r[2] === 0).map((r) => [r[0], r[1]]));
const emperorName = new Map(t.t_emperor_names.filter((r) => r[2] === 0).map((r) => [r[0], r[1]]));
const eraEmperor = new Map(t.t_era);
// An era's first record, whose years DDBC counts from the era's first.
const firstRecord = new Map();
for (const [, , , , , era, first] of t.t_month) {
  const name = eraName.get(era);
  const seen = firstRecord.get(name);
  if (!seen || first < seen.first) firstRecord.set(name, { era, first });
}
const expected = [];
let mended = 0;
for (const row of t.t_month) {
  if (fixes.has(row[0])) mended += row[7] - row[6] + 1;
  const [, year, , name, , era, first, last, , startFrom] = row;
  const leap = name.startsWith('閏');
  const month = numerals.indexOf(leap ? name.slice(1) : name);
  // A reign's years are named by the ruler: "(推古)" is 推古天皇's.
  const reign = eraName.get(era).startsWith('(');
  const label = reign ? emperorName.get(eraEmperor.get(era)) : eraName.get(era);
  const countsYears = reign || firstRecord.get(eraName.get(era)).era === era;
  for (let jd = first; jd <= last; ++jd)
    expected.push({ jd, month, leap, day: jd - first + startFrom, label, reign, year: countsYears ? year : 0 });
}
expected.sort((a, b) => a.jd - b.jd);

if (process.argv[2] === '--days') {
  process.stdout.write(expected.map((e) => ymd(e.jd)).join('\n') + '\n');
  return;
}

let i = 0, differ = 0, eraDiffer = 0;
const rl = readline.createInterface({ input: process.stdin });
rl.on('line', (line) => {
  const got = JSON.parse(line);
  const want = expected[i++];
  if (got.date !== ymd(want.jd)) throw new Error(`answer for ${got.date}, not ${ymd(want.jd)}`);
  const l = got.lunar;
  if (!(l.month === want.month && l.leap === want.leap && l.day === want.day) && ++differ <= 20)
    console.error(`${got.date}: tavrel ${l.leap ? '閏' : ''}${l.month}月${l.day}日, DDBC ${want.leap ? '閏' : ''}${want.month}月${want.day}日`);
  const named = got.eras.find((e) => (want.reign ? e.era === '' && e.emperor === want.label : e.era === want.label) &&
    e.month === want.month && e.leap === want.leap && e.day === want.day && (!want.year || e.year === want.year));
  if (!named && ++eraDiffer <= 20)
    console.error(`${got.date}: DDBC ${want.label} ${want.year || '?'}年${want.leap ? '閏' : ''}${want.month}月${want.day}日; tavrel ${got.eras.map((e) => e.text).join(', ')}`);
});
rl.on('close', () => {
  if (i !== expected.length) {
    console.error(`${i} answers for ${expected.length} days`);
    process.exit(1);
  }
  console.log(`${expected.length} days of Japan's issued months, 593-1872: ${differ} lunar dates and ${eraDiffer} era dates differ (${mended} days of mended records)`);
  process.exit(differ || eraDiffer ? 1 : 0);
});
