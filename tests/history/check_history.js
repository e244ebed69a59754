// The calendar as issued against lunar-javascript 1.7.7, every day from
// 正月初一 of −721 to the last day of lunar 1899.
//   node check_history.js --days                 the days, one a line
//   tavrel convert --json < days | node check_history.js
// Each day whose lunar date differs from the package's must lie in the
// span of an entry of tools/tablegen/history/corrections.txt; the days of
// each entry are counted and shown. Exits 1 on any other difference.
'use strict';
const readline = require('readline');
const { Solar } = require('lunar-javascript');
const { entries, jdOf } = require('../../tools/tablegen/history/corrections');

const first = jdOf('-0721-02-14');
const end = jdOf('1900-01-31');
const ymd = (s) => {
  const y = s.getYear();
  const sign = y < 0 ? '-' : '';
  const pad = (n, w) => String(Math.abs(n)).padStart(w, '0');
  return `${sign}${pad(y, 4)}-${pad(s.getMonth(), 2)}-${pad(s.getDay(), 2)}`;
};

if (process.argv[2] === '--days') {
  const lines = [];
  for (let jd = first; jd < end; ++jd) lines.push(ymd(Solar.fromJulianDay(jd)));
  process.stdout.write(lines.join('\n') + '\n');
  return;
}

// A correction's days: its span, and for a month begun later, the rest of
// that month.
const spans = entries.map((e) => ({
  entry: e,
  from: Math.min(e.from, e.to),
  to: e.kind === 'start' ? Math.max(e.from, e.to) + 29 : Math.max(e.from, e.to),
  days: 0,
}));

let jd = first;
let checked = 0;
const unexplained = [];
const rl = readline.createInterface({ input: process.stdin });
rl.on('line', (line) => {
  const got = JSON.parse(line);
  const solar = Solar.fromJulianDay(jd);
  if (got.date !== ymd(solar)) throw new Error(`expected ${ymd(solar)}, read ${got.date}`);
  const l = solar.getLunar();
  const want = { year: l.getYear(), month: Math.abs(l.getMonth()), leap: l.getMonth() < 0, day: l.getDay() };
  const g = got.lunar;
  if (g.year !== want.year || g.month !== want.month || g.leap !== want.leap || g.day !== want.day) {
    // The narrowest entry that holds the day: a month of the rule's years
    // named two ways is counted as that.
    const span = spans.filter((s) => jd >= s.from && jd <= s.to).sort((a, b) => a.to - a.from - (b.to - b.from))[0];
    if (span) span.days++;
    else if (unexplained.length < 20) unexplained.push(`${got.date}: ${g.year}-${g.leap ? 'L' : ''}${g.month}-${g.day}, the package ${l.toString()}`);
    else unexplained.push(null);
  }
  ++checked;
  ++jd;
});
rl.on('close', () => {
  if (jd !== end) {
    console.error(`read ${checked} days, expected ${end - first}`);
    process.exit(1);
  }
  console.log(`${checked} days of lunar years −721…1899 against lunar-javascript 1.7.7`);
  for (const s of spans) console.log(`  ${s.entry.kind.padEnd(9)} ${s.entry.fromText} ${s.entry.toText}: ${s.days} days differ`);
  const total = spans.reduce((n, s) => n + s.days, 0);
  console.log(`  ${total} days in all, every one a listed correction`);
  if (unexplained.length) {
    console.error(`${unexplained.length} days differ outside the corrections:`);
    for (const u of unexplained.filter(Boolean)) console.error('  ' + u);
    process.exit(1);
  }
});
