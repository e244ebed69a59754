// Writes HolidayTable.h and HolidayTable.cpp: the days off and the make-up
// workdays of mainland China as the State Council announced them.
//
// A year whose notice is kept in notices/ is what the notice says, as the
// library's own reader makes it into an arrangement file (tavrel holidays
// --from-notice; the tablegen script writes one file a year into
// ARRANGEMENTS_DIR). Every dataset that lists the year must agree with it
// day for day, or nothing is written.
//
// Other years, 2004 on, come from three independent datasets (pinned npm
// packages):
//   chinese-days 1.5.7      dist/chinese-days.json (holidays, workdays)
//   holiday-calendar 1.3.3  data/CN/YYYY.json (public_holiday, transfer_workday)
//   tyme4ts 1.5.2           LegalHoliday (休 / 班)
// and a day's status (off, make-up work, or as the week has it) is what at
// least two of the three say; every date where they differ is printed, with
// the status taken. check/ holds a dataset for years the packages do not
// have yet (holiday-cn's 2027.json).
//   node holidays.js OUT_DIR ARRANGEMENTS_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { LegalHoliday } = require('tyme4ts');

const OUT = process.argv[2];
const ARRANGEMENTS = process.argv[3];
if (!OUT || !ARRANGEMENTS) {
  console.error('usage: node holidays.js OUT_DIR ARRANGEMENTS_DIR');
  process.exit(2);
}

const FIRST = 2004;
const DATASETS_LAST = 2026;  // the last year the pinned packages hold

// Our holidays, by the words the datasets use for them, and the order in
// which a combined name ("国庆节和中秋节") is read: its first word wins.
const HOLIDAYS = [
  ['new_year', ['元旦']],
  ['spring_festival', ['春节']],
  ['qingming', ['清明']],
  ['labour_day', ['劳动']],
  ['dragon_boat', ['端午']],
  ['mid_autumn', ['中秋']],
  ['national_day', ['国庆']],
  ['commemoration', ['抗战', '抗日']],
];

function holidayOf(name) {
  let best = null;
  let at = Infinity;
  for (const [key, words] of HOLIDAYS)
    for (const w of words) {
      const i = name.indexOf(w);
      if (i >= 0 && i < at) {
        at = i;
        best = key;
      }
    }
  if (!best) throw new Error(`no holiday in "${name}"`);
  return best;
}

const iso = (y, m, d) => `${y}-${String(m).padStart(2, '0')}-${String(d).padStart(2, '0')}`;

// Each source: date → {status: 'off' | 'work', holiday}.
function chineseDays() {
  const data = require('chinese-days/dist/chinese-days.json');
  const out = new Map();
  for (const [date, v] of Object.entries(data.holidays)) out.set(date, { status: 'off', holiday: holidayOf(v.split(',')[1]) });
  for (const [date, v] of Object.entries(data.workdays)) out.set(date, { status: 'work', holiday: holidayOf(v.split(',')[1]) });
  return out;
}

function holidayCalendar() {
  const dir = path.join(path.dirname(require.resolve('holiday-calendar/package.json')), 'data', 'CN');
  const out = new Map();
  for (let y = FIRST; y <= DATASETS_LAST; y++) {
    const file = path.join(dir, `${y}.json`);
    if (!fs.existsSync(file)) continue;
    for (const d of JSON.parse(fs.readFileSync(file, 'utf8')).dates) {
      const status = d.type === 'public_holiday' ? 'off' : d.type === 'transfer_workday' ? 'work' : null;
      if (!status) throw new Error(`unknown type ${d.type} on ${d.date}`);
      out.set(d.date, { status, holiday: holidayOf(d.name_cn) });
    }
  }
  return out;
}

function tyme() {
  const out = new Map();
  for (let y = FIRST; y <= DATASETS_LAST; y++)
    for (let t = Date.UTC(y, 0, 1); new Date(t).getUTCFullYear() === y; t += 86400000) {
      const d = new Date(t);
      const h = LegalHoliday.fromYmd(y, d.getUTCMonth() + 1, d.getUTCDate());
      if (h) out.set(iso(y, d.getUTCMonth() + 1, d.getUTCDate()), { status: h.isWork() ? 'work' : 'off', holiday: holidayOf(h.getName()) });
    }
  return out;
}

// holiday-cn's files in check/: year → (date → {status, holiday}).
function holidayCn() {
  const out = new Map();
  const dir = path.join(__dirname, 'check');
  for (const file of fs.readdirSync(dir).filter((f) => /^holiday-cn-\d{4}\.json$/.test(f)).sort()) {
    const data = JSON.parse(fs.readFileSync(path.join(dir, file), 'utf8'));
    const days = new Map();
    for (const d of data.days) days.set(d.date, { status: d.isOffDay ? 'off' : 'work', holiday: holidayOf(d.name) });
    out.set(data.year, days);
  }
  return out;
}

// The arrangement files the notices were read into: year → (date → {status, holiday}).
// Only the lines "announced: YYYY" and "YYYY-MM-DD off|work NAME" are written there.
function notices() {
  const out = new Map();
  for (const file of fs.readdirSync(ARRANGEMENTS).filter((f) => /^\d{4}\.txt$/.test(f)).sort()) {
    const year = Number(file.slice(0, 4));
    const days = new Map();
    let announced = null;
    for (const line of fs.readFileSync(path.join(ARRANGEMENTS, file), 'utf8').split('\n')) {
      if (line === '' || line.startsWith('#')) continue;
      let m = /^announced: (\d{4})$/.exec(line);
      if (m) {
        announced = Number(m[1]);
        continue;
      }
      m = /^(\d{4}-\d{2}-\d{2}) (off|work) (\S+)$/.exec(line);
      if (!m) throw new Error(`${file}: cannot read "${line}"`);
      days.set(m[1], { status: m[2], holiday: holidayOf(m[3]) });
    }
    if (announced !== year) throw new Error(`${file}: announces ${announced}, not ${year}`);
    out.set(year, days);
  }
  return out;
}

