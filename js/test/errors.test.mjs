// Questions without an answer throw TavrelError with the library's reason,
// never a wrong value; wrong types throw TypeError.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { command, tavrel } from './support.mjs';

const { TavrelError } = tavrel;
const throwsTavrel = (f, message) => assert.throws(f, (e) => e instanceof TavrelError && e.name === 'TavrelError' && message.test(e.message));

test('dates that do not exist', () => {
  throwsTavrel(() => tavrel.toLunar('2023-02-29'), /no such day in that month/);
  throwsTavrel(() => tavrel.toLunar('1582-10-10'), /dropped/);
  throwsTavrel(() => tavrel.toLunar('2024-13-01'), /month/);
  throwsTavrel(() => tavrel.toLunar('yesterday'), /not a date/);
  for (const bad of ['2024-01-1/', '2024-0a-01', '20 4-01-01', '2024_01_01', '01/02/2024'])
    throwsTavrel(() => tavrel.toLunar(bad), /not a date|no such/);
  // Dates as people write them are the grammar's, here as in the command.
  for (const written of ['2024/01/01', '2024.1.1', '2024年1月1日'])
    assert.deepEqual(tavrel.toLunar(written), tavrel.toLunar('2024-01-01'));
  throwsTavrel(() => tavrel.toLunar(new Date('nonsense')), /Invalid Date/);
  throwsTavrel(() => tavrel.toGregorian({ year: 2024, month: 2, day: 1, leap: true }), /no such leap month/);
  throwsTavrel(() => tavrel.toGregorian({ year: 2024, month: 1, day: 30 }), /29 days|short|day 30/);
  throwsTavrel(() => tavrel.toGregorian({ year: 2024, month: 13, day: 1 }), /month/);
  throwsTavrel(() => tavrel.pillars('2024-01-01', '24:00'), /not a time|hour|argument/);
});

test('out of range', () => {
  throwsTavrel(() => tavrel.toLunar('40000-01-01'), /outside the years -32768 to 32767/);
  throwsTavrel(() => tavrel.terms(40000), /outside the years -32768 to 32767/);
  throwsTavrel(() => tavrel.toLunar(2 ** 31), /32-bit/);
  throwsTavrel(() => tavrel.status('1990-01-01'), /working days are known from 1995-05-01/);
  throwsTavrel(() => tavrel.toLunarBatch(new Int32Array([0, 1, 2 ** 30])), /index 2: /);
  throwsTavrel(() => tavrel.toLunar('2024-01-01', { calendar: 'martian' }), /unknown calendar/);
  // Japan's calendar begins with its first month on record, in 593.
  throwsTavrel(() => tavrel.toLunar('0500-01-01', { calendar: 'japanese' }), /593-02-07/);
  throwsTavrel(() => tavrel.toGregorian({ year: 592, month: 12, day: 1 }, { calendar: 'japanese' }), /593-02-07/);
  throwsTavrel(() => tavrel.terms(2024, { lang: 'fr' }), /unknown language/);
  throwsTavrel(() => new tavrel.Arrangements('2027-02-30 off 春节'), /line 1/);
});

test('wrong types', () => {
  assert.throws(() => tavrel.toLunar(null), TypeError);
  assert.throws(() => tavrel.toLunar({}), TypeError);
  assert.throws(() => tavrel.toLunar(1.5), TypeError);
  assert.throws(() => tavrel.toGregorian(20240101), TypeError);
  assert.throws(() => tavrel.toGregorian({ year: '2024', month: 1, day: 1 }), TypeError);
  assert.throws(() => tavrel.terms('2024'), TypeError);
  assert.throws(() => tavrel.toLunarBatch([1, 2, 3]), TypeError);
  assert.throws(() => tavrel.status('2024-01-01', { arrangements: {} }), TypeError);
});

test('working days and the almanac', () => {
  assert.equal(tavrel.isWorkday('2026-02-14'), true);
  assert.equal(tavrel.status('2026-02-16').holiday, '春节');
  assert.equal(tavrel.workdaysBetween('2026-01-01', '2026-12-31'), 248);
  assert.equal(tavrel.addWorkdays('2026-02-13', 5), '2026-02-27');
  const mine = new tavrel.Arrangements('2027-03-10 off 公司年会\n');
  assert.equal(tavrel.isWorkday('2027-03-10', { arrangements: mine }), false);
  assert.equal(tavrel.isWorkday('2027-03-10'), true);
  assert.ok(tavrel.almanacPage('2025-06-01').includes('宜'));
  assert.ok(tavrel.activities().includes('嫁娶') && tavrel.activitySynonyms().includes('搬家'));
});

