// Every day of 1900-2200 both ways and every term of those years against the
// command's JSON, in each calendar; far years and the seams; and the batch
// calls against the single ones.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { command, isoDays, tavrel } from './support.mjs';

const FIRST = tavrel.dayNumber('1900-01-01'), LAST = tavrel.dayNumber('2200-12-31');

for (const calendar of ['chinese', 'korean', 'vietnamese', 'japanese']) {
  test(`every day of 1900-2200 both ways, ${calendar}`, () => {
    const days = isoDays(FIRST, LAST);
    const told = command(['convert', '--calendar', calendar, '--json'], days.join('\n') + '\n');
    assert.equal(told.length, days.length);
    for (let i = 0; i < days.length; ++i) {
      const l = tavrel.toLunar(days[i], { calendar });
      const t = told[i].lunar;
      if (l.year !== t.year || l.month !== t.month || l.day !== t.day || l.leap !== t.leap)
        assert.fail(`${days[i]}: ${JSON.stringify(l)} but the command says ${JSON.stringify(t)}`);
      if (tavrel.toGregorian(l, { calendar }) !== days[i]) assert.fail(`${days[i]} does not come back from ${l.text}`);
    }
  });
}

test('every term of 1900-2200 to the minute', () => {
  for (let year = 1900; year <= 2200; ++year) {
    const told = command(['terms', '--json', String(year)]);
    const got = tavrel.terms(year);
    assert.deepEqual(got.map((t) => [t.number, t.name, t.datetime]), told.map((t) => [t.number, t.name, t.datetime]), String(year));
  }
  // Korea's and Vietnam's terms carry their own offsets.
  assert.equal(tavrel.terms(2024, { calendar: 'korean' })[23].datetime, '2024-12-21T18:21:00+09:00');
  assert.equal(tavrel.terms(1958, { calendar: 'korean' })[23].datetime.slice(-6), '+08:30');
  assert.equal(tavrel.terms(2024, { calendar: 'vietnamese' })[23].datetime, '2024-12-21T16:21:00+07:00');
  // Japan's: Tokyo's mean time until 1888.
  assert.equal(tavrel.terms(2024, { calendar: 'japanese' })[23].datetime, '2024-12-21T18:21:00+09:00');
  assert.equal(tavrel.terms(1887, { calendar: 'japanese' })[23].datetime.slice(-6), '+09:19');
});

test('far years and the seams agree with the command', () => {
  const samples = ['-32768-01-01', '-32768-06-30', '-0850-01-01', '-0849-12-11', '-0849-12-12', '0000-03-01', '1000-02-01',
    '1582-10-04', '1582-10-15', '1899-12-31', '1900-01-01', '2200-12-31', '2201-01-01', '9999-12-31', '32767-12-31'];
  for (const calendar of ['chinese', 'korean', 'vietnamese', 'japanese']) {
    const days = calendar === 'japanese' ? samples.filter((d) => d >= '0593' && !d.startsWith('-')) : samples;
    const told = command(['convert', '--calendar', calendar, '--json'], days.join('\n') + '\n');
    days.forEach((day, i) => {
      const l = tavrel.toLunar(day, { calendar });
      assert.deepEqual([l.year, l.month, l.day, l.leap], [told[i].lunar.year, told[i].lunar.month, told[i].lunar.day, told[i].lunar.leap],
        `${calendar} ${day}`);
    });
  }
  // Korea's first published year, and the day the Julian calendar ended.
  assert.equal(tavrel.toGregorian({ year: 1391, month: 1, day: 1 }, { calendar: 'korean' }), '1391-02-05');
  assert.equal(tavrel.dateText(tavrel.dayNumber('1582-10-04') + 1), '1582-10-15');
});

