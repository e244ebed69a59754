// Japan's old calendar against DDBC: every day of every month Japan issued,
// 593-1872, through `tavrel --calendar japanese convert --json`.
//   node check_japanese.js --days                    the days, one a line
//   tavrel --calendar japanese convert --json < days | node check_japanese.js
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
const expected = [];
let mended = 0;
for (const row of tables('authority_time_japanese.sql').t_month) {
  if (fixes.has(row[0])) {
    for (const f of fixes.get(row[0])) row[f.field] = f.value;
    mended += row[7] - row[6] + 1;
  }
  const [, , , name, , , first, last, , startFrom] = row;
  const leap = name.startsWith('閏');
  const month = numerals.indexOf(leap ? name.slice(1) : name);
  for (let jd = first; jd <= last; ++jd) expected.push({ jd, month, leap, day: jd - first + startFrom });
}
expected.sort((a, b) => a.jd - b.jd);

if (process.argv[2] === '--days') {
  process.stdout.write(expected.map((e) => ymd(e.jd)).join('\n') + '\n');
  return;
}

let i = 0, differ = 0;
const rl = readline.createInterface({ input: process.stdin });
rl.on('line', (line) => {
  const got = JSON.parse(line);
  const want = expected[i++];
  if (got.date !== ymd(want.jd)) throw new Error(`answer for ${got.date}, not ${ymd(want.jd)}`);
  const l = got.lunar;
  if (l.month === want.month && l.leap === want.leap && l.day === want.day) return;
  if (++differ <= 20) console.error(`${got.date}: tavrel ${l.leap ? '閏' : ''}${l.month}月${l.day}日, DDBC ${want.leap ? '閏' : ''}${want.month}月${want.day}日`);
});
rl.on('close', () => {
  if (i !== expected.length) {
    console.error(`${i} answers for ${expected.length} days`);
    process.exit(1);
  }
  console.log(`${expected.length} days of Japan's issued months, 593-1872: ${differ} differ (${mended} days of mended records)`);
  process.exit(differ ? 1 : 0);
});
