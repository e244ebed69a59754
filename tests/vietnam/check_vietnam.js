// The Vietnamese calendar of 1968-2100 against a reckoning of its own: the
// month rule applied, at UTC+7, to new moons by Meeus's series (astronomia's
// moonphase) and principal terms from VSOP87 (astronomia's solar), with
// astronomia's ΔT. Nothing here comes from the calendar under test.
//
//   node check_vietnam.js days               prints every day of 1968-2100
//   node check_vietnam.js check FILE          compares `tavrel convert
//                                            --calendar vietnamese --json`
//                                            of those days (FILE) with it
//
// A new moon or a principal term within a minute of midnight may fall on
// the other side of it in the two reckonings; such months are listed, and
// only other differences fail.
'use strict';
const fs = require('fs');
const { moonphase, solar, planetposition, deltat, julian } = require('astronomia');
const vsop87Bearth = require('astronomia/data/vsop87Bearth').default;

const earth = new planetposition.Planet(vsop87Bearth);
const kOffset = 7 / 24;  // UTC+7
const kUnixJd = 2440587.5;
const kFirstYear = 1968, kLastYear = 2100;

const dayCount = (y, m, d) => Math.round(Date.UTC(y, m - 1, d) / 864e5);
const text = (n) => new Date(n * 864e5).toISOString().slice(0, 10);
const decimalYear = (jde) => 2000 + (jde - 2451545) / 365.25;
const utOf = (jde) => jde - deltat.deltaT(decimalYear(jde)) / 86400;
// Days from 1970-01-01 00:00 UTC+7, and the civil day.
const localDays = (jde) => utOf(jde) - kUnixJd + kOffset;
const localDay = (jde) => Math.floor(localDays(jde));
// Minutes from the nearest midnight.
const offMidnight = (jde) => { const t = localDays(jde); return Math.abs(t - Math.round(t)) * 1440; };

// The instant the Sun's apparent longitude reaches `degrees`, near jde.
function sunReaches(degrees, jde) {
  const target = degrees * Math.PI / 180;
  for (let i = 0; i < 30; ++i) {
    let d = target - solar.apparentVSOP87(earth, jde).lon;
    d -= 2 * Math.PI * Math.round(d / (2 * Math.PI));
    const step = d / (2 * Math.PI) * 365.2422;
    jde += step;
    if (Math.abs(step) < 1e-7) break;
  }
  return jde;
}

// New moons and principal terms over the years, with the months whose day
// lies within a minute of midnight.
const newMoons = [];
for (let k = Math.floor((kFirstYear - 2 - 2000) * 12.3685); ; ++k) {
  const jde = moonphase.newMoon(2000 + (k + 0.1) / 12.3685);
  if (newMoons.length && jde - newMoons[newMoons.length - 1] < 20) continue;
  newMoons.push(jde);
  if (decimalYear(jde) > kLastYear + 2) break;
}
const principal = [];  // {day, number, jde}: 冬至 is 24, 大寒 2, … 小雪 22
for (let y = kFirstYear - 2; y <= kLastYear + 2; ++y) {
  for (let i = 0; i < 12; ++i) {
    // Longitudes 300 (大寒) … 240 (小雪), 270 (冬至) in December.
    const degrees = (300 + 30 * i) % 360;
    const guess = julian.CalendarGregorianToJD(y, i + 1, 20);
    const jde = sunReaches(degrees, guess);
    principal.push({ day: localDay(jde), number: 2 * (i + 1), jde });
  }
}
principal.sort((a, b) => a.day - b.day);
const starts = newMoons.map(localDay);

// The month rule: the month holding 冬至 is month 11; in a year of thirteen
// months from one month 11 to the next, the first month after the first
// without a principal term is the leap month.
const holding = (day) => { let i = 0; while (i + 1 < starts.length && starts[i + 1] <= day) ++i; return i; };
const months = [];  // index → {number, leap}
const solstices = principal.filter((p) => p.number === 24).map((p) => holding(p.day));
for (let s = 0; s + 1 < solstices.length; ++s) {
  const from = solstices[s], to = solstices[s + 1];
  let leap = -1;
  if (to - from === 13)
    for (let i = from + 1; i < to && leap < 0; ++i)
      if (!principal.some((p) => p.day >= starts[i] && p.day < starts[i + 1])) leap = i;
  let number = 11;
  months[from] = { number: 11, leap: false };
  for (let i = from + 1; i <= to; ++i) {
    const isLeap = i === leap;
    if (!isLeap) number = number % 12 + 1;
    months[i] = { number, leap: isLeap };
  }
}
// Years: named by the Gregorian year in which month 1 begins.
const lunarOf = (day) => {
  const i = holding(day);
  const m = months[i];
  let j = i;
  while (!(months[j].number === 1 && !months[j].leap)) --j;
  const year = new Date(starts[j] * 864e5).getUTCFullYear();
  return { year, month: m.number, leap: m.leap, day: day - starts[i] + 1, index: i };
};
// A month is "near midnight" when its new moon, or a principal term within
// the months around it, lies within a minute of a midnight.
const nearMidnight = (i) => offMidnight(newMoons[i]) < 1 || offMidnight(newMoons[i + 1]) < 1 ||
  principal.some((p) => p.day >= starts[i - 1] && p.day < starts[i + 2] && offMidnight(p.jde) < 1);

const first = dayCount(kFirstYear, 1, 1), last = dayCount(kLastYear, 12, 31);
const [mode, file] = process.argv.slice(2);
if (mode === 'days') {
  const out = [];
  for (let n = first; n <= last; ++n) out.push(text(n));
  process.stdout.write(out.join('\n') + '\n');
} else if (mode === 'check') {
  const answers = fs.readFileSync(file, 'utf8').trim().split('\n').map(JSON.parse);
  if (answers.length !== last - first + 1) throw new Error(`${answers.length} answers for ${last - first + 1} days`);
  const excused = new Set(), failed = [];
  let differing = 0;
  for (let n = first; n <= last; ++n) {
    const want = lunarOf(n), got = answers[n - first].lunar;
    if (want.year === got.year && want.month === got.month && want.leap === got.leap && want.day === got.day) continue;
    ++differing;
    const label = `${want.year}-${want.leap ? 'L' : ''}${want.month} (new moon ${text(starts[want.index])})`;
    if (nearMidnight(want.index)) excused.add(label);
    else if (failed.length < 20) failed.push(`${text(n)}: reckoned ${label} day ${want.day}, tavrel ${JSON.stringify(got)}`);
  }
  // Every new year, 1968-2100.
  for (let y = kFirstYear; y <= kLastYear; ++y) {
    const i = months.findIndex((m, k) => m && m.number === 1 && !m.leap && new Date(starts[k] * 864e5).getUTCFullYear() === y);
    const got = answers[starts[i] - first];
    if (!got || got.lunar.month !== 1 || got.lunar.day !== 1 || got.lunar.leap) failed.push(`Tết ${y}: reckoned ${text(starts[i])}`);
  }
  console.log(`vietnamese: ${last - first + 1} days of ${kFirstYear}-${kLastYear}, ${differing} differing`);
  for (const e of excused) console.log(`  within a minute of midnight: ${e}`);
  for (const f of failed) console.log(`  ${f}`);
  process.exit(failed.length ? 1 : 0);
} else {
  console.error('usage: node check_vietnam.js days | check FILE');
  process.exit(2);
}
