// Writes calendar/tables/EraTable.{h,cpp}: the eras (年号) of China, −220 to
// 1912, the reign years of Korea's kings from 1391, and the eras (元号) of
// Japan from 593, from the DDBC Time Authority Database (ddbc/, CC BY-SA
// 3.0); Japan's eras from 大正 on, the start of 明治's Gregorian years and
// the Latin names of Japan's eras from Unicode CLDR (Debian's
// unicode-cldr-core).
//
// An era is told in the months its own regime kept. Those are the months of
// the calendar as issued (history.js writes them to OUT_DIR first) except
// where DDBC gives a regime other months (吴, 蜀, 北魏 …): those months are
// stored with the regime. The era's years begin where DDBC begins them, so
// that a year of 秦 and 汉 begins with 十月 and 太初元年 has fifteen months.
// Korea's reign years are told in the Korean calendar and turn at its 正月,
// Japan's era years in the Japanese calendar (its 正月) until 1872 and in
// the Gregorian calendar (1 January) from 1873.
//
//   node eras.js OUT_DIR [CLDR_COMMON_DIR]
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { LunarYear } = require('lunar-javascript');
const KoreanLunarCalendar = require('korean-lunar-calendar');

const out = process.argv[2];
const cldr = process.argv[3] || '/usr/share/unicode/cldr/common';
if (!out) {
  console.error('usage: node eras.js OUT_DIR');
  process.exit(2);
}
const kUnixJd = 2440588;

// ---- The SQL dumps ----------------------------------------------------------

const { tables, readFixes } = require('./ddbc');
// ---- Simplified forms, by OpenCC ------------------------------------------

function opencc(config, words) {
  const text = execFileSync('opencc', ['-c', config], { input: words.join('\n') + '\n', encoding: 'utf8' });
  const lines = text.split('\n');
  return new Map(words.map((w, i) => [w, lines[i]]));
}
// Japan's names are in its own forms (慶応): Simplified Chinese writes them
// as the Traditional forms (慶應) simplify (庆应).
const japaneseNames = new Set();
function simplified(words) {
  const traditional = opencc('jp2t.json', words.filter((w) => japaneseNames.has(w)));
  const asHant = words.map((w) => traditional.get(w) || w);
  const hans = opencc('t2s.json', asHant);
  return new Map(words.map((w, i) => [w, hans.get(asHant[i])]));
}

// ---- The calendar as issued -------------------------------------------------

// [first day, days, lunar year, number, second of its number] from history.js,
// then the months of 1900–1913, where the tables agree with the package.
const issued = JSON.parse(fs.readFileSync(path.join(out, 'issued-months.json'), 'utf8'));
for (let y = 1900; y <= 1913; ++y)
  for (const m of LunarYear.fromYear(y).getMonths())
    if (m.getYear() === y)
      issued.push([m.getFirstJulianDay() - kUnixJd, m.getDayCount(), y, Math.abs(m.getMonth()), m.getMonth() < 0 ? 1 : 0]);
issued.sort((a, b) => a[0] - b[0]);
const issuedStarts = issued.map((m) => m[0]);
function issuedAt(day) {
  let lo = 0, hi = issued.length - 1;
  while (lo < hi) {
    const mid = (lo + hi + 1) >> 1;
    if (issuedStarts[mid] <= day) lo = mid;
    else hi = mid - 1;
  }
  return issued[lo];
}

// A month's name as DDBC writes it. Mirrors calendar/IssuedMonths.cpp.
const numerals = ['', '正', '二', '三', '四', '五', '六', '七', '八', '九', '十', '十一', '十二'];
const branches = '子丑寅卯辰巳午未申酉戌亥';
function issuedLabel([, , year, month, leap]) {
  if (leap) {
    if (month === 9 && year >= -221 && year <= -104) return '後九';
    if (month === 12 && (year === 23 || year === 239)) return '後十二';
    return '閏' + numerals[month];
  }
  if (year >= 689 && year <= 699 && month >= 11) return month === 11 ? '正' : '臘';
  if (year >= 690 && year <= 700 && month === 1) return '一';
  if (year === 761 && month >= 11) return branches[month - 11];
  if (year === 762 && month <= 3) return branches[month + 1];
  return numerals[month];
}

