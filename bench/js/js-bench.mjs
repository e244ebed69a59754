// The npm package beside lunar-javascript 1.7.7 in one Node run: one
// conversion with the same fields read, and a million dates in one batch
// call; then the month page's first paint in Chromium.
//   node bench/js/js-bench.mjs PACKAGE_DIR SITE_DIR
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const [packageDir, site] = process.argv.slice(2);
const tavrel = require(path.resolve(packageDir, 'index.cjs'));
const { Solar } = require('lunar-javascript');

const days = [];
for (let i = 0; i < 3000; ++i) days.push(new Date(Date.UTC(2000, 0, 1 + i)).toISOString().slice(0, 10));
const ymd = days.map((d) => d.split('-').map(Number));

// Each side warmed up for the same half second first (and at least 2,000
// calls), so that both are timed in the JIT's optimized code: a fast call
// is otherwise still timed partly in the baseline tiers, which a slow one
// long since left. Then seven rounds, the two sides in turn, so that a
// neighbour's load on this shared machine falls on both alike: the median
// round of each (µs a call) and the median of the rounds' ratios.
function sideBySide(peerCall, peerCalls, ourCall, ourCalls) {
  for (const f of [peerCall, ourCall]) {
    const warm = performance.now();
    for (let i = 0; i < 2000 || performance.now() - warm < 500; ++i) f(i);
  }
  const time = (f, n) => {
    const t0 = performance.now();
    for (let i = 0; i < n; ++i) f(i);
    return ((performance.now() - t0) / n) * 1000;
  };
  const peers = [], ours = [], ratios = [];
  for (let round = 0; round < 7; ++round) {
    peers.push(time(peerCall, Math.ceil(peerCalls / 7)));
    ours.push(time(ourCall, Math.ceil(ourCalls / 7)));
    ratios.push(peers[round] / ours[round]);
  }
  const median = (a) => [...a].sort((x, y) => x - y)[a.length >> 1];
  return { peer: median(peers), ours: median(ours), ratio: median(ratios) };
}

// The same fields from each: year, month, day, leap, and the month's, day's
// and year's names.
const lunar = sideBySide((i) => {
  const [y, m, d] = ymd[i % 3000];
  const l = Solar.fromYmd(y, m, d).getLunar();
  return l.getYear() + l.getMonth() + l.getDay() + l.getMonthInChinese().length + l.getDayInChinese().length + l.getYearInGanZhi().length;
}, 100000, (i) => {
  const l = tavrel.toLunar(days[i % 3000]);
  return l.year + l.month + l.day + (l.leap ? 1 : 0) + l.monthName.length + l.dayName.length + l.yearName.length;
}, 300000);
const peer = lunar.peer;
console.log(`toLunar: ${lunar.ours.toFixed(2)} µs a call; lunar-javascript ${peer.toFixed(2)} µs; ${lunar.ratio.toFixed(1)}× faster`);

// The whole chart of a birth, the same fields read: the four pillars with
// their gods, hidden stems, 纳音, phases and 旬空; 胎元, 胎息, 命宫, 身宫; the
// start of luck, counted by minutes on both sides (the peer's sect 2), and
// ten luck pillars. The birth on a fixed offset, as the peer reckons (no
// zone to look up).
const births = ymd.map(([y, m, d], i) => [y, m, d, i % 24, (i * 7) % 60, (i * 13) % 60]);
// Each its natural input, made before the clock starts: numbers for the
// peer, the date and clock texts for ours (as toLunar above).
const two = (v) => String(v).padStart(2, '0');
const birthTexts = births.map(([, , , h, mi, s], i) => [days[i], `${h}:${two(mi)}:${two(s)}`]);
// Each side's field names made once, outside the clock.
const peerFields = ['Year', 'Month', 'Day', 'Time'].flatMap((k) =>
  ['', 'ShiShenGan', 'HideGan', 'ShiShenZhi', 'NaYin', 'DiShi', 'Xun', 'XunKong'].map((f) => `get${k}${f}`));
const ourPillars = ['year', 'month', 'day', 'hour'];
const chart = sideBySide((i) => {
  const [y, m, d, h, mi, s] = births[i % 3000];
  const e = Solar.fromYmdHms(y, m, d, h, mi, s).getLunar().getEightChar();
  let n = 0;
  for (const f of peerFields) n += e[f]().length;
  n += e.getTaiYuan().length + e.getTaiXi().length + e.getMingGong().length + e.getShenGong().length;
  const yun = e.getYun(1, 2);
  n += yun.getStartYear() + yun.getStartMonth() + yun.getStartDay();
  for (const dy of yun.getDaYun(11)) n += dy.getGanZhi().length + dy.getStartYear() + dy.getStartAge();
  return n;
}, 20000, (i) => {
  const [date, time] = birthTexts[i % 3000];
  const c = tavrel.bazi(date, time, { offset: '+08:00', qiyun: 'minute' });
  let n = 0;
  for (const k of ourPillars) {
    const p = c.pillars[k];
    n += p.pillar.length + p.stem_god.length + p.hidden.length + p.nayin.length + p.terrain.length + p.xun.length + p.void.length;
  }
  n += c.fetal_origin.length + c.fetal_breath.length + c.life_palace.length + c.body_palace.length + c.luck.start.years;
  for (const f of c.luck.pillars) n += f.pillar.length + f.year + f.age;
  return n;
}, 100000);
console.log(`bazi: ${chart.ours.toFixed(2)} µs a chart; lunar-javascript getEightChar() with the same fields ${chart.peer.toFixed(2)} µs; ` +
            `${chart.ratio.toFixed(1)}× faster`);

