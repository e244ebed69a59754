// The month page: a Monday-first grid of the shown month with each day's
// lunar date, terms, festivals and 休/班; the selected day's lunar date,
// pillars and almanac; the month's terms to the minute. The shown month
// lives in the address (?month=2026-02), the selected day in ?day=, and
// whose days off are marked in ?country= (cn, the default; jp or kr).
// ?lang=ja shows the page in Japanese, in the Japanese calendar (旧暦), with
// each day's 六曜; the almanac stays Chinese and says so.
import * as tavrel from './tavrel/index.mjs';

const $ = (id) => document.getElementById(id);
const FIRST_YEAR = 1900, LAST_YEAR = 2200;

const LANG = new URLSearchParams(location.search).get('lang') === 'ja' ? 'ja' : 'zh-Hans';
const CALENDAR = LANG === 'ja' ? 'japanese' : 'chinese';
const OPTIONS = { calendar: CALENDAR, lang: LANG };
// The page's own words.
const UI = {
  'zh-Hans': {
    weekdays: ['一', '二', '三', '四', '五', '六', '日'], weekday: (w) => `星期${w}`, lunar: '农历', almanac: '黄历',
    almanacNote: '', terms: '节气', buttons: ['上一年', '上一月', '下一月', '下一年', '日期', '今天'], utcHours: 8, comma: '，',
  },
  ja: {
    weekdays: ['月', '火', '水', '木', '金', '土', '日'], weekday: (w) => `${w}曜日`, lunar: '旧暦', almanac: '暦注（黄暦）',
    almanacNote: '暦注は中国語で示します', terms: '二十四節気', buttons: ['前の年', '前の月', '次の月', '次の年', '日付', '今日'],
    utcHours: 9, comma: '、',
  },
}[LANG];
const WEEKDAYS = UI.weekdays;
document.documentElement.lang = LANG;
['prev-year', 'prev-month', 'next-month', 'next-year', 'date-box'].forEach((id, i) => $(id).setAttribute('aria-label', UI.buttons[i]));
$('today').textContent = UI.buttons[5];

const pad = (n) => String(n).padStart(2, '0');
const iso = (y, m, d) => `${String(y).padStart(4, '0')}-${pad(m)}-${pad(d)}`;
const daysIn = (y, m) => new Date(Date.UTC(y, m, 0)).getUTCDate();

// Today on the calendar's clock: UTC+8, Japan's UTC+9.
function today() {
  const t = new Date(Date.now() + UI.utcHours * 3600e3);
  return { year: t.getUTCFullYear(), month: t.getUTCMonth() + 1, day: t.getUTCDate() };
}

// The shown month and selected day, from the address or today.
function fromAddress() {
  const q = new URLSearchParams(location.search);
  const t = today();
  const m = /^(\d{4})-(\d{2})$/.exec(q.get('month') || '');
  let year = t.year, month = t.month, day = t.day;
  if (m) {
    year = Number(m[1]);
    month = Number(m[2]);
    day = 1;
  }
  const d = Number(q.get('day'));
  if (Number.isInteger(d) && d >= 1) day = d;
  return clamp({ year, month, day });
}

function clamp({ year, month, day }) {
  while (month < 1) month += 12, --year;
  while (month > 12) month -= 12, ++year;
  if (year < FIRST_YEAR) year = FIRST_YEAR, month = 1;
  if (year > LAST_YEAR) year = LAST_YEAR, month = 12;
  return { year, month, day: Math.min(Math.max(day, 1), daysIn(year, month)) };
}

let state = fromAddress();

// Whose days off: mainland China's (Japan's in Japanese) unless the address
// names another.
const COUNTRY = (() => {
  const c = (new URLSearchParams(location.search).get('country') || (LANG === 'ja' ? 'jp' : 'cn')).toLowerCase();
  return tavrel.COUNTRIES.includes(c) ? c : 'cn';
})();

function workMark(date) {
  try {
    const s = tavrel.status(date, { country: COUNTRY });
    // China's 补假 of a year not announced is named so, as the command names it.
    const name = s.holiday && COUNTRY === 'cn' && s.substitute ? `${s.holiday}补假` : s.holiday;
    if (s.reason === 'holiday') return { text: '休', kind: 'off', name, note: s.note };
    if (s.reason === 'make-up') return { text: '班', kind: 'work', name, note: s.note };
  } catch (e) {
    if (!(e instanceof tavrel.TavrelError)) throw e;  // days whose status is not known carry no mark
  }
  return null;
}