// How a month's name is stored: its number and kind.
const Kind = { plain: 0, leap: 1, later: 2, la: 3, yi: 4, branch: 5 };
function parseLabel(label) {
  if (label.startsWith('閏')) return { number: numerals.indexOf(label.slice(1)), kind: Kind.leap };
  if (label.startsWith('後')) return { number: numerals.indexOf(label.slice(1)), kind: Kind.later };
  if (label === '臘') return { number: 12, kind: Kind.la };
  if (label === '一') return { number: 1, kind: Kind.yi };
  if (branches.includes(label)) return { number: branches.indexOf(label), kind: Kind.branch };
  const number = numerals.indexOf(label);
  if (number < 1) throw new Error(`a month named ${label}`);
  return { number, kind: Kind.plain };
}

// ---- Regimes, emperors, eras ------------------------------------------------

// A reign's years: DDBC names them by the ruler in brackets, （世宗） or (推古).
const isReign = (name) => name.startsWith('（') || name.startsWith('(');
// The day (from 1970-01-01) Korea's lunar year begins, as the Institute
// publishes it; the package writes it in the proleptic Gregorian calendar.
const korea = new KoreanLunarCalendar();
function koreanNewYear(year) {
  if (!korea.setLunarDate(year, 1, 1, false)) throw new Error(`no Korean new year ${year}`);
  const s = korea.getSolarCalendar();
  return Math.round(Date.UTC(s.year, s.month - 1, s.day) / 864e5);
}
const kFirstKoreanDay = -211432;  // lunar 1391-01-01 in the Korean calendar
const regimes = [], emperors = [], eras = [], overrides = [], yearStarts = [];
const problems = [];
const hant = new Set();

function load(file, country, mended = fixes) {
  const t = tables(file);
  const namesOf = (rows) => {
    const byId = new Map();
    // The names in Chinese characters, not the Hangul (one name's language
    // is left unknown).
    for (const [id, name, ranking, language] of rows) {
      if (language === 10) continue;
      if (!byId.has(id)) byId.set(id, []);
      byId.get(id).push({ name, ranking });
    }
    for (const list of byId.values()) list.sort((a, b) => a.ranking - b.ranking);
    return byId;
  };
  const dynastyNames = namesOf(t.t_dynasty_names);
  const emperorNames = namesOf(t.t_emperor_names);
  const eraNames = namesOf(t.t_era_names);
  const emperorDynasty = new Map(t.t_emperor.map(([id, dynasty]) => [id, dynasty]));
  const eraEmperor = new Map(t.t_era.map(([id, emperor]) => [id, emperor]));
  const monthsOf = new Map();
  for (const row of t.t_month) {
    for (const fix of mended.get(row[0]) || []) row[fix.field] = fix.value;
    const [id, year, , name, , era, first, last, , startFrom, status] = row;
    if (!monthsOf.has(era)) monthsOf.set(era, []);
    monthsOf.get(era).push({ id, year, name, first: first - kUnixJd, last: last - kUnixJd, start: first - kUnixJd - (startFrom - 1), status });
  }
  for (const list of monthsOf.values()) list.sort((a, b) => a.first - b.first);
  for (const list of country === 'cn' ? monthsOf.values() : [])
    for (const m of list)
      if (m.last - m.start + 1 > 30) problems.push(`t_month ${m.id} (${m.name}, year ${m.year}) runs ${m.last - m.start + 1} days`);
  // A month does not follow a month of its own name: where a record of a
  // regime begins within 30 days of the start of one of the same name, after
  // it ends, it is the rest of that month (an era begun inside it), whatever
  // day DDBC says it starts from.
  const byDynasty = new Map();
  for (const [era, list] of monthsOf) {
    const dynasty = emperorDynasty.get(eraEmperor.get(era));
    if (!byDynasty.has(dynasty)) byDynasty.set(dynasty, []);
    byDynasty.get(dynasty).push(...list);
  }
  for (const list of byDynasty.values()) {
    list.sort((a, b) => a.first - b.first || a.start - b.start);
    for (let i = 1; i < list.length; ++i) {
      const a = list[i - 1], b = list[i];
      if (b.name === a.name && b.first > a.last && b.first - a.start < 30) b.start = a.start;
      // Two months of a regime do not share a day.
      if (country === 'cn' && b.name !== a.name && b.first <= a.last && b.start !== a.start)
        problems.push(`t_month ${b.id} (${b.name}, year ${b.year}) begins on a day of t_month ${a.id} (${a.name})`);
    }
  }
  return { dynastyNames, emperorNames, eraNames, emperorDynasty, eraEmperor, monthsOf, country };
}