const million = new Int32Array(1_000_000).map((_, i) => 10957 + (i % 73000));
tavrel.toLunarBatch(million);
const runs = [];
for (let k = 0; k < 5; ++k) {
  const t0 = performance.now();
  tavrel.toLunarBatch(million);
  runs.push(performance.now() - t0);
}
const batch = Math.min(...runs);
console.log(`toLunarBatch: 1,000,000 dates in ${batch.toFixed(1)} ms (${((batch * 1e6) / 1e6).toFixed(1)} ns a date); ` +
            `${((peer * 1000) / ((batch * 1e6) / 1e6)).toFixed(0)}× lunar-javascript a date`);

// The month page: when February 2026 is on screen (the Element Timing entry
// of its 1st) after navigation starts, in a new tab each time, the median of
// 15. Beside it, in the same browser, the first paint of a static copy of the
// same month (its HTML as drawn, without scripts): what drawing the month
// costs this browser on this machine with nothing to compute. Then, the
// page loaded, a month after a click on the next-month button. Once as
// Chromium runs (a new renderer process for each tab) and once in one
// process, which leaves out starting the renderer.
if (site) {
  const puppeteer = (await import('puppeteer-core')).default;
  const types = { '.html': 'text/html', '.css': 'text/css', '.mjs': 'text/javascript' };
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrel-static-'));
  const server = http.createServer((req, res) => {
    const name = new URL(req.url, 'http://x').pathname.replace(/\/$/, '/index.html');
    const file = name.startsWith('/static/') ? path.join(copy, name.slice(8)) : path.join(site, name);
    if (!fs.existsSync(file)) return void res.writeHead(404).end();
    res.writeHead(200, { 'content-type': `${types[path.extname(file)] || 'application/octet-stream'}; charset=utf-8` });
    res.end(fs.readFileSync(file));
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const base = `http://127.0.0.1:${server.address().port}`;
  const median = (a) => [...a].sort((x, y) => x - y)[a.length >> 1];

  for (const [mode, extra] of [['a renderer process a tab', []], ['one process', ['--single-process']]]) {
    const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: 'new',
                                             args: ['--no-sandbox', '--disable-gpu', ...extra] });
    // Closed however the run ends: a browser left behind skews every
    // benchmark after it.
    try {
      if (!fs.existsSync(path.join(copy, 'index.html'))) {
        const page = await browser.newPage();
        await page.goto(`${base}/?month=2026-02`, { waitUntil: 'load' });
        await page.waitForFunction(() => performance.getEntriesByName('tavrel-month-shown').length > 0);
        const html = (await page.content()).replace(/<script[^>]*><\/script>|<link rel="modulepreload"[^>]*>/g, '');
        fs.writeFileSync(path.join(copy, 'index.html'), html);
        fs.copyFileSync(path.join(site, 'style.css'), path.join(copy, 'style.css'));
        await page.close();
      }
      const painted = [], floor = [], firstStep = [], laterSteps = [];
      for (let k = 0; k < 15; ++k) {
        let page = await browser.newPage();
        await page.goto(`${base}/?month=2026-02`, { waitUntil: 'load' });
        painted.push(await page.evaluate(() => new Promise((resolve) => {
          new PerformanceObserver((list) => {
            for (const e of list.getEntries()) if (e.identifier === 'month') resolve(e.renderTime);
          }).observe({ type: 'element', buffered: true });
        })));
        // Then three months on, a click each: from the click to the next
        // month's 1st on screen.
        const steps = await page.evaluate(() => new Promise((resolve) => {
          const times = [];
          let clicked = 0;
          new PerformanceObserver((list) => {
            for (const e of list.getEntries()) {
              if (e.identifier !== 'month' || e.renderTime <= clicked) continue;
              times.push(e.renderTime - clicked);
              if (times.length === 3) resolve(times);
              else setTimeout(click, 50);
            }
          }).observe({ type: 'element' });
          function click() {
            clicked = performance.now();
            document.getElementById('next-month').click();
          }
          setTimeout(click, 100);
        }));
        firstStep.push(steps[0]);
        laterSteps.push(...steps.slice(1));
        await page.close();
        page = await browser.newPage();
        await page.goto(`${base}/static/`, { waitUntil: 'load' });
        await page.waitForFunction(() => performance.getEntriesByType('paint').length > 0);
        floor.push(await page.evaluate(() => performance.getEntriesByType('paint')[0].startTime));
        await page.close();
      }
    } finally {
      await browser.close();
    }
    console.log(`page (${mode}): February 2026 on screen ${median(painted).toFixed(0)} ms after navigation starts ` +
                `(median of 15); its static copy ${median(floor).toFixed(0)} ms; the page's own share ` +
                `${(median(painted) - median(floor)).toFixed(0)} ms; then the next month ${median(firstStep).toFixed(0)} ms ` +
                `after the first click, ${median(laterSteps).toFixed(0)} ms after the next ones`);
  }
  server.close();
  fs.rmSync(copy, { recursive: true, force: true });
}