test("Japan's and Korea's days off, as the command tells them", () => {
  for (const [country, year] of [['jp', 2019], ['kr', 2025], ['jp', 2031]]) {
    const told = command(['holidays', String(year), '--country', country, '--json']);
    assert.deepEqual(tavrel.holidays(year, { country }), told);
  }
  assert.equal(tavrel.status('2026-09-22', { country: 'jp' }).holiday, '国民の休日');
  assert.equal(tavrel.workdaysBetween('2025-01-01', '2025-12-31', { country: 'kr' }), 244);
  assert.equal(tavrel.addWorkdays('2019-04-26', 1, { country: 'JP' }), '2019-05-07');
  const mine = new tavrel.Arrangements('country: jp\n2026-09-24 off 創立記念日\n');
  assert.equal(tavrel.isWorkday('2026-09-24', { arrangements: mine, country: 'jp' }), false);
  assert.equal(tavrel.isWorkday('2026-09-24', { arrangements: mine }), true);
  const september = tavrel.monthView(2026, 9, { country: 'jp' });
  assert.equal(september.days[21].work, 'off');
  assert.equal(september.days[21].holiday, '国民の休日');
  throwsTavrel(() => tavrel.isWorkday('1948-07-19', { country: 'jp' }), /days off in Japan are known from 1948-07-20/);
  throwsTavrel(() => tavrel.isWorkday('2026-01-01', { country: 'tw' }), /unknown country "tw"/);
  assert.deepEqual(tavrel.COUNTRIES, ['cn', 'jp', 'kr']);
});

test('the chart of a birth, as the command casts it, on Intl clocks', () => {
  const births = [
    [['1990-05-20', '14:30', '--female'], ['1990-05-20', '14:30', { gender: 'female' }]],
    [['1986-09-14', '01:30', '--later'], ['1986-09-14', '01:30', { repeated: 'later' }]],
    [['1986-09-14', '01:30', '--earlier', '--tz', 'Asia/Shanghai'], ['1986-09-14', '01:30', { repeated: 'earlier', tz: 'Asia/Shanghai' }]],
    [['2024-06-01', '01:30:15', '--longitude', '75.99', '--solar-time', 'true', '--zi', '00', '--qiyun', 'shichen'],
      ['2024-06-01', '01:30:15', { longitude: 75.99, solarTime: 'true', zi: '00', qiyun: 'shichen' }]],
    [['1960-03-01', '12:00', '--tz', 'America/New_York'], ['1960-03-01', '12:00', { tz: 'America/New_York' }]],
    [['2000-01-01', '00:00', '--offset', '-03:30'], ['2000-01-01', '00:00', { offset: '-03:30' }]],
    [['1990-05-20', '14:30', '--years', '2024-2026'], ['1990-05-20', '14:30', { years: [2024, 2026] }]],
    // Far years, where WebAssembly's std::chrono::minutes of 32 bits once ran out (beyond 6051 and before -2112).
    [['12000-06-01', '12:00', '--offset', '+08:00'], ['12000-06-01', '12:00', { offset: '+08:00' }]],
    [['--offset', '+08:00', '--longitude', '110', '--solar-time', 'true', '--', '-5000-06-01', '12:00'],
      ['-5000-06-01', '12:00', { offset: '+08:00', longitude: 110, solarTime: 'true' }]],
    [['0800-06-01', '12:00', '--offset', '+08:00'], ['0800-06-01', '12:00', { offset: '+08:00' }]],
    // Short hours and the ends of months, read without the library; a year of three digits written with four.
    [['2024-02-29', '9:05', '--offset', '+08:00'], ['2024-02-29', '9:05', { offset: '+08:00' }]],
    [['2023-12-31', '23:59:59', '--offset', '+08:00'], ['2023-12-31', '23:59:59', { offset: '+08:00' }]],
    [['0099-01-31', '0:00:01', '--offset', '+08:00'], ['0099-01-31', '0:00:01', { offset: '+08:00' }]],
  ];
  for (const [args, [date, time, options]] of births)
    assert.deepEqual(tavrel.bazi(date, time, options), command(['bazi', '--json', ...args])[0], args.join(' '));
  throwsTavrel(() => tavrel.bazi('1986-05-04', '02:30'), /no such time in Asia\/Shanghai: its clocks went from 02:00 to 03:00/);
  throwsTavrel(() => tavrel.bazi('1986-09-14', '01:30'), /came twice in Asia\/Shanghai, at UTC\+09:00 and again at UTC\+08:00/);
  throwsTavrel(() => tavrel.bazi('2000-01-01', '12:00', { tz: 'Mars/Olympus' }), /unknown time zone/);
  throwsTavrel(() => tavrel.bazi('2000-01-01', '12:00', { solarTime: 'true' }), /need the birthplace/);
  for (const time of ['25:00', '9:5', '12:00:60', '1:2:3', '012:00', ' 12:00', '12:00:', '12.00', ''])
    throwsTavrel(() => tavrel.bazi('2000-01-01', time), /not a time/);
  throwsTavrel(() => tavrel.bazi('2023-02-29', '12:00'), /no such day in that month/);
  // The chart's numbers are read from the module's memory, which a large
  // batch makes grow: the chart after it is the chart before it.
  const before = tavrel.bazi('1990-05-20', '14:30', { offset: '+08:00' });
  tavrel.toLunarBatch(new Int32Array(4_000_000).fill(19000));
  assert.deepEqual(tavrel.bazi('1990-05-20', '14:30', { offset: '+08:00' }), before);
  // The library's own refusal, through the chart's numbers.
  throwsTavrel(() => tavrel.bazi('32767-12-31', '12:00', { offset: '+08:00' }), /^outside the years -32768 to 32767$/);
});