const fixes = readFixes();

const chinese = load('authority_time_chinese.sql', 'cn');
const korean = load('authority_time_korean.sql', 'kr');
const japanese = load('authority_time_japanese.sql', 'jp', readFixes(path.join(__dirname, '../japanese/fixes.txt')));
for (const names of [japanese.dynastyNames, japanese.emperorNames, japanese.eraNames])
  for (const list of names.values()) for (const n of list) japaneseNames.add(n.name);

// Japan's lunar year of each month's first day: the year in which the last
// 正月 began (DDBC's months are the calendar's, without a gap).
const japaneseYearOf = (() => {
  const starts = [];
  for (const list of japanese.monthsOf.values()) for (const m of list) starts.push(m);
  starts.sort((a, b) => a.start - b.start);
  const years = new Map();
  let year = 0;
  for (const m of starts) {
    if (m.name === '正') year = new Date((m.start + 15) * 864e5).getUTCFullYear();
    years.set(m.start, year);
  }
  return (m) => years.get(m.start);
})();

// Japan's eras in CLDR: their Latin names (root) by their Japanese ones,
// and the first days of the eras since 大正.
const cldrJapanese = (() => {
  const read = (f) => fs.readFileSync(path.join(cldr, f), 'utf8');
  const erasOf = (xml) => {
    const cal = xml.match(/<calendar type="japanese">[\s\S]*?<\/calendar>/)[0];
    const abbr = cal.match(/<eraAbbr>([\s\S]*?)<\/eraAbbr>/)[1];
    return new Map([...abbr.matchAll(/<era type="(\d+)">([^<]*)<\/era>/g)].map((m) => [Number(m[1]), m[2]]));
  };
  const ja = erasOf(read('main/ja.xml')), root = erasOf(read('main/root.xml'));
  const supplemental = read('supplemental/supplementalData.xml').match(/<calendar type="japanese">[\s\S]*?<\/calendar>/)[0];
  const starts = new Map([...supplemental.matchAll(/<era type="(\d+)" start="(-?\d+)-(\d+)-(\d+)"/g)]
    .map((m) => [Number(m[1]), Date.UTC(Number(m[2]), Number(m[3]) - 1, Number(m[4])) / 864e5]));
  const latin = new Map();
  for (const [type, name] of ja) latin.set(name, root.get(type).replace(/ \(.*\)$/, ''));
  const modern = [...ja].filter(([type]) => type >= 232).map(([type, name]) => ({ name, latin: latin.get(name), first: starts.get(type) }));
  return { latin, modern };
})();
// 明治 began on 明治元年九月八日, 23 October 1868, as DDBC has it; its years
// are Gregorian from 1873 (明治6年). CLDR gives the eras after it Gregorian
// first days.
const kGregorianJapanFirstDay = Date.UTC(1873, 0, 1) / 864e5;
const kLibraryLastDay = Date.UTC(32767, 11, 31) / 864e5;

