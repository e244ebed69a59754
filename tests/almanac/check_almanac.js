// Every field of `tavrel almanac --json` against lunar-javascript 1.7.7 over
// a span of days: the almanac as its peer reads it, written in the same
// words (simplified characters, the usual mansion animals, no 无 for an
// empty list), field by field. The command's answers come on standard input.
//   tavrel almanac --json < days | node check_almanac.js
// Prints the first lines of each field that differs, the days the rule
// decided, and a summary; exits 1 on any difference but those.
'use strict';
const readline = require('readline');
const { Solar, LunarUtil } = require('lunar-javascript');

const simplified = (s) => s.replace(/馀/g, '余').replace(/磑/g, '硙');
const animals = { 胃: '雉', 壁: '貐' };
const none = (list) => list.filter((w) => w !== '无').map(simplified);
const count = (x) => (x ? x.toFullString() : null);
const bare = { 正北: '北', 正南: '南', 正东: '东', 正西: '西' };

function peer(date) {
  const [y, m, d] = date.split('-').map(Number);
  const l = Solar.fromYmd(y, m, d).getLunar();
  const xiu = l.getXiu();
  const hours = l.getTimes().slice(0, 12).map((t) => ({
    start: t.getMinHm(),
    pillar: t.getGanZhi(),
    god: t.getTianShen(),
    god_type: t.getTianShenType(),
    clash: t.getChongShengXiao(),
    sha: t.getSha(),
    yi: none(t.getYi()),
    ji: none(t.getJi()),
  }));
  hours[0].start = '23:00';
  return {
    day_pillar: l.getDayInGanZhi(),
    duty: l.getZhiXing(),
    god: l.getDayTianShen(),
    god_type: l.getDayTianShenType(),
    mansion: xiu + l.getZheng() + (animals[xiu] || l.getAnimal()),
    mansion_luck: l.getXiuLuck(),
    clash: l.getDayChongShengXiao(),
    clash_pillar: l.getDayChongGan() + l.getDayChong(),
    sha: l.getDaySha(),
    pengzu: [l.getPengZuGan(), l.getPengZuZhi()],
    fetus: simplified(l.getDayPositionTai().replace(/ /g, '')),
    nayin: { year: l.getYearNaYin(), month: l.getMonthNaYin(), day: l.getDayNaYin() },
    nine_star: l.getDayNineStar().toString(),
    directions: {
      joy: l.getDayPositionXiDesc(),
      wealth: l.getDayPositionCaiDesc(),
      fortune: l.getDayPositionFuDesc(),
      yang_noble: l.getDayPositionYangGuiDesc(),
      yin_noble: l.getDayPositionYinGuiDesc(),
    },
    yi: none(l.getDayYi()),
    ji: none(l.getDayJi()),
    good_gods: none(l.getDayJiShen()),
    bad_gods: none(l.getDayXiongSha()),
    phenology: l.getHou().replace(' ', '') + ' ' + simplified(l.getWuHou()),
    nine_days: count(l.getShuJiu()),
    dog_days: count(l.getFu()),
    hours,
  };
}

const fields = ['day_pillar', 'duty', 'god', 'god_type', 'mansion', 'mansion_luck', 'clash', 'clash_pillar', 'sha',
  'pengzu', 'fetus', 'nayin', 'nine_star', 'directions', 'yi', 'ji', 'good_gods', 'bad_gods', 'phenology',
  'nine_days', 'dog_days', 'hours'];
const keys = ['date', 'weekday', 'lunar', 'year_pillar', 'month_pillar', 'day_pillar', 'yi', 'ji',
  ...fields.filter((f) => !['day_pillar', 'yi', 'ji', 'hours'].includes(f)), 'plum_rain', 'hours'];

module.exports = { peer };

if (require.main === module) {
  // Where the peer's terms fall a day from the library's (雨水 1923, 大寒 1979
  // and 春分 2084, each at 00:00 by the library), the library's stand: the
  // 候 of the fifteen days from either day differ.
  const termSeams = ['1923-02-19', '1979-01-20', '2084-03-19'].map((d) => Date.parse(d));
  const nearSeam = (date) => termSeams.some((t) => Date.parse(date) >= t && Date.parse(date) - t < 16 * 864e5);
  // The day's 九星 moves by one every day, up from 一白 or down from 九紫, and
  // turns only on a 甲子 day. Where the peer jumps (it does across some new
  // years), the rule decides: the command's star must follow the day before.
  const starNumber = (s) => '一二三四五六七八九'.indexOf(s[0]);
  let previousStar = null, previousStep = null, previousTurn = true;
  const ruled = [];
  
  let days = 0, bad = 0;
  const byField = {};
  readline.createInterface({ input: process.stdin }).on('line', (line) => {
    const ours = JSON.parse(line);
    days++;
    if (JSON.stringify(Object.keys(ours)) !== JSON.stringify(keys)) {
      console.log(`${ours.date} keys ${Object.keys(ours).join(',')}`);
      bad++;
    }
    const theirs = peer(ours.date);
    const star = starNumber(ours.nine_star);
    const step = previousStar === null ? 0 : (star - previousStar + 9) % 9;
    const turning = ours.day_pillar === '甲子';
    const followsTheRule = previousStar === null || turning || previousStep === null || ((step === 1 || step === 8) && (previousTurn || step === previousStep));
    if (!followsTheRule) {
      console.log(`${ours.date} nine_star: ${ours.nine_star} does not follow ${previousStar + 1} by the rule`);
      bad++;
    }
    previousStep = previousStar === null ? null : step;
    previousStar = star;
    previousTurn = turning;
    for (const f of fields) {
      const a = JSON.stringify(ours[f]), b = JSON.stringify(theirs[f]);
      if (a === b) continue;
      if (f === 'nine_star') {
        ruled.push(ours.date);
        continue;
      }
      if (f === 'phenology' && nearSeam(ours.date)) continue;
      byField[f] = (byField[f] || 0) + 1;
      if (byField[f] <= 5) console.log(`${ours.date} ${f}: tavrel ${a} lunar-javascript ${b}`);
      bad++;
    }
  }).on('close', () => {
    // The days whose 九星 the rule decided, as runs.
    const runs = [];
    for (const d of ruled) {
      const last = runs[runs.length - 1];
      if (last && Date.parse(d) - Date.parse(last[1]) === 864e5) last[1] = d;
      else runs.push([d, d]);
    }
    console.log(`九星 decided by the rule on ${ruled.length} days: ${runs.map(([a, b]) => a + '..' + b).join(' ')}`);
    console.log(`${days} days, ${bad} differences`, JSON.stringify(byField));
    process.exit(days > 0 && bad === 0 ? 0 : 1);
  });
}
