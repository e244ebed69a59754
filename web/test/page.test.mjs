// The month page in headless Chromium (Debian's), as a person and a screen
// reader meet it: February 2026 with 春节 on the 17th, 休 on the 15th to
// the 23rd and 班 on the 14th and the 28th; the arrow keys and Page Down;
// the address keeping the month; a phone-sized screen; and a screenshot
// against the committed reference.
//   SITE=folder node --test web/test/page.test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.SITE;
if (!site) throw new Error('set SITE to the staged page (scripts/stage-web.sh)');

const types = { '.html': 'text/html', '.css': 'text/css', '.mjs': 'text/javascript' };
let server, browser, base;

before(async () => {
  server = http.createServer((req, res) => {
    const file = path.join(site, decodeURIComponent(new URL(req.url, 'http://x').pathname.replace(/\/$/, '/index.html')));
    if (!file.startsWith(site) || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'content-type': `${types[path.extname(file)] || 'application/octet-stream'}; charset=utf-8` });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none', '--force-color-profile=srgb'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function open(query, viewport = { width: 1000, height: 700 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(base + query, { waitUntil: 'load' });
  await page.waitForFunction(() => document.querySelectorAll('td[data-day]').length > 0, { timeout: 20000 });
  assert.deepEqual(errors, []);
  return page;
}

// Each day of the shown month: its number, label, mark and spoken name.
const cells = (page) =>
  page.$$eval('td[data-day]', (tds) =>
    tds.map((td) => ({
      day: Number(td.dataset.day),
      label: td.querySelector('.label').textContent,
      mark: td.querySelector('.mark')?.textContent || '',
      name: td.getAttribute('aria-label'),
      selected: td.getAttribute('aria-selected') === 'true',
    })));

test('February 2026: 春节 on the 17th, 休 on the 15th to the 23rd, 班 on the 14th and the 28th', async () => {
  const page = await open('?month=2026-02');
  const days = await cells(page);
  assert.equal(days.length, 28);
  assert.equal(days[16].label, '春节');
  for (const d of days) {
    const expected = d.day >= 15 && d.day <= 23 ? '休' : d.day === 14 || d.day === 28 ? '班' : '';
    assert.equal(d.mark, expected, `the ${d.day}th`);
  }
  assert.match(days[16].name, /^2026年2月17日，星期二，农历正月初一，春节，休（春节）$/);
  assert.equal(await page.$eval('#grid', (t) => t.getAttribute('role')), 'grid');
  assert.match(await page.$eval('#title', (h) => h.textContent), /^2026年2月 · 乙巳年（蛇） · 丙午年（马）$/);
  // The month's terms to the minute, and the selected day's almanac, 宜 first.
  assert.match(await page.$eval('#terms', (s) => s.textContent), /立春 4日 04:02.*雨水 18日 23:52/);
  assert.match(await page.$eval('#almanac', (s) => s.textContent), /^黄历宜：/);
  await page.close();
});

test('A year not announced says so under its month; 2027, from its notice, stands', async () => {
  const ahead = await open('?month=2028-01&day=3');
  const days = await cells(ahead);
  assert.equal(days[2].mark, '休');  // 补假 for 元旦 on a Saturday
  assert.match(await ahead.$eval('#day', (s) => s.textContent), /休（元旦补假）2028年放假安排尚未公布，按法定节假日/);
  assert.equal(await ahead.$eval('#work-note', (p) => p.hidden), false);
  assert.equal(await ahead.$eval('#work-note', (p) => p.textContent), '2028年放假安排尚未公布，按法定节假日标出（含补假）');
  await ahead.close();
  const known = await open('?month=2027-02');
  const feb = await cells(known);
  assert.equal(feb[13].mark, '班');  // 14 February, a Sunday worked for 春节
  assert.equal(feb[10].mark, '休');
  assert.equal(await known.$eval('#work-note', (p) => p.hidden), true);
  await known.close();
});

test('February 2000: 元宵 on 雨水, as the terminal shows it', async () => {
  const page = await open('?month=2000-02');
  const days = await cells(page);
  assert.equal(days[18].label, '元宵');
  assert.match(days[18].name, /，元宵$/);
  assert.equal(days[3].label, '除夕');  // on 立春
  await page.close();
});

test("?country=kr marks Korea's days off: 추석 and its substitute in October 2025", async () => {
  const page = await open('?month=2025-10&country=kr');
  const days = await cells(page);
  for (const d of days) {
    const expected = [3, 5, 6, 7, 8, 9].includes(d.day) ? '休' : '';
    assert.equal(d.mark, expected, `the ${d.day}th`);
  }
  assert.match(days[5].name, /休（추석）$/);
  assert.match(days[7].name, /休（대체공휴일）$/);
  // The address keeps the country as the month moves.
  await page.click('#next-month');
  assert.match(page.url(), /country=kr/);
  await page.close();
});

test('?lang=ja: the page in Japanese, in the Japanese calendar, with each day\'s 六曜 and Japan\'s days off', async () => {
  const page = await open('?month=2026-11&day=3&lang=ja');
  assert.equal(await page.$eval('html', (h) => h.lang), 'ja');
  const days = await cells(page);
  assert.equal(days.length, 30);
  // 11-03 文化の日, off in Japan; its 旧暦 date 9月24日 and 六曜 (9 + 24) mod 6 = 3, 友引.
  assert.equal(days[2].mark, '休');
  assert.equal(days[2].name, '2026年11月3日、火曜日、旧暦9月24日、友引、休（文化の日）');
  assert.equal(await page.$eval('td[data-day="3"]', (td) => td.title), '旧暦9月24日 友引');
  assert.equal(await page.$eval('#weekdays', (r) => r.textContent), '月火水木金土日');
  const panel = await page.$eval('#day', (s) => s.textContent);
  assert.match(panel, /友引/);
  assert.match(panel, /令和8年11月3日/);
  assert.match(await page.$eval('#terms', (s) => s.textContent), /^二十四節気立冬 7日 \d\d:\d\d小雪 22日/);
  assert.match(await page.$eval('#almanac', (s) => s.textContent), /^暦注（黄暦）暦注は中国語で示します宜：/);
  await page.close();
});

test('the keyboard moves the day and the month, and the address keeps the month', async () => {
  const page = await open('?month=2026-02&day=27');
  await page.focus('td[tabindex="0"]');
  await page.keyboard.press('ArrowRight');
  assert.equal((await cells(page)).find((d) => d.selected).day, 28);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.day), '28');
  await page.keyboard.press('ArrowRight');  // into March
  assert.match(page.url(), /month=2026-03/);
  assert.equal((await cells(page)).find((d) => d.selected).day, 1);
  await page.keyboard.press('ArrowDown');
  assert.equal((await cells(page)).find((d) => d.selected).day, 8);
  await page.keyboard.press('PageDown');
  assert.match(page.url(), /month=2026-04&day=8/);
  await page.keyboard.press('PageUp');
  await page.keyboard.press('PageUp');
  assert.match(page.url(), /month=2026-02&day=8/);
  await page.click('#prev-year');
  assert.match(page.url(), /month=2025-02/);
  // The address reopens the month it names.
  const again = await open(page.url().slice(base.length));
  assert.match(await again.$eval('#title', (h) => h.textContent), /^2025年2月/);
  await Promise.all([page.close(), again.close()]);
});