const regimeIndex = new Map(), emperorIndex = new Map();
// aliases.txt: a regime's DDBC name → the other names sources write.
const aliases = new Map(
  fs.readFileSync(path.join(__dirname, 'aliases.txt'), 'utf8')
    .split('\n')
    .filter((l) => l.trim() && !l.startsWith('#'))
    .map((l) => {
      const [name, ...others] = l.trim().split(/\s+/);
      return [name, others];
    }),
);
const aliased = new Set();
// Japan is one regime but while its two courts kept their own eras
// (1331–1392): DDBC's 持明院統 (北朝) and 大覚寺統 (南朝) then.
const kJapaneseCourts = new Map([[108, ['北朝', '持明院統']], [109, ['南朝', '大覚寺統']]]);
function regimeOf(source, dynasty) {
  if (source.country === 'jp') {
    const court = kJapaneseCourts.get(dynasty);
    const key = 'jp' + (court ? court[0] : '日本');
    if (!regimeIndex.has(key)) {
      const names = court || ['日本'];
      regimeIndex.set(key, regimes.length);
      regimes.push({ names, country: 'jp', months: new Map() });
      names.forEach((n) => hant.add(n));
    }
    return regimeIndex.get(key);
  }
  const key = source.country + dynasty;
  if (!regimeIndex.has(key)) {
    const list = source.dynastyNames.get(dynasty).map((n) => n.name);
    for (const n of [...list]) if (aliases.has(n)) list.push(...aliases.get(n)), aliased.add(n);
    regimeIndex.set(key, regimes.length);
    regimes.push({ names: list, country: source.country, months: new Map() });
    list.forEach((n) => hant.add(n));
  }
  return regimeIndex.get(key);
}
function emperorOf(source, emperor) {
  const key = source.country + emperor;
  if (!emperorIndex.has(key)) {
    const list = source.emperorNames.get(emperor);
    emperorIndex.set(key, emperors.length);
    emperors.push({ names: list.map((n) => n.name), regime: regimeOf(source, source.emperorDynasty.get(emperor)) });
    list.forEach((n) => hant.add(n.name));
  }
  return emperorIndex.get(key);
}

// Splits an era's months into runs of consecutive days whose years do not
// go back (an era counted again from 元年 is a run of its own).
function runs(months) {
  const out = [[months[0]]];
  for (let i = 1; i < months.length; ++i) {
    const prev = out[out.length - 1];
    const last = prev[prev.length - 1];
    if (months[i].first === last.last + 1 && months[i].year >= last.year) prev.push(months[i]);
    else out.push([months[i]]);
  }
  return out;
}

