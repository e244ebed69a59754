// The month cell: the page's cells are the terminal's, day by day, in years
// where terms fall on festivals (雨水 on 元宵 in 2000, 清明 and 冬至 every year).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

import { cli, command, tavrel } from './support.mjs';

// A line of the terminal grid cut into its seven cells of six columns, by
// display width (a CJK character takes two).
function cells(line) {
  const out = [];
  let cell = '', width = 0;
  for (const ch of line) {
    const w = /[\u1100-\u115f\u2e80-\ua4cf\uac00-\ud7a3\uf900-\ufaff\uff00-\uff60\uffe0-\uffe6]/u.test(ch) ? 2 : 1;
    if (width + w > 6) {
      out.push(cell.trim());
      cell = '';
      width = -1;  // the space between cells
    }
    if (width >= 0) cell += ch;
    width += w;
  }
  out.push(cell.trim());
  while (out.length < 7) out.push('');
  return out;
}

// Each day of the month as `tavrel cal` shows it: its label and its 休 or 班.
function terminalMonth(year, month) {
  const r = spawnSync(cli, ['cal', String(month), String(year)], { encoding: 'utf8', env: { ...process.env, NO_COLOR: '1' } });
  assert.equal(r.status, 0, r.stderr);
  const lines = r.stdout.split('\n');
  const days = [];
  for (let i = 2; i + 1 < lines.length && /^\s*\d/.test(lines[i]); i += 2) {
    const numbers = cells(lines[i]), labels = cells(lines[i + 1]);
    for (let c = 0; c < 7; ++c) {
      const m = /^(\d+)(休|班)?$/.exec(numbers[c]);
      if (m) days.push({ day: Number(m[1]), work: m[2] || '', label: labels[c] });
    }
  }
  return { title: lines[0].trim(), days };
}

test('the page and the terminal show the same cells', () => {
  for (const year of [2000, 2001, 2015, 2020, 2023, 2026]) {
    for (let month = 1; month <= 12; ++month) {
      const want = terminalMonth(year, month);
      const view = tavrel.monthView(year, month);
      assert.equal(view.title, want.title, `${year}-${month}`);
      assert.deepEqual(view.days.map((c) => ({ day: c.day, work: c.workText, label: c.label })), want.days, `${year}-${month}`);
    }
  }
  const lantern = tavrel.monthView(2000, 2).days[18];
  assert.equal(lantern.label, '元宵');
  assert.equal(lantern.mark, 'festival');
  assert.equal(tavrel.termOn('2000-02-19').name, '雨水');
});

// Every leap month's first and last day of 1900–2200 as the command prints
// it in each language reads back, through the command and through the
// package, to its day.
test('every printed leap month reads back in every language', () => {
  const leapDays = [];
  for (let year = 1900; year <= 2200; ++year) {
    for (let month = 1; month <= 12; ++month) {
      let first;
      try {
        first = tavrel.toGregorian({ year, month, day: 1, leap: true });
      } catch (e) {
        if (e instanceof tavrel.TavrelError) continue;
        throw e;
      }
      leapDays.push(first);
      const next = tavrel.dayNumber(first) + 29;
      const last = tavrel.toLunar(tavrel.dateText(next)).leap ? next : next - 1;
      leapDays.push(tavrel.dateText(last));
    }
  }
  assert.ok(leapDays.length > 200);
  for (const lang of tavrel.LANGUAGES) {
    const printed = command(['--lang', lang, '--calendar', 'chinese', 'convert', '--json'], leapDays.join('\n') + '\n')
      .map((d) => `${d.lunar.year} ${d.lunar.text}`);
    const back = spawnSync(cli, ['convert', '--lunar', '--json'], { input: printed.join('\n') + '\n', encoding: 'utf8' });
    assert.equal(back.status, 0, back.stderr);
    assert.deepEqual(back.stdout.trim().split('\n').map((l) => JSON.parse(l).date), leapDays, lang);
    assert.deepEqual(printed.map((p) => tavrel.toGregorian(p)), leapDays, lang);
  }
  assert.equal(tavrel.toGregorian('2023-閏2-1'), '2023-03-22');
  assert.equal(tavrel.dayNumber('2025-3-1'), tavrel.dayNumber('2025-03-01'));
  assert.throws(() => tavrel.toGregorian('2023 foo'), /not a lunar date/);
});