test('a phone-sized screen: the grid fits its width, nothing scrolls sideways', async () => {
  const page = await open('?month=2026-02', { width: 375, height: 812, deviceScaleFactor: 2 });
  const { grid, view, scroll } = await page.evaluate(() => ({
    grid: document.querySelector('#grid').getBoundingClientRect().right,
    view: document.documentElement.clientWidth,
    scroll: document.documentElement.scrollWidth,
  }));
  assert.ok(grid <= view, `the grid ends at ${grid} of ${view}`);
  assert.equal(scroll, view);
  await page.close();
});

test('at 200% and 400% zoom nothing scrolls sideways and each day keeps to its cell', async () => {
  // A 1000-pixel window at 200% and 400% lays the page out in 500 and 250 CSS pixels.
  for (const [width, scale] of [[500, 2], [250, 4]]) {
    const page = await open('?month=2026-02', { width, height: 700, deviceScaleFactor: scale });
    const r = await page.evaluate(() => ({
      view: document.documentElement.clientWidth,
      scroll: document.documentElement.scrollWidth,
      outside: [...document.querySelectorAll('td[data-day]')].filter((td) => {
        const cell = td.getBoundingClientRect();
        return [...td.children].some((c) => {
          const b = c.getBoundingClientRect();
          return b.left < cell.left - 0.5 || b.right > cell.right + 0.5;
        });
      }).length,
    }));
    assert.equal(r.scroll, r.view, `${scale * 100}%`);
    assert.equal(r.outside, 0, `${scale * 100}%: days whose text leaves the cell`);
    await page.close();
  }
});

test('the page looks as the committed screenshot', async () => {
  const page = await open('?month=2026-02&day=17');
  const shot = path.join(os.tmpdir(), `tavrel-page-${process.pid}.png`);
  await page.screenshot({ path: shot });
  await page.close();
  const reference = path.join(here, 'reference.png');
  if (process.env.UPDATE_REFERENCE) fs.copyFileSync(shot, reference);
  // The share of pixels that differ by more than a fuzz, for fonts that
  // draw a shade apart on another machine.
  // compare writes the count on standard error, and exits 1 when any differ.
  const r = spawnSync('compare', ['-metric', 'AE', '-fuzz', '10%', shot, reference, 'null:'], { encoding: 'utf8' });
  const share = Number.parseFloat(r.stderr) / (1000 * 700);
  fs.rmSync(shot, { force: true });
  assert.ok(share < 0.01, `${(share * 100).toFixed(2)}% of the pixels differ from web/test/reference.png`);
});
