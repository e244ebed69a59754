// The Korean calendar against korean-lunar-calendar 0.4.0, every day from
// lunar 1391-01-01 (the first day the Institute publishes) to 2050-12-31.
//
//   node check_korean.js days DIR   writes DIR/days.txt (the days as this
//                                   calendar writes them) and DIR/lunar.txt
//                                   (the package's lunar date of each)
//   node check_korean.js check DIR  compares DIR/forward.jsonl and
//                                   DIR/backward.jsonl with them
//
// The package writes days before 15 October 1582 in the Gregorian calendar
// run backwards and refuses its 5-14 October 1582; this calendar writes them
// in the Julian. Both are counted here as days from 1970-01-01, so each day
// is compared as the same day. The ten days the package refuses take the
// lunar date that follows the day before's.
'use strict';
const fs = require('fs');
const path = require('path');
const KoreanLunarCalendar = require('korean-lunar-calendar');

const [mode, dir] = process.argv.slice(2);
const kFirst = -211432;  // lunar 1391-01-01, the Julian 1391-02-05
const kLast = Math.round(Date.UTC(2050, 11, 31) / 864e5);
const kGregorianStart = -141427;  // 1582-10-15

const pad = (n, w = 2) => String(n).padStart(w, '0');
const gregorian = (n) => {
  const t = new Date(n * 864e5);
  return [t.getUTCFullYear(), t.getUTCMonth() + 1, t.getUTCDate()];
};
// Julian calendar date of a day count (Richards' algorithm over the Julian day).
const julian = (n) => {
  const jdn = n + 2440588;
  const c = jdn + 32082;
  const d = Math.floor((4 * c + 3) / 1461);
  const e = c - Math.floor(1461 * d / 4);
  const m = Math.floor((5 * e + 2) / 153);
  return [d - 4800 + Math.floor((m + 2) / 12), ((m + 2) % 12) + 1, e - Math.floor((153 * m + 2) / 5) + 1];
};
const civilText = (n) => {
  const [y, m, d] = n < kGregorianStart ? julian(n) : gregorian(n);
  return `${pad(y, 4)}-${pad(m)}-${pad(d)}`;
};

if (mode === 'days') {
  const cal = new KoreanLunarCalendar();
  const days = [], lunar = [];
  let previous = null;
  for (let n = kFirst; n <= kLast; ++n) {
    const [y, m, d] = gregorian(n);
    let l;
    if (cal.setSolarDate(y, m, d)) {
      l = cal.getLunarCalendar();
    } else {
      if (!previous || previous.day >= 29) throw new Error(`the package refuses ${y}-${m}-${d}`);
      l = { ...previous, day: previous.day + 1 };
    }
    previous = l;
    days.push(civilText(n));
    lunar.push(`${l.year}-${l.intercalation ? 'L' : ''}${pad(l.month)}-${pad(l.day)}`);
  }
  fs.writeFileSync(path.join(dir, 'days.txt'), days.join('\n') + '\n');
  fs.writeFileSync(path.join(dir, 'lunar.txt'), lunar.join('\n') + '\n');
} else if (mode === 'check') {
  const days = fs.readFileSync(path.join(dir, 'days.txt'), 'utf8').trim().split('\n');
  const lunar = fs.readFileSync(path.join(dir, 'lunar.txt'), 'utf8').trim().split('\n');
  const forward = fs.readFileSync(path.join(dir, 'forward.jsonl'), 'utf8').trim().split('\n').map(JSON.parse);
  const backward = fs.readFileSync(path.join(dir, 'backward.jsonl'), 'utf8').trim().split('\n').map(JSON.parse);
  if (forward.length !== days.length || backward.length !== days.length)
    throw new Error(`${days.length} days, ${forward.length} answers forward, ${backward.length} back`);
  let differing = 0;
  for (let i = 0; i < days.length; ++i) {
    const f = forward[i].lunar;
    const ours = `${f.year}-${f.leap ? 'L' : ''}${pad(f.month)}-${pad(f.day)}`;
    const back = backward[i].date;
    if (ours !== lunar[i] || back !== days[i] || forward[i].date !== days[i]) {
      if (++differing <= 20) console.log(`${days[i]}: package ${lunar[i]}, tavrel ${ours}; ${lunar[i]} back to ${back}`);
    }
  }
  console.log(`korean: ${days.length} days from ${days[0]} to ${days[days.length - 1]}, ${differing} differing`);
  process.exit(differing === 0 ? 0 : 1);
} else {
  console.error('usage: node check_korean.js days|check DIR');
  process.exit(2);
}
