// Era dates against the command: written day by day, read back, and the
// library's messages.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { command, isoDays, tavrel } from './support.mjs';

test('the era dates of every day of 220–280 and of 1911–1912, as the command writes them', () => {
  for (const [from, to] of [['0220-01-01', '0280-12-31'], ['1911-06-01', '1912-06-30']]) {
    const days = isoDays(tavrel.dayNumber(from), tavrel.dayNumber(to));
    const told = command(['--lang', 'zh-Hant', 'convert', '--era', '--json'], days.join('\n') + '\n');
    for (let i = 0; i < days.length; ++i) {
      const got = tavrel.eraDates(days[i], { lang: 'zh-Hant' });
      const want = told[i].eras.map(({ beyond_reign, ...e }) => ({ ...e, beyondReign: beyond_reign }));
      assert.deepEqual(got, want, days[i]);
      for (const e of got) {
        const text = (e.dynasty.endsWith(e.era) && e.era ? '' : e.dynasty) + e.text;
        let back;
        try {
          back = tavrel.fromEra(text);
        } catch (err) {
          // An era's name its regime used twice: the emperor tells them apart.
          back = tavrel.fromEra(e.dynasty + e.emperor + e.text);
        }
        assert.equal(back, days[i], text);
      }
    }
  }
});

test('era dates read like any date, and say why they are not one', () => {
  assert.equal(tavrel.fromEra('康熙五十二年三月十八'), '1713-04-12');
  assert.equal(tavrel.fromEra('吴嘉禾六年正月初一'), '0237-02-12');
  assert.equal(tavrel.dayNumber('魏青龙五年正月初一'), tavrel.dayNumber('0237-02-13'));
  assert.deepEqual(tavrel.toLunar('民国115年12月17日'), tavrel.toLunar('2026-12-17'));
  assert.throws(() => tavrel.fromEra('建武五年三月初一'), /names 3 eras: 东汉 光武帝 建武 \(25–56\)/);
  assert.throws(() => tavrel.fromEra('康熙六十五年正月初一'), /ended in its year 61/);
  assert.throws(() => tavrel.fromEra(42), TypeError);
  const notes = [];
  assert.equal(tavrel.fromEra('崇祯八十六年三月十八', { onNote: (n) => notes.push(n) }), '1713-04-12');
  assert.match(notes[0], /beyond its reign/);
  assert.deepEqual(tavrel.eraDates('-0300-01-01'), []);
});

test("Japan's eras as the command writes and reads them", () => {
  const days = isoDays(tavrel.dayNumber('1868-01-01'), tavrel.dayNumber('1873-12-31'));
  const told = command(['--calendar', 'japanese', 'convert', '--era', '--json'], days.join('\n') + '\n');
  for (let i = 0; i < days.length; ++i) {
    const got = tavrel.eraDates(days[i], { calendar: 'japanese' });
    assert.deepEqual(got.map((e) => e.text), told[i].eras.map((e) => e.text), days[i]);
    assert.equal(tavrel.fromEra(got[0].text, { calendar: 'japanese' }), days[i]);
  }
  assert.equal(tavrel.fromEra('R8.12.17'), '2026-12-17');
  assert.equal(tavrel.dayNumber('令和元年5月1日'), tavrel.dayNumber('2019-05-01'));
  assert.equal(tavrel.eraDates('2026-12-17', { calendar: 'japanese', lang: 'en' })[0].text, 'Reiwa 8, December 17');
  const notes = [];
  assert.equal(tavrel.fromEra('平成32年1月1日', { calendar: 'japanese', onNote: (n) => notes.push(n) }), '2020-01-01');
  assert.match(notes[0], /平成 ended on 2019-04-30/);
  assert.throws(() => tavrel.fromEra('明治5年12月3日', { calendar: 'japanese' }), /ended on its day 2/);
});
