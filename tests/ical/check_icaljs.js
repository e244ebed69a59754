// Parses an iCalendar file with ical.js (Thunderbird's parser) and checks
// what every client relies on: the calendar's required properties, and for
// each event a UID (unique), a DTSTAMP, a start and a summary.
//   node check_icaljs.js FILE EVENT_COUNT
'use strict';
const fs = require('fs');
const ICAL = require('ical.js');

const [file, count] = process.argv.slice(2);
const text = fs.readFileSync(file, 'utf8');
const fail = (why) => {
  console.error(`ical.js: ${file}: ${why}`);
  process.exit(1);
};
let jcal;
try {
  jcal = ICAL.parse(text);
} catch (e) {
  fail(`does not parse: ${e.message}`);
}
const calendar = new ICAL.Component(jcal);
for (const p of ['version', 'prodid', 'calscale', 'x-wr-calname'])
  if (!calendar.getFirstPropertyValue(p)) fail(`no ${p.toUpperCase()}`);
if (calendar.getFirstPropertyValue('version') !== '2.0') fail('VERSION is not 2.0');
const events = calendar.getAllSubcomponents('vevent');
if (events.length !== Number(count)) fail(`${events.length} events, expected ${count}`);
const uids = new Set();
for (const v of events) {
  const e = new ICAL.Event(v);
  if (!e.uid || uids.has(e.uid)) fail(`missing or repeated UID ${e.uid}`);
  uids.add(e.uid);
  if (!v.getFirstPropertyValue('dtstamp')) fail(`no DTSTAMP on ${e.uid}`);
  if (!e.startDate || !e.summary) fail(`no start or summary on ${e.uid}`);
  if (e.endDate.compare(e.startDate) <= 0) fail(`ends before it starts: ${e.uid}`);
  if (v.getFirstPropertyValue('transp') !== 'TRANSPARENT') fail(`blocks time: ${e.uid}`);
}
console.log(`ical.js: ${file}: ${events.length} events`);
