// Writes HolidayTable.h and HolidayTable.cpp: the days off and the make-up
// workdays of mainland China as the State Council announced them, 2004–2026,
// from three independent datasets (pinned npm packages):
//   chinese-days 1.5.7      dist/chinese-days.json (holidays, workdays)
//   holiday-calendar 1.3.3  data/CN/YYYY.json (public_holiday, transfer_workday)
//   tyme4ts 1.5.2           LegalHoliday (休 / 班)
// A day's status (off, make-up work, or as the week has it) is what at least
// two of the three say; every date where they differ is printed, with the
// status taken.
//   node holidays.js OUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { LegalHoliday } = require('tyme4ts');

const OUT = process.argv[2];
if (!OUT) {
  console.error('usage: node holidays.js OUT_DIR');
  process.exit(2);
}

const FIRST = 2004;
const LAST = 2026;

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
  for (let y = FIRST; y <= LAST; y++) {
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
  for (let y = FIRST; y <= LAST; y++)
    for (let t = Date.UTC(y, 0, 1); new Date(t).getUTCFullYear() === y; t += 86400000) {
      const d = new Date(t);
      const h = LegalHoliday.fromYmd(y, d.getUTCMonth() + 1, d.getUTCDate());
      if (h) out.set(iso(y, d.getUTCMonth() + 1, d.getUTCDate()), { status: h.isWork() ? 'work' : 'off', holiday: holidayOf(h.getName()) });
    }
  return out;
}

function main() {
  const sources = [['chinese-days', chineseDays()], ['holiday-calendar', holidayCalendar()], ['tyme4ts', tyme()]];
  const dates = new Set();
  for (const [, m] of sources) for (const d of m.keys()) if (d >= `${FIRST}-01-01` && d <= `${LAST}-12-31`) dates.add(d);

  // What each source says a day is: off or a workday. A day a source does
  // not list is as the week has it.
  const weekend = (date) => [0, 6].includes(new Date(`${date}T00:00:00Z`).getUTCDay());
  const effective = (date, s) => (s.status === 'normal' ? (weekend(date) ? 'off' : 'work') : s.status);
  const rows = [];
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
  for (const line of report) console.error(`holidays: ${line}`);
  console.error(`holidays: ${report.length} dates where one source differs`);

  const days = (date) => Math.round(Date.parse(`${date}T00:00:00Z`) / 86400000);
  const enumOf = (key) => HOLIDAYS.findIndex(([k]) => k === key) + 1;
  const header = `// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen
// The days off and make-up workdays of mainland China as announced for
// ${FIRST}–${LAST}: what at least two of chinese-days 1.5.7, holiday-calendar 1.3.3
// and tyme4ts 1.5.2 say.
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
