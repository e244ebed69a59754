// Questions without an answer throw TavrelError with the library's reason,
// never a wrong value; wrong types throw TypeError.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { tavrel } from './support.mjs';

const { TavrelError } = tavrel;
const throwsTavrel = (f, message) => assert.throws(f, (e) => e instanceof TavrelError && e.name === 'TavrelError' && message.test(e.message));

test('dates that do not exist', () => {
  throwsTavrel(() => tavrel.toLunar('2023-02-29'), /no such day in that month/);
  throwsTavrel(() => tavrel.toLunar('1582-10-10'), /dropped/);
  throwsTavrel(() => tavrel.toLunar('2024-13-01'), /month/);
  throwsTavrel(() => tavrel.toLunar('yesterday'), /not a date/);
  for (const bad of ['2024-01-1/', '2024-0a-01', '20 4-01-01', '2024/01/01'])
    throwsTavrel(() => tavrel.toLunar(bad), /not a date|no such/);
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
  throwsTavrel(() => tavrel.toLunar('2024-01-01', { calendar: 'japanese' }), /unknown calendar/);
  throwsTavrel(() => tavrel.terms(2024, { lang: 'ja' }), /unknown language/);
  throwsTavrel(() => new tavrel.Arrangements('2027-02-30 off 春节'), /line 1/);
});

test('wrong types', () => {
  assert.throws(() => tavrel.toLunar(null), TypeError);
  assert.throws(() => tavrel.toLunar({}), TypeError);
  assert.throws(() => tavrel.toLunar(1.5), TypeError);
  assert.throws(() => tavrel.toGregorian('2024-01-01'), TypeError);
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
  const a = tavrel.almanac('2025-06-01');
  assert.ok(a.yi.length > 0 && a.page.includes('宜'));
  assert.ok(tavrel.pick('嫁娶', '2026-01-01', '2026-12-31').length > 0);
  assert.ok(tavrel.activities().includes('嫁娶'));
});