for (const source of [chinese, korean, japanese]) {
  for (const [era, allMonths] of source.monthsOf) {
    let months = allMonths;
    if (source.country === 'kr') months = months.filter((m) => m.last >= kFirstKoreanDay);
    // The Republic's years are Gregorian, and the library tells them itself.
    if (source.dynastyNames.get(source.emperorDynasty.get(source.eraEmperor.get(era)))[0].name === '民國') continue;
    if (!months.length) continue;
    const emperor = emperorOf(source, source.eraEmperor.get(era));
    const regime = emperors[emperor].regime;
    // An era without a name (one month run of 唐德宗's) is a reign's years.
    const eraName = (source.eraNames.get(era) || [{ name: '（無年號）' }]).map((n) => n.name);
    eraName.forEach((n) => hant.add(n));
    // Each month follows the one before: the next number, or a second month
    // of the same number; a slip in DDBC is mended in fixes.txt.
    const order = (name) => {
      const { number, kind } = parseLabel(name);
      return kind === Kind.branch ? ((number + 10) % 12) + 1 : number;
    };
    for (let i = 1; i < months.length; ++i) {
      const a = months[i - 1], b = months[i];
      if (b.first !== a.last + 1 || b.start === a.start) continue;  // the rest of a month an era was split in
      const na = order(a.name), nb = order(b.name);
      const second = parseLabel(b.name).kind === Kind.leap || parseLabel(b.name).kind === Kind.later;
      const ok = second ? nb === na : nb === (na % 12) + 1 || (parseLabel(a.name).kind === Kind.la && nb === 1) || parseLabel(b.name).kind === Kind.la || (b.year !== a.year && nb === 1);
      if (!ok) problems.push(`${source.eraNames.get(era) ? source.eraNames.get(era)[0].name : era} ${b.year}: month ${b.name} (t_month ${b.id}) after ${a.name}`);
    }
    // A Japanese reign DDBC counts from its accession counts its first
    // months and the next year alike as year 1 (弘文天皇, 671–672): each part
    // is a run of its own, so that both are 元年, as DDBC and the histories
    // have them.
    const split = (run) => {
      if (source.country !== 'jp') return [run];
      const at = run.findIndex((m, i) => i > 0 && m.name === '正' && m.year === run[i - 1].year);
      return at < 0 ? [run] : [run.slice(0, at), ...split(run.slice(at))];
    };
    for (const run of runs(months).flatMap(split)) {
      const first = Math.max(run[0].first, source.country === 'kr' ? kFirstKoreanDay : -Infinity);
      const standard = run.filter((m) => m.status === 'S');
      const record = {
        emperor,
        regime,
        names: eraName,
        first,
        last: run[run.length - 1].last,
        standardFirst: standard.length ? standard[0].first : 0,
        standardLast: standard.length ? standard[standard.length - 1].last : -1,
        firstYear: run[0].year,
        yearStart: yearStarts.length,
        years: 0,
        baseYear: 0,
      };
      if (source.country === 'cn') {
        // The months the regime kept, where they are not the issued ones. An
        // era that names a month otherwise than the rest of its regime (唐肃宗's
        // months named by branch) keeps its months apart.
        const conflicts = (r) => run.some((m) => {
          const seen = regimes[r].months.get(m.start);
          return seen && seen.name !== m.name;
        });
        if (conflicts(record.regime)) {
          record.regime = regimes.length;
          regimes.push({ ...regimes[regime], months: new Map(), copyOf: regime });
        }
        const own = regimes[record.regime].months;
        for (const m of run) {
          const seen = own.get(m.start);
          own.set(m.start, { start: m.start, last: Math.max(m.last, seen ? seen.last : m.last), name: m.name, id: m.id });
        }
        // The first day of each year of the era.
        let year = run[0].year;
        yearStarts.push(first);
        for (const m of run) {
          if (m.year === year) continue;
          if (m.year !== year + 1) problems.push(`${eraName[0]}: year ${m.year} after ${year}`);
          year = m.year;
          yearStarts.push(m.first);
        }
        record.years = yearStarts.length - record.yearStart;
      } else if (source.country === 'jp') {
        // Japan: an era year is the Japanese calendar's lunar year (from its
        // 正月) before 1873, and the Gregorian year from 1873.
        record.baseYear = japaneseYearOf(run[0]) - run[0].year + 1;
        record.latin = cldrJapanese.latin.get(eraName[0]) || '';
        record.standardFirst = record.first;
        record.standardLast = record.last;
        // 明治 runs on to its end, past DDBC's last month.
        if (eraName[0] === '明治') record.last = record.standardLast = cldrJapanese.modern[1].first - 1;
      } else {
        // Korea: a reign year is the Korean calendar's lunar year, and a reign
        // that DDBC begins with 正月 or ends with 十二月 begins and ends with
        // the Institute's, which may fall a day from DDBC's.
        const firstYearMonth = run.find((m) => m.name === '正');
        if (!firstYearMonth) problems.push(`${eraName[0]}: no 正月`);
        else record.baseYear = new Date((firstYearMonth.first + 15) * 864e5).getUTCFullYear() - firstYearMonth.year + 1;
        const lunarYear = (m) => record.baseYear + m.year - 1;
        if (run[0].name === '正' && run[0].start === run[0].first) record.first = Math.max(koreanNewYear(lunarYear(run[0])), kFirstKoreanDay);
        const last = run[run.length - 1];
        if (last.name.endsWith('十二') && last.last - last.start >= 28) record.last = koreanNewYear(lunarYear(last) + 1) - 1;
      }
      eras.push(record);
    }
  }
}

// DDBC counts a Japanese era's years from 1 again where it splits it at a
// new emperor (観応 under 後光厳 is its 3rd year, 永徳 under 後小松 its 2nd)
// or between the courts (北朝 建武 from 1336 is its 3rd year). Japan named
// no two eras alike, so each takes the years of its first record.
{
  const firstOf = new Map();
  for (const e of eras) {
    if (regimes[e.regime].country !== 'jp' || isReign(e.names[0])) continue;
    const seen = firstOf.get(e.names[0]);
    if (!seen || e.first < seen.first) firstOf.set(e.names[0], e);
  }
  const lastOf = new Map();
  for (const e of [...eras].sort((a, b) => a.first - b.first)) {
    if (regimes[e.regime].country !== 'jp' || isReign(e.names[0])) continue;
    const before = lastOf.get(e.names[0]);
    if (before !== undefined && e.first - before > 366) problems.push(`two Japanese eras named ${e.names[0]}`);
    lastOf.set(e.names[0], Math.max(e.last, before ?? -Infinity));
    e.baseYear = firstOf.get(e.names[0]).baseYear;
  }
}