const yearOf = (date) => Number(date.slice(0, 4));

function main() {
  const sources = [['chinese-days', chineseDays()], ['holiday-calendar', holidayCalendar()], ['tyme4ts', tyme()]];
  const fromNotices = notices();
  const checks = holidayCn();
  const LAST = Math.max(DATASETS_LAST, ...fromNotices.keys());
  // What a source says a day is: off or a workday. A day a source does not
  // list is as the week has it.
  const weekend = (date) => [0, 6].includes(new Date(`${date}T00:00:00Z`).getUTCDay());
  const effective = (date, s) => (s.status === 'normal' ? (weekend(date) ? 'off' : 'work') : s.status);

  // Each year read from its notice, checked day by day against every dataset
  // that holds it.
  const failures = [];
  for (const [year, days] of fromNotices) {
    const datasets = sources.filter(([, m]) => [...m.keys()].some((d) => yearOf(d) === year));
    if (checks.has(year)) datasets.push([`holiday-cn ${year}.json`, checks.get(year)]);
    if (datasets.length === 0) failures.push(`${year}: no dataset holds the year to check its notice against`);
    for (const [name, m] of datasets) {
      const dates = new Set([...days.keys(), ...[...m.keys()].filter((d) => yearOf(d) === year)]);
      for (const date of [...dates].sort()) {
        const notice = effective(date, days.get(date) || { status: 'normal' });
        const theirs = effective(date, m.get(date) || { status: 'normal' });
        if (notice !== theirs) failures.push(`${date}: the notice has it ${notice}, ${name} ${theirs}`);
      }
    }
  }
  for (const line of failures) console.error(`holidays: ${line}`);
  if (failures.length) throw new Error(`${failures.length} days where a notice and a dataset differ`);

  // A notice may reach into the year before (元旦 from 30 December); its days
  // stand over the datasets' there too.
  const noticeDays = new Map();
  for (const [, days] of fromNotices) for (const [date, s] of days) noticeDays.set(date, s);
  const dates = new Set();
  for (const [, m] of sources)
    for (const d of m.keys())
      if (d >= `${FIRST}-01-01` && d <= `${DATASETS_LAST}-12-31` && !fromNotices.has(yearOf(d)) && !noticeDays.has(d)) dates.add(d);
  const rows = [...noticeDays].map(([date, s]) => ({ date, status: s.status, holiday: s.holiday }));
  const report = [];
  for (const date of [...dates].sort()) {
    const said = sources.map(([name, m]) => [name, m.get(date) || { status: 'normal', holiday: null }]);
    const votes = new Map();
    for (const [, s] of said) votes.set(effective(date, s), (votes.get(effective(date, s)) || 0) + 1);
    const [status, count] = [...votes].sort((a, b) => b[1] - a[1])[0];
    if (count < 3) report.push(`${date}: ${said.map(([n, s]) => `${n} ${effective(date, s)}`).join(', ')} -> ${status}`);
    // A day is listed when it is not as the week has it, or when most
    // sources name it as a day of a holiday.
    const listing = said.filter(([, s]) => s.status === status);
    const differs = (status === 'off') !== weekend(date);
    if (!differs && listing.length < 2) continue;
    const names = new Map();
    for (const [, s] of listing) names.set(s.holiday, (names.get(s.holiday) || 0) + 1);
    // The name most of them give; between equals, the first source's.
    const holiday = [...names].sort((a, b) => b[1] - a[1])[0][0];
    rows.push({ date, status, holiday });
  }
  rows.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  for (const line of report) console.error(`holidays: ${line}`);
  console.error(`holidays: ${report.length} dates where one source differs`);

  const days = (date) => Math.round(Date.parse(`${date}T00:00:00Z`) / 86400000);
  const enumOf = (key) => HOLIDAYS.findIndex(([k]) => k === key) + 1;
  const header = `// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen
// The days off and make-up workdays of mainland China as announced for
// ${FIRST}–${LAST}: ${[...fromNotices.keys()].join(', ')} as their notices in
// tools/tablegen/holidays/notices say, checked against the datasets; the other
// years what at least two of chinese-days 1.5.7, holiday-calendar 1.3.3 and
// tyme4ts 1.5.2 say.
#pragma once

#include <cstdint>

namespace tavrel::detail::holidays {

constexpr int kAnnouncedFirstYear = ${FIRST};
constexpr int kAnnouncedLastYear = ${LAST};

// Holidays:
${HOLIDAYS.map(([k], i) => `//   ${i + 1} ${k}`).join('\n')}
struct ArrangedDay {
    std::int32_t day;       // days from 1970-01-01
    bool work;              // a make-up workday; else a day off
    std::uint8_t holiday;
};

extern const ArrangedDay kArranged[${rows.length}];

}  // namespace tavrel::detail::holidays
`;
  const body = `// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen
#include "HolidayTable.h"

namespace tavrel::detail::holidays {

// clang-format off
const ArrangedDay kArranged[${rows.length}] = {
${rows.map((r) => `    {${days(r.date)}, ${r.status === 'work'}, ${enumOf(r.holiday)}},  // ${r.date}`).join('\n')}
};
// clang-format on

}  // namespace tavrel::detail::holidays
`;
  fs.writeFileSync(path.join(OUT, 'HolidayTable.h'), header);
  fs.writeFileSync(path.join(OUT, 'HolidayTable.cpp'), body);
}

try {
  main();
} catch (e) {
  console.error(`holidays.js: ${e.message}`);
  process.exit(1);
}
