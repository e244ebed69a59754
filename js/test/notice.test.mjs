// The State Council's notices read in JavaScript as the command reads them,
// and a year not announced said in each answer.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { cli, tavrel } from './support.mjs';

const notices = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'tools', 'tablegen', 'holidays', 'notices');
const kept = (name) => fs.readFileSync(path.join(notices, name), 'utf8');
const fromNotice = (text) => spawnSync(cli, ['holidays', '--from-notice', '-'], { input: text, encoding: 'utf8' });

test('the 2027 notice, read as the command reads it, is the year built in', () => {
  const n = tavrel.readNotice(kept('2027.txt'));
  assert.equal(n.year, 2027);
  assert.equal(n.number, '国办发明电〔2026〕10号');
  assert.deepEqual(n.missing, []);
  const part = tavrel.readNotice(kept('2027.txt').split('二、')[0]);
  assert.deepEqual(part.missing, ['春节', '清明', '劳动节', '端午', '中秋', '国庆']);
  assert.equal(part.arrangement, fromNotice(kept('2027.txt').split('二、')[0]).stdout);
  assert.equal(n.arrangement, fromNotice(kept('2027.txt')).stdout);
  assert.deepEqual(n.days.map((d) => [d.date, d.work]), tavrel.holidays(2027).map((s) => [s.date, s.workday]));
  assert.equal(tavrel.isWorkday('2027-02-14', { arrangements: new tavrel.Arrangements(n.arrangement) }), true);
});

test('an extension over the notice it changes', () => {
  const first = tavrel.readNotice(kept('2020-1.txt'));
  const longer = tavrel.readNotice(kept('2020-2.txt'), { over: first });
  assert.equal(longer.amends, true);
  assert.deepEqual(longer.days.find((d) => d.date === '2020-02-01'), { date: '2020-02-01', work: false, holiday: '春节', key: 'spring_festival' });
});

test('a fault is the same message as the command and Python give', () => {
  const bad = '国务院办公厅关于2027年部分节假日安排的通知\n二、春节：2月5日至13日放假调休，共8天。\n';
  assert.throws(() => tavrel.readNotice(bad), (e) => e instanceof tavrel.TavrelError &&
    e.message === 'line 2: 春节: 2月5日至13日 is 9 days, but the notice says 共8天');
  assert.equal(fromNotice(bad).stderr, 'tavrel: standard input:2: 春节: 2月5日至13日 is 9 days, but the notice says 共8天\n');
  assert.throws(() => tavrel.readNotice(42), TypeError);
});

test('a year not announced is said in the status and the month', () => {
  const s = tavrel.status('2028-01-03');
  assert.equal(s.provisional, true);
  assert.equal(s.substitute, true);
  assert.equal(s.note, '2028年放假安排尚未公布，按法定节假日');
  assert.equal(tavrel.status('2027-02-14').note, null);
  assert.equal(tavrel.monthView(2028, 1).note, '2028年放假安排尚未公布，按法定节假日标出（含补假）');
  assert.equal(tavrel.monthView(2028, 1).days[2].announced, false);
  assert.equal(tavrel.monthView(2027, 2).note, null);
});