// The almanac: the command's record, keys in camelCase, and pick with the
// words people write and a person's arrangements.
const camel = (k) => k.replace(/_([a-z])/g, (_, c) => c.toUpperCase());
const camelDeep = (v) => Array.isArray(v) ? v.map(camelDeep)
  : v && typeof v === 'object' ? Object.fromEntries(Object.entries(v).map(([k, x]) => [camel(k), camelDeep(x)])) : v;

test('the almanac is the command\'s record', () => {
  const [want] = command(['almanac', '--json', '2024-07-21']);
  const got = tavrel.almanac('2024-07-21');
  assert.deepEqual(got, camelDeep(want));
  assert.deepEqual(Object.keys(got), [...tavrel.ALMANAC_FIELDS]);
  assert.deepEqual([...tavrel.ALMANAC_FIELDS], Object.keys(want).map(camel));
  const [hant] = command(['--lang', 'zh-Hant', 'almanac', '--json', '2024-12-08']);
  assert.deepEqual(tavrel.almanac('2024-12-08', { lang: 'zh-Hant' }), camelDeep(hant));
  assert.deepEqual(tavrel.almanac('2024-12-08', { lang: 'zh-Hant' }).ji, ['諸事不宜']);
});

test('pick', () => {
  const days = tavrel.pick('嫁娶', '2026-01-01', '2026-12-31', { off: true, huangdao: true });
  assert.ok(days.length > 0);
  for (const a of days) {
    assert.ok(a.yi.includes('嫁娶') && !a.ji.includes('嫁娶') && a.godType === '黄道');
    assert.equal(tavrel.isWorkday(a.date), false);
  }
  const dates = (list) => list.map((a) => a.date);
  assert.deepEqual(dates(tavrel.pick('结婚', '2026-01-01', '2026-03-31')), dates(tavrel.pick('嫁娶', '2026-01-01', '2026-03-31')));
  assert.ok(tavrel.pick('開市', '2026-01-01', '2026-01-31').length > 0);
  assert.throws(() => tavrel.pick('结昏', '2026-01-01', '2026-01-31'), /closest are 嫁娶/);
  let worked = '';
  for (let d = 1; d <= 28; ++d) worked += `2027-02-${String(d).padStart(2, '0')} work 春节\n`;
  const mine = new tavrel.Arrangements(worked);
  assert.ok(tavrel.pick('祭祀', '2027-02-01', '2027-02-28', { off: true }).length > 0);
  assert.equal(tavrel.pick('祭祀', '2027-02-01', '2027-02-28', { off: true, arrangements: mine }).length, 0);
});

test('a reversed span says so, as Python does', () => {
  for (const f of [() => tavrel.workdaysBetween('2026-03-01', '2026-01-01'), () => tavrel.pick('嫁娶', '2026-03-01', '2026-01-01')])
    assert.throws(f, (e) => e instanceof tavrel.TavrelError && e.message === 'the span begins after it ends');
});