// Japan's eras from 大正 on, which DDBC lists without months, from CLDR;
// each runs to the day before the next, and 令和 to the library's last day.
{
  const jp = regimeOf(japanese, 113);
  const emperorNames = ['大正天皇', '昭和天皇', '明仁', '徳仁'];
  const modern = cldrJapanese.modern;
  if (modern[0].name !== '明治' || modern.length !== 5) problems.push('CLDR: the modern eras are not 明治 … 令和');
  modern.slice(1).forEach((e, k) => {
    emperors.push({ names: [emperorNames[k]], regime: jp });
    hant.add(emperorNames[k]);
    hant.add(e.name);
    japaneseNames.add(emperorNames[k]).add(e.name);
    const last = k + 2 < modern.length ? modern[k + 2].first - 1 : kLibraryLastDay;
    eras.push({ emperor: emperors.length - 1, regime: jp, names: [e.name], first: e.first, last, standardFirst: e.first,
      standardLast: last, firstYear: 1, yearStart: yearStarts.length, years: 0,
      baseYear: new Date(e.first * 864e5).getUTCFullYear(), latin: e.latin });
  });
  if (modern[1].first < kGregorianJapanFirstDay) problems.push('CLDR: 大正 before 1873');
}

// A reign counted again from 元年 (汉文帝, 汉景帝): its later counts are
// 中元 and 后元, as historians write them, so that each year has one name.
{
  const byEmperor = new Map();
  for (const e of eras) if (isReign(e.names[0]) && regimes[e.regime].country !== 'jp') (byEmperor.get(e.emperor) || byEmperor.set(e.emperor, []).get(e.emperor)).push(e);
  for (const list of byEmperor.values()) {
    list.sort((a, b) => a.first - b.first);
    // A count begins with 元年; a run that carries on another count (秦二世's
    // first months, still 始皇三十七年) does not.
    const counts = [];
    for (const e of list) {
      if (!counts.length || (e.firstYear === 1 && counts.some((c) => c[0].firstYear === 1))) counts.push([]);
      counts[counts.length - 1].push(e);
    }
    const names = counts.length === 2 ? ['後元'] : counts.length === 3 ? ['中元', '後元'] : [];
    if (counts.length > 3) problems.push(`${emperors[list[0].emperor].names[0]}: ${counts.length} counts of reign years`);
    // Named with the emperor (文帝後元), and by the count alone as well.
    const emperor = emperors[list[0].emperor].names[0];
    counts.slice(1).forEach((c, k) => c.forEach((e) => {
      e.names = [emperor + names[k], names[k]];
      e.names.forEach((n) => hant.add(n));
    }));
  }
}

// Regimes in the order of their first days, as a day's era dates list them.
{
  const firstOf = regimes.map(() => Infinity);
  for (const e of eras) firstOf[e.regime] = Math.min(firstOf[e.regime], e.first);
  const order = regimes.map((_, i) => i).sort((a, b) => firstOf[a] - firstOf[b] || a - b);
  const to = new Map(order.map((old, i) => [old, i]));
  const sorted = order.map((old) => regimes[old]);
  for (const r of sorted) if (r.copyOf !== undefined) r.copyOf = to.get(r.copyOf);
  for (const e of emperors) e.regime = to.get(e.regime);
  for (const e of eras) e.regime = to.get(e.regime);
  regimes.splice(0, regimes.length, ...sorted);
}

