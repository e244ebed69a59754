// The peer of `tavrel convert --json`: the same JSON lines for dates read
// from standard input, made with lunar-javascript.
'use strict';
const readline = require('readline');
const { Solar } = require('lunar-javascript');

const out = [];
const flush = () => {
  process.stdout.write(out.join(''));
  out.length = 0;
};
const rl = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
rl.on('line', (line) => {
  const [y, m, d] = line.trim().split('-').map(Number);
  const solar = Solar.fromYmd(y, m, d);
  const lunar = solar.getLunar();
  const term = lunar.getJieQi();
  const month = lunar.getMonth();
  out.push(JSON.stringify({
    date: solar.toYmd(),
    weekday: solar.getWeek() || 7,
    lunar: { year: lunar.getYear(), month: Math.abs(month), leap: month < 0, day: lunar.getDay(),
             text: lunar.getMonthInChinese() + '月' + lunar.getDayInChinese() },
    year_pillar: lunar.getYearInGanZhi(),
    zodiac: lunar.getYearShengXiao(),
    festivals: lunar.getFestivals(),
    term: term ? { name: term } : null,
  }) + '\n');
  if (out.length >= 4096) flush();
});
rl.on('close', flush);
