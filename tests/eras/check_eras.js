// The era table against DDBC: on the first day of every month of every
// Chinese era, the era dates of `tavrel convert --era` name that era, its
// year and month, and day 1 where the month began in it.
//   node check_eras.js --days                       the days, one a line
//   tavrel --lang zh-Hant convert --era --json < days | node check_eras.js
// Exits 1 on any month that does not agree, but for the slips mended in
// tools/tablegen/eras/fixes.txt (counted) and the months an era began
// inside of, whose days DDBC counts from 1 (counted).
'use strict';
const readline = require('readline');
const { Solar } = require('../../tools/tablegen/eras/node_modules/lunar-javascript');
const { tables, readFixes } = require('../../tools/tablegen/eras/ddbc');

const kUnixJd = 2440588;
const t = tables('authority_time_chinese.sql');
const fixes = readFixes();
const first = (rows) => new Map(rows.filter((r) => r[2] === 0).map((r) => [r[0], r[1]]));
const dynastyName = first(t.t_dynasty_names), eraName = first(t.t_era_names);
const emperorDynasty = new Map(t.t_emperor), eraEmperor = new Map(t.t_era);
const branches = '子丑寅卯辰巳午未申酉戌亥';

const months = [];
let mended = 0;
for (const row of t.t_month) {
  if (fixes.has(row[0])) {
    for (const f of fixes.get(row[0])) row[f.field] = f.value;
    ++mended;
  }
  const [id, year, , name, , era, jd, , , startFrom] = row;
  if (dynastyName.get(emperorDynasty.get(eraEmperor.get(era))) === '民國') continue;
  const text = branches.includes(name) ? `建${name}月` : `${name}月`;
  months.push({ id, year, name: text, era: eraName.get(era) || '', jd, startFrom });
}

const ymd = (jd) => {
  const s = Solar.fromJulianDay(jd);
  const y = s.getYear();
  const pad = (n, w) => String(Math.abs(n)).padStart(w, '0');
  return `${y < 0 ? '-' : ''}${pad(y, 4)}-${pad(s.getMonth(), 2)}-${pad(s.getDay(), 2)}`;
};

// Korea's reign years, from 1391: each month's first day names the king and
// his year, but within a day or two of a new year, where the Institute's
// calendar may begin the year a day from DDBC's.
const kFirstKoreanJd = 2440588 - 211432;
const k = tables('authority_time_korean.sql');
const kEmperorName = first(k.t_emperor_names.filter((r) => r[3] !== 10));
const kEraEmperor = new Map(k.t_era);
const kEraName = first(k.t_era_names.filter((r) => r[3] !== 10));
const korean = k.t_month
  .filter((r) => r[6] >= kFirstKoreanJd)
  .map(([id, year, , name, , era, jd]) => ({ id, year, name, jd, emperor: kEmperorName.get(kEraEmperor.get(era)), era: kEraName.get(era) || '' }));

if (process.argv[2] === '--days') {
  const days = [...new Set([...months, ...korean].map((m) => m.jd))].sort((a, b) => a - b);
  process.stdout.write(days.map(ymd).join('\n') + '\n');
  return;
}

const answers = new Map();
const rl = readline.createInterface({ input: process.stdin });
rl.on('line', (line) => {
  const o = JSON.parse(line);
  answers.set(o.date, o.eras);
});
rl.on('close', () => {
  let agree = 0, inside = 0;
  const wrong = [];
  for (const m of months) {
    const eras = answers.get(ymd(m.jd)) || [];
    // An unnamed era is a reign's years: its text begins with the emperor,
    // or with 中元 or 後元 where the reign was counted again.
    const same = eras.filter((e) => (m.era.startsWith('（') ? e.era === '' || /[中後]元$/.test(e.era) : e.era === m.era) && e.year === m.year &&
      e.text.includes('年' + m.name));
    if (!same.length) {
      wrong.push(`${ymd(m.jd)} t_month ${m.id}: ${m.era}${m.year}年${m.name}; told as ${eras.map((e) => e.text).join(', ') || 'nothing'}`);
      continue;
    }
    if (same.some((e) => e.day === m.startFrom)) ++agree;
    else ++inside;
  }
  console.log(`${months.length} months of DDBC's Chinese eras: ${agree} agree to the day, ${inside} begin inside a month DDBC counts from 1, ${mended} mended in fixes.txt`);
  let kAgree = 0, kNewYear = 0;
  for (const m of korean) {
    const eras = answers.get(ymd(m.jd)) || [];
    const named = m.era.startsWith('（') ? (e) => e.era === '' && e.emperor === m.emperor : (e) => e.era === m.era;
    if (eras.some((e) => named(e) && e.year === m.year)) ++kAgree;
    // The month the Institute begins a day later is still the last of the
    // year before there, perhaps the last of the king before.
    else if ((m.name === '正' || m.name.endsWith('十二')) && eras.some((e) => /[正二]月(初一|初二|廿九|三十)$/.test(e.text) && !e.dynasty.startsWith('明') && !e.dynasty.startsWith('清')))
      ++kNewYear;
    else wrong.push(`${ymd(m.jd)} t_month ${m.id} (Korea): ${m.emperor} ${m.era}${m.year}年${m.name}; told as ${eras.map((e) => e.dynasty + e.text).join(', ') || 'nothing'}`);
  }
  console.log(`${korean.length} months of Korea's reigns from 1391: ${kAgree} agree on the king and year, ${kNewYear} at a new year the Institute begins a day from DDBC`);
  if (wrong.length) {
    console.error(`${wrong.length} months disagree:`);
    for (const w of wrong.slice(0, 30)) console.error('  ' + w);
    process.exit(1);
  }
});