function renderGrid() {
  const { year, month, day } = state;
  // The library says what each cell shows: a festival, else the term, else
  // the lunar day; and 休 or 班.
  const view = tavrel.monthView(year, month, { country: COUNTRY, ...OPTIONS });
  const first = view.days[0].column;  // Monday first
  $('title').textContent = view.title;
  document.title = `${year}年${month}月 · Tavrel万年历`;

  $('weekdays').replaceChildren(...WEEKDAYS.map((w, i) => {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = w;
    th.setAttribute('aria-label', UI.weekday(w));
    if (i >= 5) th.className = 'weekend';
    return th;
  }));

  const rows = [];
  let row = document.createElement('tr');
  for (let i = 0; i < first; ++i) row.append(emptyCell());
  for (const cell of view.days) {
    const d = cell.day, date = cell.date;
    const lunar = tavrel.toLunar(date, OPTIONS);
    const label = { text: cell.label, kind: cell.mark };
    const mark = cell.work ? { text: cell.workText, kind: cell.work, name: cell.holiday } : null;
    const td = document.createElement('td');
    td.setAttribute('role', 'gridcell');
    td.dataset.day = String(d);
    td.tabIndex = d === day ? 0 : -1;
    td.setAttribute('aria-selected', d === day ? 'true' : 'false');
    const spoken = [`${year}年${month}月${d}日`, UI.weekday(WEEKDAYS[(first + d - 1) % 7]), `${UI.lunar}${lunar.monthName}${lunar.dayName}`];
    // Japan's calendars print each day's 六曜; here it is the day's tooltip.
    if (CALENDAR === 'japanese') {
      spoken.push(tavrel.rokuyo(date, OPTIONS));
      td.title = `${UI.lunar}${lunar.monthName}${lunar.dayName} ${spoken[spoken.length - 1]}`;
    }
    if (label.kind) spoken.push(label.text);
    if (mark) spoken.push(mark.name ? `${mark.text}（${mark.name}）` : mark.text);
    td.setAttribute('aria-label', spoken.join(UI.comma));
    // The 1st's number reports when the month is on screen (Element Timing).
    const timing = d === 1 ? ' elementtiming="month"' : '';
    td.innerHTML = `<span class="number" aria-hidden="true"${timing}>${d}</span><span class="label ${label.kind}" aria-hidden="true"></span>`;
    td.querySelector('.label').textContent = label.text;
    if (mark) {
      const m = document.createElement('span');
      m.className = `mark ${mark.kind}`;
      m.setAttribute('aria-hidden', 'true');
      m.textContent = mark.text;
      td.append(m);
    }
    row.append(td);
    if ((first + d) % 7 === 0) {
      rows.push(row);
      row = document.createElement('tr');
    }
  }
  if (row.children.length) {
    while (row.children.length < 7) row.append(emptyCell());
    rows.push(row);
  }
  $('weeks').replaceChildren(...rows);
  // A year not announced: its 休 and 班 are the regulation's, and the page says so.
  $('work-note').textContent = view.note || '';
  $('work-note').hidden = !view.note;
}

function emptyCell() {
  const td = document.createElement('td');
  td.className = 'empty';
  td.setAttribute('role', 'gridcell');
  td.setAttribute('aria-hidden', 'true');
  return td;
}

// The almanac's record as the panel shows it: 宜 and 忌 first, then the
// day's other facts as a list of labels and values; the date, lunar date and
// pillars are the panel's heading already, and the twelve periods a page of
// their own in the command and the window.
const SHOWN_ABOVE = new Set(['date', 'weekday', 'lunar', 'yearPillar', 'monthPillar', 'dayPillar', 'hours']);

function almanacParts(entries) {
  const el = (tag, cls, text) => {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  };
  const valueText = (v) => Array.isArray(v)
    ? v.map((x) => (typeof x === 'object' && x ? `${x.label} ${x.value}` : x)).join(' ') || '—'
    : String(v);
  const parts = [el('h2', '', UI.almanac)];
  if (UI.almanacNote) parts.push(el('p', 'note', UI.almanacNote));
  const facts = el('dl', 'facts');
  for (const { key, label, value } of entries) {
    if (SHOWN_ABOVE.has(key) || value === null) continue;
    if (key === 'yi' || key === 'ji') {
      parts.push(el('p', key, `${label}：${valueText(value)}`));
      continue;
    }
    facts.append(el('dt', '', label), el('dd', '', valueText(value)));
  }
  parts.push(facts);
  return parts;
}