test('where the calendars part', () => {
  assert.equal(tavrel.toGregorian({ year: 1985, month: 1, day: 1 }, { calendar: 'vietnamese' }), '1985-01-21');
  assert.equal(tavrel.toGregorian({ year: 1985, month: 1, day: 1 }), '1985-02-20');
  assert.equal(tavrel.toGregorian({ year: 2027, month: 1, day: 1 }, { calendar: 'korean' }), '2027-02-07');
  assert.equal(tavrel.toGregorian({ year: 2033, month: 11, day: 1, leap: true }, { calendar: 'japanese' }), '2033-12-22');
  assert.equal(tavrel.toLunar('1873-01-01', { calendar: 'japanese' }).text, '壬申年（猴）十二月初三');
  // The zodiac names of each calendar and language are kept apart.
  assert.equal(tavrel.toLunar('2023-01-22', { calendar: 'vietnamese' }).zodiac, '猫');
  assert.equal(tavrel.toLunar('2024-03-01', { calendar: 'japanese', lang: 'zh-Hans' }).zodiac, '龙');
  assert.equal(tavrel.toLunar('2024-03-01', { calendar: 'chinese', lang: 'zh-Hant' }).zodiac, '龍');
});

test('六曜 as the command tells it', () => {
  assert.equal(tavrel.rokuyo('2017-06-24'), '大安');
  assert.equal(tavrel.rokuyo('2026-09-25', { lang: 'en' }), 'Butsumetsu');
  const days = isoDays(tavrel.dayNumber('2026-01-01'), tavrel.dayNumber('2026-12-31'));
  const told = command(['convert', '--calendar', 'japanese', '--json'], days.join('\n') + '\n');
  days.forEach((d, i) => assert.equal(tavrel.rokuyo(d), told[i].rokuyo, d));
  assert.throws(() => tavrel.rokuyo('0500-01-01'), /593-02-07/);
  assert.equal(tavrel.rokuyo('2026-09-25', { lang: 'ja' }), '仏滅');
});

test('Japanese: the terms as Japan names them, the 旧暦 in figures, the 雑節', () => {
  assert.equal(tavrel.terms(2026, { calendar: 'japanese', lang: 'ja' })[4].name, '啓蟄');
  assert.equal(tavrel.toLunar('2033-12-22', { calendar: 'japanese', lang: 'ja' }).text, '癸丑年（牛）閏11月1日');
  const told = command(['--lang', 'ja', 'convert', '--json', '2026-05-02']);
  assert.deepEqual(told[0].festivals, ['八十八夜']);
  assert.deepEqual(tavrel.festivalsOn('2026-05-02', { calendar: 'japanese', lang: 'ja' }), ['八十八夜']);
  assert.equal(tavrel.toLunar('2023-01-22', { calendar: 'vietnamese', lang: 'vi' }).zodiac, 'Mèo');
  assert.equal(tavrel.festivals(2027, { calendar: 'korean', lang: 'ko' })[0].name, '설날');
});

test('the batch calls give what the single ones give', () => {
  const n = LAST - FIRST + 1;
  const days = new Int32Array(n).map((_, i) => FIRST + i);
  for (const calendar of ['chinese', 'korean']) {
    const cols = tavrel.toLunarBatch(days, { calendar });
    for (let i = 0; i < n; i += 37) {
      const l = tavrel.toLunar(days[i], { calendar });
      assert.deepEqual([cols.year[i], cols.month[i], cols.day[i], cols.leap[i]], [l.year, l.month, l.day, l.leap ? 1 : 0]);
    }
    assert.deepEqual(tavrel.toGregorianBatch(cols, { calendar }), days);
  }
});

// The historical reckoning rests on x87 extended precision, which
// WebAssembly has not: its emulation must give every day as the command,
// built for x87, does.
test('every day of -849 to 1899 as the x87 build tells it', () => {
  const first = tavrel.dayNumber('-0849-12-12'), last = tavrel.dayNumber('1899-12-31');
  const days = new Int32Array(last - first + 1).map((_, i) => first + i);
  const cols = tavrel.toLunarBatch(days);
  const dates = Array.from(days, (n) => tavrel.dateText(n));
  const told = command(['convert', '--json'], dates.join('\n') + '\n');
  assert.equal(told.length, days.length);
  for (let i = 0; i < days.length; ++i) {
    const t = told[i].lunar;
    if (cols.year[i] !== t.year || cols.month[i] !== t.month || cols.day[i] !== t.day || cols.leap[i] !== (t.leap ? 1 : 0))
      assert.fail(`${dates[i]}: ${cols.year[i]}-${cols.month[i]}-${cols.day[i]} but the command says ${JSON.stringify(t)}`);
  }
});
