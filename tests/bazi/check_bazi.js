// The chart of a birth against lunar-javascript 1.7.7 and tyme4ts 1.5.2,
// which agree with each other on every field of the chart: 3,000 births of
// 1901–2099 (a fixed seed), at UTC+8 as both reckon, under both 子-hour
// conventions, and the start of luck by each peer's matching convention.
//
//   node check_bazi.js births FILE      writes the births, one "DATE TIME" a line
//   node check_bazi.js check FILE ZI CHARTS  compares `tavrel bazi --json` of
//                                       them (ZI 23 or 00, luck by seconds)
//   node check_bazi.js luck FILE HOW CHARTS BY_SECONDS  compares the start of
//                                       luck (HOW minute or shichen) where the
//                                       terms' instants agree to the second
'use strict';
const fs = require('fs');
const { Solar } = require('lunar-javascript');
const tyme = require('tyme4ts');

const [mode, file, arg, charts, bySeconds] = process.argv.slice(2);
const pad = (n, w = 2) => String(n).padStart(w, '0');

// A small generator with a fixed seed, so that every run checks the same births.
function* births(count) {
  let s = 20261217;
  const next = () => (s = (Math.imul(s, 1103515245) + 12345) >>> 0) / 2 ** 32;
  const first = Date.UTC(1901, 0, 1) / 1000, last = Date.UTC(2099, 11, 31, 23, 59, 59) / 1000;
  for (let i = 0; i < count; ++i) {
    const t = new Date((first + Math.floor(next() * (last - first))) * 1000);
    const female = next() < 0.5;
    yield { y: t.getUTCFullYear(), m: t.getUTCMonth() + 1, d: t.getUTCDate(), h: t.getUTCHours(), mi: t.getUTCMinutes(), s: t.getUTCSeconds(), female };
  }
}
// The edges: a second before, at and after midnight and 23:00.
function* edges() {
  for (const [h, mi, s] of [[22, 59, 59], [23, 0, 0], [23, 59, 59], [0, 0, 0]])
    for (const female of [false, true]) yield { y: 2024, m: 2, d: 4, h, mi, s, female };
}
const all = () => [...births(3000), ...edges()];
const text = (b) => `${b.y}-${pad(b.m)}-${pad(b.d)} ${pad(b.h)}:${pad(b.mi)}:${pad(b.s)}`;

if (mode === 'births') {
  const list = all();
  fs.writeFileSync(file, list.filter((b) => !b.female).map(text).join('\n') + '\n');
  fs.writeFileSync(file + '.female', list.filter((b) => b.female).map(text).join('\n') + '\n');
  process.exit(0);
}

const list = all();
const ours = [];
for (const [f, female] of [[charts, false], [charts + '.female', true]]) {
  const lines = fs.readFileSync(f, 'utf8').trim().split('\n').map((l) => JSON.parse(l));
  const mine = list.filter((b) => b.female === female);
  if (lines.length !== mine.length) throw new Error(`${f}: ${lines.length} charts for ${mine.length} births`);
  mine.forEach((b, i) => ours.push([b, lines[i]]));
}

let failures = 0;
const termApart = new Map();  // seconds between the terms' instants → births
let droppedSeconds = 0;  // births where lunar-javascript's sect 2 drops the term's seconds
const differ = (b, field, mine, theirs) => {
  if (JSON.stringify(mine) === JSON.stringify(theirs)) return;
  if (++failures <= 30) console.error(`${text(b)} ${b.female ? 'F' : 'M'}: ${field} is ${JSON.stringify(mine)} here, ${JSON.stringify(theirs)} there`);
};

