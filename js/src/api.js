// The package's JavaScript face over the WebAssembly core: dates in
// (Date objects, "YYYY-MM-DD" strings or day numbers), plain objects out,
// TavrelError for a question without an answer. The build writes this body
// into both entry points, index.cjs and index.mjs; it defines makeApi(core)
// and nothing else.

function makeApi(core) {
  'use strict';

  const CALENDARS = ['chinese', 'korean', 'vietnamese', 'japanese'];
  const COUNTRIES = ['cn', 'jp', 'kr'];
  const LANGUAGES = ['zh-Hans', 'zh-Hant', 'en', 'ko', 'vi', 'ja'];

  /** A question the calendar has no answer to; `message` is the library's reason. */
  class TavrelError extends Error {
    constructor(message) {
      super(message);
      this.name = 'TavrelError';
    }
  }

  const answer = (r) => {
    if (r !== null && typeof r === 'object' && !Array.isArray(r) && typeof r.error === 'string') throw new TavrelError(r.error);
    return r;
  };

  const calendarOf = (options) => {
    const c = options && options.calendar !== undefined ? options.calendar : 'chinese';
    const i = CALENDARS.indexOf(c);
    if (i < 0) throw new TavrelError(`unknown calendar ${JSON.stringify(c)} (chinese, korean, vietnamese, japanese)`);
    return i;
  };
  const languageOf = (options) => {
    const l = options && options.lang !== undefined ? options.lang : 'zh-Hans';
    const i = typeof l === 'string' ? LANGUAGES.findIndex((t) => t.toLowerCase() === l.toLowerCase()) : -1;
    if (i < 0) throw new TavrelError(`unknown language ${JSON.stringify(l)} (zh-Hans, zh-Hant, en, ko, vi, ja)`);
    return i;
  };
  const integer = (v, what) => {
    if (typeof v !== 'number' || !Number.isInteger(v)) throw new TypeError(`${what} must be an integer, not ${typeof v === 'number' ? v : typeof v}`);
    if (v < -2147483648 || v > 2147483647) throw new TavrelError(`${v} does not fit a 32-bit integer`);
    return v;
  };

  // "YYYY-MM-DD", astronomical years ("-0849-12-12"), Julian before 15
  // October 1582, as the calendar writes them.

  // The day number of a civil date. A day of the years 1583–9999, all
  // Gregorian, is counted here; every other (Julian dates, 5-14 October
  // 1582, days that do not exist, far years) goes to the library, which also
  // says why there is none.
  function civilDay(y, m, d) {
    if (y >= 1583 && y <= 9999 && m >= 1 && m <= 12 && d >= 1) {
      const leap = y % 4 === 0 && (y % 100 !== 0 || y % 400 === 0);
      if (d <= (m === 2 ? (leap ? 29 : 28) : 30 + ((m + (m >> 3)) & 1))) {
        // Years from 1 March, so that the leap day ends them (Hinnant's days_from_civil).
        const yy = m <= 2 ? y - 1 : y, era = Math.floor(yy / 400), yoe = yy - era * 400;
        const doy = Math.floor((153 * (m > 2 ? m - 3 : m + 9) + 2) / 5) + d - 1;
        return era * 146097 + yoe * 365 + Math.floor(yoe / 4) - Math.floor(yoe / 100) + doy - 719468;
      }
    }
    return answer(core.dayOfCivil(y, m, d));
  }

  // The number the `count` ASCII digits from text[at] write, or -1.
  function digitsAt(text, at, count) {
    let v = 0;
    for (let i = at; i < at + count; ++i) {
      const c = text.charCodeAt(i) - 48;
      if (!(c >= 0 && c <= 9)) return -1;
      v = v * 10 + c;
    }
    return v;
  }

  /** The day number (days since 1970-01-01) of a date: a Date (its own
   * calendar day where the program runs), a "YYYY-MM-DD" string, or a day
   * number itself. */
  function dayNumber(date) {
    if (typeof date === 'string') {
      // "YYYY-MM-DD" read at once, the common case; any other form by the pattern.
      if (date.length === 10 && date.charCodeAt(4) === 45 && date.charCodeAt(7) === 45) {
        const y = digitsAt(date, 0, 4), m = digitsAt(date, 5, 2), d = digitsAt(date, 8, 2);
        if (y >= 0 && m >= 0 && d >= 0) return civilDay(y, m, d);
      }
      // Any other form by the calendar's one grammar (2025-3-1, -0849-01-21).
      return answer(core.dayOfText(date));
    }
    if (typeof date === 'number') return integer(date, 'a day number');
    if (date instanceof Date) {
      if (Number.isNaN(date.getTime())) throw new TavrelError('not a date (Invalid Date)');
      return civilDay(date.getFullYear(), date.getMonth() + 1, date.getDate());
    }
    throw new TypeError(`expected a Date, a "YYYY-MM-DD" string or a day number, not ${date === null ? 'null' : typeof date}`);
  }

  /** The date of a day number, "YYYY-MM-DD". */
  function dateText(day) {
    return answer(core.civilOfDay(integer(day, 'a day number'))).text;
  }

  const civil = (day) => answer(core.civilOfDay(day));

  /** The lunar date of a day. */
  // The library's names, kept once asked for: a few hundred in all, in
  // arrays by number, since a key made of text would cost what the date does.
  const monthNames = [], dayNames = [], pairNames = [], animals = [];
  const slot = (table, i) => table[i] || (table[i] = []);
  const RECKONING = Symbol('calendar and language');

  // A lunar date: its numbers and names as data, and its whole text, made
  // by the library when first read (JSON has it too).
  class LunarDate {
    constructor(year, month, day, leap, monthName, dayName, yearName, zodiac, cal, lang) {
      this.year = year;
      this.month = month;
      this.day = day;
      this.leap = leap;
      this.monthName = monthName;
      this.dayName = dayName;
      this.yearName = yearName;
      this.zodiac = zodiac;
      this[RECKONING] = cal * 8 + lang;
    }
    get text() {
      return core.lunarTextOf(this.year, this.month, this.day, this.leap, this[RECKONING] >> 3, this[RECKONING] & 7);
    }
    toJSON() {
      const { year, month, day, leap, monthName, dayName, yearName, zodiac } = this;
      return { year, month, day, leap, monthName, dayName, yearName, zodiac, text: this.text };
    }
  }

  function toLunar(date, options) {
    const n = dayNumber(date), cal = calendarOf(options), lang = languageOf(options);
    let p = core.lunarPacked(n, cal);
    if (Number.isNaN(p)) throw new TavrelError(core.reasonOfLunar(n, cal));
    const pair = p % 60;
    p = (p - pair) / 60;
    const leap = p % 2 === 1;
    p = (p - (leap ? 1 : 0)) / 2;
    const day = (p % 31) + 1;
    p = (p - day + 1) / 31;
    const month = (p % 13) + 1;
    const year = (p - month + 1) / 13 - 40000;
    return new LunarDate(year, month, day, leap,
      slot(monthNames, lang)[month * 2 + (leap ? 1 : 0)] ??= core.monthNameOf(month, leap, lang),
      slot(dayNames, lang)[day] ??= core.dayNameOf(day, lang),
      slot(pairNames, lang)[pair] ??= core.pairNameOf(pair, lang),
      slot(animals, lang * CALENDARS.length + cal)[pair % 12] ??= core.animalOf(pair, lang, cal), cal, lang);
  }

  /** The 六曜 of a day by its date in the Japanese calendar: (month + day) mod 6. */
  const rokuyoNames = [];
  function rokuyo(date, options) {
    const l = toLunar(date, { ...options, calendar: 'japanese' });
    const i = (l.month + l.day) % 6, lang = languageOf(options);
    return (slot(rokuyoNames, lang)[i] ??= core.rokuyoNameOf(i, lang));
  }

  /** The day ("YYYY-MM-DD") of a lunar date {year, month, day, leap}. */
  function toGregorian(lunar, options) {
    // A lunar date as text, as the command reads it: "2023-闰2-1", "2023 闰二月初一".
    if (typeof lunar === 'string') return dateText(answer(core.dayOfLunarText(lunar, calendarOf(options))));
    if (lunar === null || typeof lunar !== 'object') throw new TypeError('expected {year, month, day, leap} or a lunar date as text');
    const { year, month, day } = lunar;
    const leap = lunar.leap === undefined ? false : lunar.leap;
    if (typeof leap !== 'boolean') throw new TypeError('leap must be true or false');
    const n = answer(core.dayOfLunar(integer(year, 'year'), integer(month, 'month'), integer(day, 'day'), leap, calendarOf(options)));
    return dateText(n);
  }

  // ---- many dates at once ----

  // A typed array copied into the module's memory, and freed after.
  function withMemory(bytes, f) {
    const p = core._malloc(Math.max(bytes, 1));
    try {
      return f(p);
    } finally {
      core._free(p);
    }
  }

  /** The lunar dates of many days (an Int32Array of day numbers), as
   * columns: {year: Int32Array, month: Int8Array, day: Int8Array, leap:
   * Uint8Array}. The first day without an answer throws, naming its index. */
  function toLunarBatch(days, options) {
    if (!(days instanceof Int32Array)) throw new TypeError('expected an Int32Array of day numbers');
    const n = days.length, cal = calendarOf(options);
    const year = new Int32Array(n), month = new Int8Array(n), day = new Int8Array(n), leap = new Uint8Array(n);
    withMemory(n * 11, (p) => {
      const pIn = p, pYear = p + 4 * n, pMonth = p + 8 * n, pDay = pMonth + n, pLeap = pDay + n;
      core.HEAP32.set(days, pIn >> 2);
      const bad = core.lunarOfDays(pIn, n, pYear, pMonth, pDay, pLeap, cal);
      if (bad >= 0) throw new TavrelError(`index ${bad}: ${core.reasonOfLunar(days[bad], cal)}`);
      year.set(core.HEAP32.subarray(pYear >> 2, (pYear >> 2) + n));
      month.set(core.HEAP8.subarray(pMonth, pMonth + n));
      day.set(core.HEAP8.subarray(pDay, pDay + n));
      leap.set(core.HEAPU8.subarray(pLeap, pLeap + n));
    });
    return { year, month, day, leap };
  }

  /** The day numbers (Int32Array) of many lunar dates, given as columns of
   * equal length {year, month, day, leap}. */
  function toGregorianBatch(columns, options) {
    if (columns === null || typeof columns !== 'object') throw new TypeError('expected {year, month, day, leap} columns');
    const n = columns.year.length, cal = calendarOf(options);
    for (const k of ['month', 'day']) if (!columns[k] || columns[k].length !== n) throw new TavrelError('the columns differ in length');
    const leaps = columns.leap || new Uint8Array(n);
    if (leaps.length !== n) throw new TavrelError('the columns differ in length');
    const out = new Int32Array(n);
    withMemory(n * 17, (p) => {
      const pY = p, pM = p + 4 * n, pD = p + 8 * n, pOut = p + 12 * n, pL = p + 16 * n;
      core.HEAP32.set(Int32Array.from(columns.year), pY >> 2);
      core.HEAP32.set(Int32Array.from(columns.month), pM >> 2);
      core.HEAP32.set(Int32Array.from(columns.day), pD >> 2);
      core.HEAPU8.set(Uint8Array.from(leaps, (v) => (v ? 1 : 0)), pL);
      const bad = core.daysOfLunar(pY, pM, pD, pL, n, pOut, cal);
      if (bad >= 0)
        throw new TavrelError(`index ${bad}: ${core.reasonOfGregorian(columns.year[bad], columns.month[bad], columns.day[bad], !!leaps[bad], cal)}`);
      out.set(core.HEAP32.subarray(pOut >> 2, (pOut >> 2) + n));
    });
    return out;
  }

  // ---- era dates ----

  /** Every era date of a day: one for each regime whose era holds it (魏, 蜀
   * and 吴 in 237), China's eras from 220 BC to 1912, the Republic's years
   * (民国) from 1912, Korea's reign years from 1391; [] where none applies. */
  const eraDates = (date, options) => core.eraDatesOf(dayNumber(date), languageOf(options), calendarOf(options));

  /** The day ("YYYY-MM-DD") of an era date as the sources write it:
   * 康熙五十二年三月十八, 吴嘉禾六年正月初一, 世宗五年三月初一, 民国115年12月17日,
   * 令和8年12月17日, R8.12.17, 慶応4年1月3日 (an era China and Japan both used is
   * read as options.calendar's). A note the reading comes with (a year the
   * sources used beyond the reign, or past a Japanese era's end) goes to
   * options.onNote. */
  function fromEra(text, options) {
    if (typeof text !== 'string') throw new TypeError(`expected a string, not ${typeof text}`);
    const r = answer(core.dayOfEra(text, calendarOf(options)));
    if (r.note && options && typeof options.onNote === 'function') options.onNote(r.note);
    return dateText(r.day);
  }

  // ---- terms, festivals, moon, pillars ----

  /** The 24 solar terms of a Gregorian year, 小寒 first, to the minute in the calendar's time. */
  const terms = (year, options) => answer(core.termsOf(integer(year, 'year'), calendarOf(options), languageOf(options)));
  /** The festivals of a lunar year, in its calendar, by date. */
  const festivals = (year, options) => answer(core.festivalsOf(integer(year, 'year'), calendarOf(options), languageOf(options)));
  /** The phases of the Moon in a Gregorian year. */
  const moonPhases = (year, options) => answer(core.moonPhasesOf(integer(year, 'year'), calendarOf(options), languageOf(options)));
  /** The festivals of one day: their names. */
  const festivalsOn = (date, options) => core.festivalsOn(dayNumber(date), calendarOf(options), languageOf(options));
  /** The solar term on a day, or null. */
  const termOn = (date, options) => core.termOn(dayNumber(date), calendarOf(options), languageOf(options));

  /** The four pillars of a moment: a date and "HH:MM" (default 00:00) in the calendar's time. */
  function pillars(date, time, options) {
    if (time !== undefined && typeof time === 'object' && time !== null) [time, options] = [undefined, time];
    let hour = 0, minute = 0;
    if (time !== undefined) {
      const m = /^(\d{1,2}):(\d{2})$/.exec(String(time));
      if (!m) throw new TavrelError(`not a time: ${JSON.stringify(time)} (expected HH:MM)`);
      hour = Number(m[1]);
      minute = Number(m[2]);
    }
    const c = civil(dayNumber(date));
    return answer(core.pillarsOf(c.year, c.month, c.day, hour, minute, !!(options && options.lunarMonths), calendarOf(options),
                                 languageOf(options)));
  }

  // ---- working days: mainland China's, Japan's, Korea's ----

  /** A person's arrangements: lines "YYYY-MM-DD off NAME" or "YYYY-MM-DD work NAME",
   * mainland China's unless a line "country: jp" (or kr) comes first; a line
   * "announced: YYYY" says they are the year's whole arrangement. */
  class Arrangements {
    constructor(text) {
      this._overlay = new core.Arrangements();
      if (text !== undefined) this.add(text);
    }
    add(text) {
      if (typeof text !== 'string') throw new TypeError('expected the text of an arrangement file');
      const why = this._overlay.add(text);
      if (why) throw new TavrelError(why);
      return this;
    }
  }
  const overlayOf = (options) => {
    const a = options && options.arrangements;
    if (a === undefined || a === null) return null;
    if (!(a instanceof Arrangements)) throw new TypeError('arrangements must be an Arrangements');
    return a._overlay;
  };

  const countryOf = (options) => {
    const c = options && options.country !== undefined ? options.country : 'cn';
    const i = typeof c === 'string' ? COUNTRIES.indexOf(c.toLowerCase()) : -1;
    if (i < 0) throw new TavrelError(`unknown country ${JSON.stringify(c)} (cn, jp, kr)`);
    return i;
  };

  /** Whether a day is worked in a country (options.country: 'cn', the
   * default, 'jp' or 'kr'), and why. */
  const status = (date, options) => answer(core.statusOf(dayNumber(date), overlayOf(options), countryOf(options)));
  const isWorkday = (date, options) => status(date, options).workday;
  /** The working days from one day to another, both included. */
  const workdaysBetween = (from, to, options) =>
    answer(core.workdaysBetween(dayNumber(from), dayNumber(to), overlayOf(options), countryOf(options)));
  /** The day n working days after a day (before it when n is negative). */
  const addWorkdays = (date, n, options) =>
    dateText(answer(core.addWorkdays(dayNumber(date), integer(n, 'n'), overlayOf(options), countryOf(options))));
  /** A year's days off (and China's make-up workdays), by date, each a status. */
  const holidays = (year, options) => answer(core.arrangementOf(integer(year, 'year'), overlayOf(options), countryOf(options)));
  /** The State Council's notice of a year's days off, read and checked;
   * options.over: an earlier notice of the year that an extension changes. */
  function readNotice(text, options) {
    if (typeof text !== 'string') throw new TypeError('expected the text of a notice');
    const over = options && options.over;
    if (over !== undefined && over !== null && (typeof over !== 'object' || !Array.isArray(over.days)))
      throw new TypeError('over must be a notice readNotice gave');
    return answer(core.readNoticeOf(text, overlayOf(options), over ? integer(over.year, 'year') : 0,
      over ? over.days.map((d) => [dayNumber(d.date), !!d.work, String(d.key)]) : []));
  }

  // ---- the chart of a birth ----

  // The offset (ms) of a zone at an instant (ms), as Intl reckons it.
  const zoneFormats = new Map();
  function zoneOffset(zone, ms) {
    let f = zoneFormats.get(zone);
    if (!f) {
      try {
        f = new Intl.DateTimeFormat('en-US', { timeZone: zone, hourCycle: 'h23', era: 'short', year: 'numeric', month: 'numeric',
          day: 'numeric', hour: 'numeric', minute: 'numeric', second: 'numeric' });
      } catch (e) {
        throw new TavrelError(`unknown time zone: ${JSON.stringify(zone)} (an IANA name such as Asia/Shanghai)`);
      }
      zoneFormats.set(zone, f);
    }
    const p = {};
    for (const { type, value } of f.formatToParts(new Date(ms))) p[type] = value;
    const d = new Date(0);
    d.setUTCFullYear(p.era === 'BC' || p.era === 'B' ? 1 - Number(p.year) : Number(p.year), Number(p.month) - 1, Number(p.day));
    d.setUTCHours(Number(p.hour), Number(p.minute), Number(p.second), 0);
    return d.getTime() - (ms - (((ms % 1000) + 1000) % 1000));
  }
  const offsetText = (ms) => {
    const m = Math.round(Math.abs(ms) / 60000);
    return `${ms < 0 ? '-' : '+'}${String(Math.floor(m / 60)).padStart(2, '0')}:${String(m % 60).padStart(2, '0')}`;
  };
  const clockText = (ms) => new Date(ms).toISOString().slice(11, 16);

  // "H:MM", "HH:MM", "H:MM:SS" or "HH:MM:SS" as seconds of the day, or -1.
  function secondsOfDay(t) {
    const n = t.length, withSeconds = n >= 7, h = n - (withSeconds ? 6 : 3);  // the hour's digits
    if (n < 4 || n > 8 || h < 1 || h > 2 || t.charCodeAt(h) !== 58 || (withSeconds && t.charCodeAt(h + 3) !== 58)) return -1;
    const hour = digitsAt(t, 0, h), minute = digitsAt(t, h + 1, 2), second = withSeconds ? digitsAt(t, h + 4, 2) : 0;
    if (hour < 0 || minute < 0 || second < 0 || hour > 23 || minute > 59 || second > 59) return -1;
    return hour * 3600 + minute * 60 + second;
  }
  const choiceOf = (v, list, what) => {
    if (v === undefined) return 0;
    const i = list.indexOf(String(v));
    if (i < 0) throw new TavrelError(`unknown ${what} ${JSON.stringify(v)} (${list.join(', ')})`);
    return i;
  };
  const GENDERS = ['male', 'female'], SOLAR_TIMES = ['clock', 'mean', 'true'], ZI_HOURS = ['23', '00'];
  const LUCKS = ['second', 'minute', 'shichen'];
  // The last offset text read, and its milliseconds: births come in runs.
  let offsetRead = ['', 0];
  function offsetOf(text) {
    if (text === offsetRead[0]) return offsetRead[1];
    const o = /^([+-])(\d{2}):(\d{2})$/.exec(text);
    if (!o) throw new TavrelError(`not an offset: ${JSON.stringify(text)} (expected ±HH:MM)`);
    offsetRead = [text, (o[1] === '-' ? -1 : 1) * (Number(o[2]) * 3600 + Number(o[3]) * 60) * 1000];
    return offsetRead[1];
  }

  /** The whole chart (八字) of a birth at a date and "HH:MM[:SS]" on a clock:
   * options.tz (an IANA zone through Intl; Asia/Shanghai by default) or
   * options.offset ("+08:00"); options.gender ('male' or 'female'),
   * options.repeated ('earlier' or 'later') for a time the clock showed
   * twice, options.longitude with options.solarTime ('clock', 'mean',
   * 'true'), options.zi ('23' or '00'), options.qiyun ('second', 'minute',
   * 'shichen'), options.years ([first, last]: 流年, 小运 and 流月). The
   * fields of `tavrel bazi --json`. */
  function bazi(date, time, options = {}) {
    const ofDay = secondsOfDay(String(time));
    if (ofDay < 0) throw new TavrelError(`not a time: ${JSON.stringify(time)} (expected HH:MM or HH:MM:SS)`);
    const sex = choiceOf(options.gender, GENDERS, 'gender');
    const solar = choiceOf(options.solarTime, SOLAR_TIMES, 'solar time');
    const zi = choiceOf(options.zi, ZI_HOURS, '子 hour convention');
    const luck = choiceOf(options.qiyun, LUCKS, 'way of counting luck');
    if (solar && typeof options.longitude !== 'number') throw new TavrelError('mean and true solar time need the birthplace: give longitude');
    // The civil time as if on a UTC clock, in the proleptic Gregorian
    // calendar as Intl counts.
    const local = dayNumber(date) * 864e5 + ofDay * 1000;
    const offset = options.offset !== undefined ? offsetOf(String(options.offset)) : zoneReading(local, options);
    const lon = typeof options.longitude === 'number' ? options.longitude : 120;
    if (options.years === undefined) {
      const code = core._tavrel_bazi_numbers((local - offset) / 1000, offset / 1000, lon, sex | solar << 2 | zi << 4 | luck << 6);
      if (code) throw new TavrelError(core.errorText(code));
      const chart = chartOf(chartNumbers());
      if (chart) return chart;
    }
    // options.years: [first, last], the years of the life (流年) to list.
    const [first, last] = options.years === undefined ? [0, -1] : yearsOf(options.years);
    return JSON.parse(answer(core.baziChart((local - offset) / 1000, offset / 1000, lon, sex, solar, zi, luck, first, last)));
  }

  // The offset (ms) of the zone's clock at a civil time (ms as if UTC):
  // options.tz, Asia/Shanghai by default. A time the clock skipped is an
  // error; one it showed twice needs options.repeated.
  function zoneReading(local, options) {
    const zone = options.tz === undefined ? 'Asia/Shanghai' : String(options.tz);
    // The offsets in force a day either side; each that maps back to
    // this civil time is a reading of it.
    const before = zoneOffset(zone, local - 864e5 - zoneOffset(zone, local)), after = zoneOffset(zone, local + 864e5 - zoneOffset(zone, local));
    const readings = [...new Set([before, after])].filter((o) => zoneOffset(zone, local - o) === o).sort((a, b) => b - a);
    if (readings.length === 0) {
      // The instant the clocks moved, to the second.
      let lo = local - Math.max(before, after), hi = local - Math.min(before, after);
      while (hi - lo > 1000) {
        const mid = lo + Math.floor((hi - lo) / 2000) * 1000;
        if (zoneOffset(zone, mid) === before) lo = mid;
        else hi = mid;
      }
      throw new TavrelError(`no such time in ${zone}: its clocks went from ${clockText(hi + before)} to ${clockText(hi + after)} ` +
        `that day (UTC${offsetText(before)} to UTC${offsetText(after)})`);
    }
    if (readings.length === 2 && options.repeated !== 'earlier' && options.repeated !== 'later')
      throw new TavrelError(`this time came twice in ${zone}, at UTC${offsetText(readings[0])} and again at ` +
        `UTC${offsetText(readings[1])}: choose with repeated: 'earlier' or 'later', or give offset`);
    return readings.length === 2 && options.repeated === 'later' ? readings[1] : readings[0];
  }

  // [first, last] of options.years, checked.
  function yearsOf(years) {
    if (!Array.isArray(years) || years.length !== 2) throw new TypeError('years must be [first, last]');
    const first = integer(years[0], 'first year'), last = integer(years[1], 'last year');
    if (last < first || last - first > 199) throw new TavrelError('years: at most 200, the first before the last');
    return [first, last];
  }

  // The module's buffer of a chart's numbers, viewed afresh when its memory
  // grows (the old view then holds nothing).
  let chartView = new Int32Array(0);
  function chartNumbers() {
    if (chartView.length === 0) {
      const p = core._tavrel_bazi_buffer() >> 2;
      chartView = core.HEAP32.subarray(p, p + core.baziNumbersCount);
    }
    return chartView;
  }

  // The record of `tavrel bazi --json` from the chart's numbers, or null
  // where a year falls outside 0–9999 and the library's text is wanted.
  let baziWords = null;
  const TWO = Array.from({ length: 100 }, (_, i) => (i < 10 ? '0' : '') + i);
  // The six numbers from n[t] as "YYYY-MM-DDTHH:MM:SS", from pieces made
  // once ("-MM-DDT", "HH:MM:"): a chart writes five.
  let monthDays = null, clockMinutes = null;
  function timeText(n, t) {
    if (!monthDays) {
      monthDays = [], clockMinutes = [];
      for (let i = 0; i < 13 * 32; ++i) monthDays.push(`-${TWO[i >> 5]}-${TWO[i & 31]}T`);
      for (let i = 0; i < 1440; ++i) clockMinutes.push(`${TWO[Math.floor(i / 60)]}:${TWO[i % 60]}:`);
    }
    const y = n[t];
    return (y >= 1000 ? '' : y >= 100 ? '0' : y >= 10 ? '00' : '000') + y + monthDays[n[t + 1] * 32 + n[t + 2]] + clockMinutes[n[t + 3] * 60 + n[t + 4]] +
      TWO[n[t + 5]];
  }
  // The pillar whose thirteen numbers begin at n[k].
  const hiddenStem = (n, k, h, w) => ({ stem: w.stems[n[k + 3 + h]], god: w.gods[n[k + 6 + h]] });
  function chartPillar(n, k, w) {
    // Literal arrays, made at their size.
    const count = n[k + 2];
    const hidden = count === 1 ? [hiddenStem(n, k, 0, w)]
      : count === 2 ? [hiddenStem(n, k, 0, w), hiddenStem(n, k, 1, w)]
        : [hiddenStem(n, k, 0, w), hiddenStem(n, k, 1, w), hiddenStem(n, k, 2, w)];
    return {
      pillar: w.pairs[n[k]], stem_god: w.gods[n[k + 1]], hidden, nayin: w.nayin[n[k]], terrain: w.terrain[n[k + 9]],
      xun: w.pairs[n[k + 10]], void: [w.branches[n[k + 11]], w.branches[n[k + 12]]],
    };
  }
  // The words as a plain object of plain arrays, quick to index (the
  // module's own object is built key by key).
  const wordsOf = (o) => ({
    pairs: [...o.pairs], stems: [...o.stems], branches: [...o.branches], gods: [...o.gods], nayin: [...o.nayin],
    terrain: [...o.terrain], conventions: [...o.conventions],
  });
  // The last offset written, and its text: births come in runs.
  let zoneWritten = [NaN, ''];
  function zoneText(o) {
    if (o === zoneWritten[0]) return zoneWritten[1];
    const a = Math.abs(o);
    const text = `${o < 0 ? '-' : '+'}${TWO[Math.floor(a / 3600)]}:${TWO[Math.floor(a / 60) % 60]}${a % 60 ? ':' + TWO[a % 60] : ''}`;
    zoneWritten = [o, text];
    return text;
  }
  const luckPillar = (n, i, w) => ({ pillar: w.pairs[n[i]], year: n[i + 1], age: n[i + 2] });
  function chartOf(n) {
    for (let t = 0; t < 30; t += 6) if (n[t] < 0 || n[t] > 9999) return null;
    const w = baziWords || (baziWords = wordsOf(core.baziNames()));
    const zone = zoneText(n[30]);
    const pillars = { year: chartPillar(n, 32, w), month: chartPillar(n, 45, w), day: chartPillar(n, 58, w), hour: chartPillar(n, 71, w) };
    const luck = [luckPillar(n, 95, w), luckPillar(n, 98, w), luckPillar(n, 101, w), luckPillar(n, 104, w), luckPillar(n, 107, w),
      luckPillar(n, 110, w), luckPillar(n, 113, w), luckPillar(n, 116, w), luckPillar(n, 119, w), luckPillar(n, 122, w)];
    // On the zone's clock the solar time is the birth's own reading.
    const born = timeText(n, 0);
    const solar = n[12] === n[0] && n[13] === n[1] && n[14] === n[2] && n[15] === n[3] && n[16] === n[4] && n[17] === n[5] ? born : timeText(n, 12);
    return {
      birth: born + zone, instant: timeText(n, 6) + 'Z', solar_time: solar, gender: n[31] ? 'female' : 'male', pillars,
      fetal_origin: w.pairs[n[84]], fetal_breath: w.pairs[n[85]], life_palace: w.pairs[n[86]], body_palace: w.pairs[n[87]],
      luck: {
        convention: w.conventions[n[88]], forward: n[89] === 1,
        start: { years: n[90], months: n[91], days: n[92], hours: n[93], minutes: n[94] },
        start_moment: timeText(n, 18) + zone, term: timeText(n, 24) + 'Z', pillars: luck,
      },
    };
  }

  // ---- the almanac ----

  /** A day's almanac (黄历): the fields of `tavrel almanac --json` in camelCase. */
  const almanac = (date, options) => JSON.parse(answer(core.almanacOf(dayNumber(date), languageOf(options))));
  /** The day's almanac as labelled entries in the record's order, for a page:
   * [{key, label, value}], a record's value its own entries. */
  const almanacEntries = (date, options) => answer(core.almanacEntriesOf(dayNumber(date), languageOf(options)));
  /** The day's almanac as the page the command prints. */
  const almanacPage = (date, options) => answer(core.almanacPageOf(dayNumber(date), languageOf(options)));
  /** The almanacs of the days from `from` to `to` good for an activity (宜):
   * the almanac's word (嫁娶, 開市) or an everyday one (搬家, 结婚). */
  function pick(activity, from, to, options) {
    if (typeof activity !== 'string') throw new TypeError('expected an activity, such as 嫁娶');
    return JSON.parse(answer(core.pickDays(activity, dayNumber(from), dayNumber(to), !!(options && options.off),
      !!(options && options.huangdao), overlayOf(options), languageOf(options), countryOf(options))));
  }
  const activities = () => core.activities();
  const activitySynonyms = () => core.activitySynonyms();
  const ALMANAC_FIELDS = Object.freeze(core.almanacKeys());

  /** A month as a calendar page shows it: its title with the lunar years it
   * holds, and each day's cell (a festival, else the term, else the lunar
   * day; 休 or 班 in the Chinese calendar, or Japan's or Korea's days off
   * with options.country). */
  const monthView = (year, month, options) => answer(core.monthViewOf(integer(year, 'year'), integer(month, 'month'),
    calendarOf(options), languageOf(options), overlayOf(options), countryOf(options)));

  return {
    TavrelError, CALENDARS, LANGUAGES, COUNTRIES, dayNumber, dateText, toLunar, toGregorian, toLunarBatch, toGregorianBatch, rokuyo,
    eraDates, fromEra, terms, festivals, moonPhases, festivalsOn, termOn, pillars, Arrangements, status, isWorkday, workdaysBetween,
    addWorkdays, holidays, readNotice, monthView, bazi, almanac, almanacEntries, almanacPage, pick, activities, activitySynonyms, ALMANAC_FIELDS,
  };
}