// A regime's months against the issued ones: keep those that differ.
for (const r of regimes) {
  if (r.country !== 'cn') continue;
  const list = [...r.months.values()].sort((a, b) => a.start - b.start);
  r.overrideStart = overrides.length;
  for (const m of list) {
    const i = issuedAt(m.start);
    const days = m.last - m.start + 1;
    // A regime's calendar may begin a month a day or two from the issued
    // one, not a week: such a start is a slip in the data.
    const near = Math.min(Math.abs(m.start - i[0]), Math.abs(i[0] + i[1] - m.start));
    if (near > 3) problems.push(`${r.names[0]}: a month ${m.name} from day ${m.start} (t_month ${m.id}), ${near} days from a month of the calendar as issued`);
    const same = i[0] === m.start && issuedLabel(i) === m.name && (days === i[1] || m.last < i[0] + i[1] - 1);
    if (same) continue;
    // A month whose end DDBC does not tell (the regime's last) keeps the
    // issued length.
    const next = list.find((n) => n.start > m.start);
    const length = next && next.start - m.start <= 30 ? next.start - m.start : days >= 29 ? days : i[0] + i[1] - m.start;
    if (length < 29 || length > 30) {
      if (length < 1 || length > 30) problems.push(`${r.names[0]}: a month of ${length} days from day ${m.start}`);
    }
    overrides.push({ start: m.start, length, ...parseLabel(m.name) });
  }
  r.overrideCount = overrides.length - r.overrideStart;
}
for (const name of aliases.keys()) if (!aliased.has(name)) problems.push(`aliases.txt: no regime ${name}`);
if (problems.length) {
  console.error(problems.slice(0, 40).join('\n'));
  console.error(`${problems.length} problems`);
}

// ---- The table -----------------------------------------------------------