if (mode === 'check') {
  const sect = arg === '00' ? 2 : 1;
  tyme.LunarHour.provider = arg === '00' ? new tyme.LunarSect2EightCharProvider() : new tyme.DefaultEightCharProvider();
  for (const [b, c] of ours) {
    const e = Solar.fromYmdHms(b.y, b.m, b.d, b.h, b.mi, b.s).getLunar().getEightChar();
    e.setSect(sect);
    const t = tyme.SolarTime.fromYmdHms(b.y, b.m, b.d, b.h, b.mi, b.s).getLunarHour().getEightChar();
    const p = c.pillars;
    const parts = [['year', 'Year'], ['month', 'Month'], ['day', 'Day'], ['hour', 'Time']];
    for (const [k, L] of parts) {
      differ(b, `${k}.pillar`, p[k].pillar, e[`get${L}`]());
      differ(b, `${k}.stem_god`, p[k].stem_god, e[`get${L}ShiShenGan`]());
      differ(b, `${k}.hidden`, p[k].hidden.map((h) => h.stem), e[`get${L}HideGan`]());
      differ(b, `${k}.hidden gods`, p[k].hidden.map((h) => h.god), e[`get${L}ShiShenZhi`]());
      differ(b, `${k}.nayin`, p[k].nayin, e[`get${L}NaYin`]());
      differ(b, `${k}.terrain`, p[k].terrain, e[`get${L}DiShi`]());
      differ(b, `${k}.xun`, p[k].xun, e[`get${L}Xun`]());
      differ(b, `${k}.void`, p[k].void.join(''), e[`get${L}XunKong`]());
    }
    differ(b, 'tyme pillars', ['year', 'month', 'day', 'hour'].map((k) => p[k].pillar).join(' '), t.toString());
    differ(b, 'fetal_origin', c.fetal_origin, e.getTaiYuan());
    differ(b, 'fetal_breath', c.fetal_breath, e.getTaiXi());
    differ(b, 'life_palace', c.life_palace, e.getMingGong());
    differ(b, 'body_palace', c.body_palace, e.getShenGong());
    differ(b, 'tyme palaces', [c.fetal_origin, c.fetal_breath, c.life_palace, c.body_palace].join(' '),
      [t.getFetalOrigin(), t.getFetalBreath(), t.getOwnSign(), t.getBodySign()].map(String).join(' '));
    // The start of luck by seconds, tyme4ts's default, and the luck pillars.
    const born = tyme.SolarTime.fromYmdHms(b.y, b.m, b.d, b.h, b.mi, b.s);
    const limit = tyme.ChildLimit.fromSolarTime(born, b.female ? tyme.Gender.WOMAN : tyme.Gender.MAN);
    const s = c.luck.start;
    differ(b, 'luck.forward', c.luck.forward, limit.isForward());
    // The interval to the term in seconds, read back from the counts (a
    // year 259,200 s, a month 21,600, a day 720, an hour 30, a minute ½).
    const span = (n) => n[0] * 259200 + n[1] * 21600 + n[2] * 720 + n[3] * 30 + n[4] / 2;
    const mine = [s.years, s.months, s.days, s.hours, s.minutes];
    const theirs = [limit.getYearCount(), limit.getMonthCount(), limit.getDayCount(), limit.getHourCount(), limit.getMinuteCount()];
    const apart = Math.abs(span(mine) - span(theirs));
    if (apart === 0) {
      differ(b, 'luck.start', mine, theirs);
    } else {
      // The terms' instants differ: ours are Swiss Ephemeris's minute with the
      // library's model for the second, theirs sxwnl's series and ΔT. Set
      // apart by how far, and held to a bound.
      termApart.set(apart, (termApart.get(apart) || 0) + 1);
      if (apart > (b.y <= 2050 ? 8 : 120)) differ(b, 'luck.start (the term)', mine, theirs);
    }
    // 交运 as tyme4ts adds our counts to the birth, and the luck pillars
    // from its year.
    const end = new tyme.DefaultChildLimitProvider().next(born, s.years, s.months, s.days, s.hours, s.minutes, 0).getEndTime();
    differ(b, 'luck.start_moment', c.luck.start_moment.slice(0, 19),
      `${end.getYear()}-${pad(end.getMonth())}-${pad(end.getDay())}T${pad(end.getHour())}:${pad(end.getMinute())}:${pad(end.getSecond())}`);
    const month = tyme.SixtyCycle.fromName(p.month.pillar);
    const fortunes = [];
    for (let i = 0; i < 10; ++i)
      fortunes.push({ pillar: month.next(limit.isForward() ? i + 1 : -i - 1).getName(), year: end.getYear() + 10 * i, age: end.getYear() - b.y + 1 + 10 * i });
    differ(b, 'luck.pillars', c.luck.pillars, fortunes);
    // The years of the life asked for (--years): 流年, 流月 and 小运.
    for (const f of c.years || []) {
      if (f.age < 1) continue;
      const year = tyme.SixtyCycleYear.fromYear(f.year);
      differ(b, `years ${f.year}`, [f.pillar, f.months.join(' '), f.minor_luck],
        [year.getSixtyCycle().getName(), year.getMonths().map((m) => m.getSixtyCycle().getName()).join(' '),
          limit.getStartFortune().next(f.age - limit.getStartFortune().getAge()).getName()]);
    }
    if (apart === 0)
      differ(b, 'tyme luck pillars', c.luck.pillars.map((f) => f.pillar + f.year + '/' + f.age),
        [...Array(10).keys()].map((i) => { const f = limit.getStartDecadeFortune().next(i); return f.getName() + f.getStartSixtyCycleYear().getYear() + '/' + f.getStartAge(); }));
  }
  const shown = [...termApart].sort((x, y) => x[0] - y[0]).map(([k, n]) => `${k} s: ${n}`).join(', ');
  console.log(`bazi: ${ours.length} births, 子 at ${arg}: ${failures} differences; the terms' instants differ from tyme4ts's in ` +
    `${[...termApart.values()].reduce((a, n) => a + n, 0)} (${shown})`);
}