function renderPanel() {
  const { year, month, day } = state;
  const date = iso(year, month, day);
  const lunar = tavrel.toLunar(date, OPTIONS);
  const p = tavrel.pillars(date, '12:00', OPTIONS);
  const lines = [`<h2>${year}年${month}月${day}日</h2>`,
    `<p>${CALENDAR === 'japanese' ? `${UI.lunar}${lunar.text} ${tavrel.rokuyo(date, OPTIONS)}` : lunar.text}</p>`];
  if (CALENDAR === 'japanese') lines.push(`<p>${tavrel.eraDates(date, OPTIONS).map((e) => e.text).join(' ')}</p>`);
  lines.push(`<p>${p.year}年 ${p.month}月 ${p.day}日</p>`);
  const term = tavrel.termOn(date, OPTIONS);
  if (term) lines.push(`<p>${term.name} ${term.time}</p>`);
  const festivals = tavrel.festivalsOn(date, OPTIONS);
  if (festivals.length) lines.push(`<p>${festivals.join(' ')}</p>`);
  const mark = workMark(date);
  if (mark) lines.push(`<p>${mark.text}${mark.name ? `（${mark.name}）` : ''}</p>`);
  if (mark && mark.note) lines.push(`<p class="note">${mark.note}</p>`);
  $('day').innerHTML = lines.join('');
  try {
    $('almanac').replaceChildren(...almanacParts(tavrel.almanacEntries(date)));
  } catch (e) {
    if (!(e instanceof tavrel.TavrelError)) throw e;
    $('almanac').replaceChildren();
  }
  const terms = tavrel.terms(year, OPTIONS).filter((t) => Number(t.date.slice(5, 7)) === month);
  $('terms').innerHTML = `<h2>${UI.terms}</h2>` + terms.map((t) => `<p>${t.name} ${Number(t.date.slice(8))}日 ${t.time}</p>`).join('');
}

function render(focus) {
  renderGrid();
  renderPanel();
  $('date-box').value = iso(state.year, state.month, state.day);
  const q = new URLSearchParams(location.search);
  q.set('month', `${state.year}-${pad(state.month)}`);
  q.set('day', String(state.day));
  history.replaceState(null, '', `?${q}`);
  if (focus) document.querySelector('td[tabindex="0"]')?.focus();
}

function go(next, focus = false) {
  state = clamp(next);
  render(focus);
}

const moveDay = (n) => {
  const t = new Date(Date.UTC(state.year, state.month - 1, state.day + n));
  go({ year: t.getUTCFullYear(), month: t.getUTCMonth() + 1, day: t.getUTCDate() }, true);
};

$('prev-month').onclick = () => go({ ...state, month: state.month - 1 });
$('next-month').onclick = () => go({ ...state, month: state.month + 1 });
$('prev-year').onclick = () => go({ ...state, year: state.year - 1 });
$('next-year').onclick = () => go({ ...state, year: state.year + 1 });
$('today').onclick = () => go(today(), true);
$('date-box').onchange = (e) => {
  // Read by the calendar's one grammar, as the command reads a date.
  let text;
  try {
    text = tavrel.dateText(tavrel.dayNumber(e.target.value));
  } catch (err) {
    if (!(err instanceof tavrel.TavrelError)) throw err;
    return;
  }
  const [year, month, day] = text.split('-').map(Number);
  go({ year, month, day }, true);
};
$('weeks').onclick = (e) => {
  const td = e.target.closest('td[data-day]');
  if (td) go({ ...state, day: Number(td.dataset.day) }, true);
};
$('grid').onkeydown = (e) => {
  const moves = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 };
  if (e.key in moves) moveDay(moves[e.key]);
  else if (e.key === 'PageUp') go({ ...state, month: state.month - 1 }, true);
  else if (e.key === 'PageDown') go({ ...state, month: state.month + 1 }, true);
  else if (e.key === 'Home') go({ ...state, day: 1 }, true);
  else if (e.key === 'End') go({ ...state, day: 31 }, true);
  else return;
  e.preventDefault();
};

try {
  render(false);
  performance.mark('tavrel-month-shown');
} catch (e) {
  $('error').hidden = false;
  $('error').textContent = String(e.message || e);
}