const hans = simplified([...hant]);
// Names go into JSON as they are: none may hold a quote, a backslash or a
// control character.
for (const n of [...hant, ...hans.values()]) if (/["\\\u0000-\u001f]/.test(n)) throw new Error(`a name JSON would escape: ${n}`);
const q = (text) => JSON.stringify(text);  // a C++ literal of the same UTF-8 bytes

// The words a date may name: every name of a regime, an emperor or an era,
// in both scripts, sorted by their bytes for a binary search.
const words = [];
const addWord = (text, kind, index) => words.push({ text, kind, index });
regimes.forEach((r, i) => {
  if (r.copyOf !== undefined) return;
  for (const n of r.names) for (const t of new Set([n, hans.get(n)])) addWord(t, 0, i);
});
emperors.forEach((e, i) => {
  for (const n of e.names) for (const t of new Set([n, hans.get(n)])) addWord(t, 1, i);
});
eras.forEach((e, i) => {
  for (const n of e.names) if (!isReign(n)) for (const t of new Set([n, hans.get(n)])) addWord(t, 2, i);
});
const bytes = (t) => Buffer.from(t, 'utf8');
words.sort((a, b) => Buffer.compare(bytes(a.text), bytes(b.text)) || a.kind - b.kind || a.index - b.index);
const uniqueWords = words.filter((w, i) => i === 0 || w.text !== words[i - 1].text || w.kind !== words[i - 1].kind || w.index !== words[i - 1].index);

const header = `// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen
// The eras of China (−220…1912), the reign years of Korea's kings
// (1391…1895) and the eras of Japan (593…), from the DDBC Time Authority
// Database (Dharma Drum Buddhist College; CC BY-SA 3.0),
// tools/tablegen/eras/ddbc, and Unicode CLDR for Japan's since 大正.
#pragma once

#include <cstdint>

namespace tavrel::detail {

// A regime that kept its own calendar: its months are the calendar as
// issued (or Korea's, or Japan's) but for the months listed here.
struct EraRegime {
    const char* hant;
    const char* hans;
    std::uint8_t country;  // 0 China, 1 Korea, 2 Japan
    std::uint16_t monthBegin, monthCount;  // in kEraMonths
};

// A month a regime kept otherwise than the calendar as issued.
struct EraMonth {
    std::int32_t firstDay;  // from 1970-01-01
    std::uint8_t length;    // days
    std::uint8_t number;    // 1…12, or a branch (0 子 … 11 亥) for kind 5
    std::uint8_t kind;      // 0 plain, 1 閏, 2 後, 3 臘 (12), 4 一 (1), 5 named by its branch
};

struct EraEmperor {
    const char* hant;
    const char* hans;
    std::uint16_t regime;  // whose name the emperor is told with
};

// A run of an era's days: an era that was broken off, or counted again
// from 元年, has more than one.
struct EraRecord {
    const char* hant;  // the era's name; "" for a reign's years (a king's, or 秦始皇's)
    const char* hans;
    std::uint16_t emperor;
    std::uint16_t regime;      // whose months the era is told in
    std::int32_t firstDay, lastDay;
    std::int32_t standardFirst, standardLast;  // outside: DDBC marks the era as used beyond its reign
    std::uint16_t firstYear;   // the era year of the run's first day
    std::uint16_t yearCount;   // years in kEraYearStarts (China)
    std::uint32_t yearStart;   // the first day of each year, from firstYear on (China)
    std::int16_t baseYear;     // the lunar year of 元年 (Korea and Japan: years turn at the calendar's 正月)
    const char* latin;         // Japan: the era's name in Latin letters, as CLDR writes it ("Reiwa"), or ""
};

// A name a date may begin with: a regime's (kind 0), an emperor's (1) or an era's (2).
struct EraWord {
    const char* text;
    std::uint8_t length;  // bytes
    std::uint8_t kind;
    std::uint16_t index;
};

extern const EraRegime kEraRegimes[${regimes.length}];
extern const EraMonth kEraMonths[${overrides.length}];
extern const EraEmperor kEraEmperors[${emperors.length}];
extern const EraRecord kEraRecords[${eras.length}];
extern const std::int32_t kEraYearStarts[${yearStarts.length}];
extern const EraWord kEraWords[${uniqueWords.length}];

}  // namespace tavrel::detail
`;
const lines = [];
lines.push(`const EraRegime kEraRegimes[${regimes.length}] = {`);
for (const r of regimes)
  lines.push(`    {${q(r.names[0])}, ${q(hans.get(r.names[0]))}, ${{ cn: 0, kr: 1, jp: 2 }[r.country]}, ${r.overrideStart || 0}, ${r.overrideCount || 0}},`);
lines.push('};', '', `const EraMonth kEraMonths[${overrides.length}] = {`);
for (const m of overrides) lines.push(`    {${m.start}, ${m.length}, ${m.number}, ${m.kind}},`);
lines.push('};', '', `const EraEmperor kEraEmperors[${emperors.length}] = {`);
for (const e of emperors) lines.push(`    {${q(e.names[0])}, ${q(hans.get(e.names[0]))}, ${e.regime}},`);
lines.push('};', '', `const EraRecord kEraRecords[${eras.length}] = {`);
for (const e of eras) {
  const [t, h] = isReign(e.names[0]) ? ['', ''] : [e.names[0], hans.get(e.names[0])];
  lines.push(`    {${q(t)}, ${q(h)}, ${e.emperor}, ${e.regime}, ${e.first}, ${e.last}, ${e.standardFirst}, ${e.standardLast}, ${e.firstYear}, ${e.years}, ${e.yearStart}, ${e.baseYear}, ${q(e.latin || '')}},`);
}
lines.push('};', '', `const std::int32_t kEraYearStarts[${yearStarts.length}] = {`);
for (let i = 0; i < yearStarts.length; i += 10) lines.push('    ' + yearStarts.slice(i, i + 10).join(', ') + ',');
lines.push('};', '', `const EraWord kEraWords[${uniqueWords.length}] = {`);
for (const w of uniqueWords) lines.push(`    {${q(w.text)}, ${bytes(w.text).length}, ${w.kind}, ${w.index}},`);
lines.push('};');
const source = `// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen
#include "EraTable.h"

namespace tavrel::detail {

// clang-format off
${lines.join('\n')}
// clang-format on

}  // namespace tavrel::detail
`;
fs.writeFileSync(path.join(out, 'EraTable.h'), header);
fs.writeFileSync(path.join(out, 'EraTable.cpp'), source);
console.log(`${regimes.length} regimes, ${emperors.length} emperors, ${eras.length} eras, ${overrides.length} months of their own, ${yearStarts.length} year starts, ${uniqueWords.length} words`);
