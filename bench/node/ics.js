// The peer of `tavrel ics --from 1900 --to 2200`: the same calendar (solar
// terms at their minute, festivals and lunar month starts as all-day
// events) made with lunar-javascript and written by ical-generator.
//   node ics.js FROM TO > FILE
'use strict';
const { Solar, Lunar, LunarYear } = require('lunar-javascript');
const { default: ical } = require('ical-generator');

const [from, to] = process.argv.slice(2).map(Number);
const calendar = ical({ name: `农历 ${from}–${to}`, prodId: '//peer//lunar-javascript//ZH' });
const allDay = (solar, summary, uid) =>
  calendar.createEvent({
    id: uid, start: new Date(Date.UTC(solar.getYear(), solar.getMonth() - 1, solar.getDay())),
    end: new Date(Date.UTC(solar.getYear(), solar.getMonth() - 1, solar.getDay() + 1)),
    allDay: true, summary, transparency: 'TRANSPARENT',
  });

for (let y = from; y <= to; y++) {
  // The terms of the year, at their minute in UTC+8.
  const table = Lunar.fromYmd(y, 6, 1).getJieQiTable();
  for (const [name, solar] of Object.entries(table)) {
    if (solar.getYear() !== y || !/^[\u4e00-\u9fff]{2}$/.test(name)) continue;
    const start = new Date(Date.UTC(y, solar.getMonth() - 1, solar.getDay(), solar.getHour() - 8, solar.getMinute()));
    calendar.createEvent({ id: `term-${y}-${name}`, start, end: new Date(start.getTime() + 60000), summary: name,
                           transparency: 'TRANSPARENT' });
  }
  // Festivals and the first day of each lunar month, day by day.
  for (let d = Solar.fromYmd(y, 1, 1); d.getYear() === y; d = d.next(1)) {
    const lunar = d.getLunar();
    for (const f of lunar.getFestivals()) allDay(d, f, `festival-${d.toYmd()}-${f}`);
    if (lunar.getDay() === 1) allDay(d, lunar.getMonthInChinese() + '月', `lunar-month-${d.toYmd()}`);
  }
}
process.stdout.write(calendar.toString());