if (mode === 'luck') {
  // Where the terms' instants differ the counts may too; those births were
  // set apart by the check by seconds, and are here.
  const seconds = [];
  for (const f of [bySeconds, bySeconds + '.female']) seconds.push(...fs.readFileSync(f, 'utf8').trim().split('\n').map((l) => JSON.parse(l)));
  const span = (n) => n.years * 259200 + n.months * 21600 + n.days * 720 + n.hours * 30 + n.minutes / 2;
  let compared = 0;
  ours.forEach(([b, c], i) => {
    const born = tyme.SolarTime.fromYmdHms(b.y, b.m, b.d, b.h, b.mi, b.s);
    const gender = b.female ? tyme.Gender.WOMAN : tyme.Gender.MAN;
    tyme.ChildLimit.provider = new tyme.DefaultChildLimitProvider();
    const exact = tyme.ChildLimit.fromSolarTime(born, gender);
    const theirs = { years: exact.getYearCount(), months: exact.getMonthCount(), days: exact.getDayCount(), hours: exact.getHourCount(), minutes: exact.getMinuteCount() };
    if (span(theirs) !== span(seconds[i].luck.start)) return;
    tyme.ChildLimit.provider = arg === 'minute' ? new tyme.LunarSect2ChildLimitProvider() : new tyme.LunarSect1ChildLimitProvider();
    const limit = tyme.ChildLimit.fromSolarTime(born, gender);
    const s = c.luck.start;
    ++compared;
    differ(b, `luck.start by ${arg}`, [s.years, s.months, s.days, s.hours],
      [limit.getYearCount(), limit.getMonthCount(), limit.getDayCount(), limit.getHourCount()]);
    // lunar-javascript's own sects: sect 1 is the count by 时辰; sect 2 the
    // count by minutes, but from the term's minute with its seconds dropped,
    // which moves the count by a minute's worth (two hours) now and then:
    // those births are set apart and counted.
    const yun = Solar.fromYmdHms(b.y, b.m, b.d, b.h, b.mi, b.s).getLunar().getEightChar().getYun(b.female ? 0 : 1, arg === 'minute' ? 2 : 1);
    const sect = [yun.getStartYear(), yun.getStartMonth(), yun.getStartDay(), yun.getStartHour()];
    const mine = [s.years, s.months, s.days, s.hours];
    if (JSON.stringify(mine) === JSON.stringify(sect)) return;
    const minutes = (n) => n[0] * 4320 + n[1] * 360 + n[2] * 12 + n[3] / 2;
    if (arg === 'minute' && Math.abs(minutes(mine) - minutes(sect)) <= 1) ++droppedSeconds;
    else differ(b, `luck.start by ${arg} (lunar-javascript)`, mine, sect);
  });
  console.log(`bazi: luck by ${arg}: ${compared} births whose terms agree to the second, ${failures} differences` +
    (arg === 'minute' ? `; lunar-javascript differs by a minute in ${droppedSeconds}, having dropped the term's seconds` : ''));
}
process.exit(failures ? 1 : 0);
