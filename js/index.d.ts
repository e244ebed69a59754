// The Chinese, Korean, Vietnamese and Japanese lunisolar calendars, from the C++
// library compiled to WebAssembly.

/** A date: a Date (its calendar day where the program runs), a "YYYY-MM-DD"
 * string (astronomical years, Julian before 15 October 1582), or a day
 * number (days since 1970-01-01). */
export type DateInput = Date | string | number;

export type Calendar = 'chinese' | 'korean' | 'vietnamese' | 'japanese';
export type Language = 'zh-Hans' | 'zh-Hant' | 'en' | 'ko' | 'vi' | 'ja';

export interface Options {
  /** The calendar to reckon in; "chinese" unless given. Korea, Vietnam and
   * Japan (from 1873; before, the months it issued, from 593) keep the same
   * month rule in their own civil time. */
  calendar?: Calendar;
  /** The language of names and texts; "zh-Hans" unless given. */
  lang?: Language;
}

/** A question the calendar has no answer to, such as a date that does not
 * exist; `message` is the library's reason ("no such leap month in that
 * year"). Wrong argument types throw TypeError. */
export class TavrelError extends Error {
  name: 'TavrelError';
}

export const CALENDARS: readonly Calendar[];
export const LANGUAGES: readonly Language[];

export interface LunarDate {
  /** The lunar year: the Gregorian year in which its first month begins. */
  year: number;
  /** 1 to 12; a leap month bears the number of the month it follows. */
  month: number;
  /** 1 to 30. */
  day: number;
  leap: boolean;
  /** "正月", "闰二月", "Leap Second Month", "윤2월" */
  monthName: string;
  /** "初一", "1", "1일", "mùng 1" */
  dayName: string;
  /** The year's stem–branch: "甲辰", "jia-chen", "갑진", "Giáp Thìn" */
  yearName: string;
  /** The year's animal as the calendar keeps it. */
  zodiac: string;
  /** "甲辰年（龙）正月初一", "First Month 1, Year of the Dragon (jia-chen)" */
  text: string;
}

/** The lunar date of a day. */
export function toLunar(date: DateInput, options?: Options): LunarDate;

/** The 六曜 (大安, 赤口, 先勝, 友引, 先負, 仏滅) of a day, by its date in the
 * Japanese calendar: (month + day) mod 6, a leap month counting as its
 * month. Throws before 593, where that calendar is not served. */
export function rokuyo(date: DateInput, options?: Pick<Options, 'lang'>): string;

/** The day ("YYYY-MM-DD") of a lunar date, given as fields or as text the
 * command reads ("2023-闰2-1", "2023 闰二月初一", "2023 Leap Second Month 1");
 * TavrelError when there is none. */
export function toGregorian(lunar: { year: number; month: number; day: number; leap?: boolean } | string, options?: Options): string;

/** Day number (days since 1970-01-01) of a date. */
export function dayNumber(date: DateInput): number;
/** The "YYYY-MM-DD" of a day number. */
export function dateText(day: number): string;

export interface LunarColumns {
  year: Int32Array;
  month: Int8Array;
  day: Int8Array;
  /** 1 for a leap month, else 0. */
  leap: Uint8Array;
}

/** The lunar dates of many days at once (day numbers in), as columns. The
 * first day without an answer throws, naming its index. */
export function toLunarBatch(days: Int32Array, options?: Pick<Options, 'calendar'>): LunarColumns;

/** The day numbers of many lunar dates at once, given as columns of equal
 * length (leap may be left out). */
export function toGregorianBatch(
  columns: { year: ArrayLike<number>; month: ArrayLike<number>; day: ArrayLike<number>; leap?: ArrayLike<number | boolean> },
  options?: Pick<Options, 'calendar'>,
): Int32Array;

export interface Moment {
  /** "2024-02-04" */
  date: string;
  /** "16:27", in the calendar's civil time */
  time: string;
  /** RFC 3339 with the calendar's offset: "2024-02-04T16:27:00+08:00" */
  datetime: string;
}

export interface SolarTerm extends Moment {
  /** 1 小寒 … 24 冬至 */
  number: number;
  name: string;
}

/** The 24 solar terms of a Gregorian year, 小寒 first. */
export function terms(year: number, options?: Options): SolarTerm[];

export interface Festival {
  /** A stable key: "spring_festival", "mid_autumn", "cold_food"… */
  key: string;
  name: string;
  date: string;
}

/** The festivals of a lunar year in its calendar, by date. */
export function festivals(lunarYear: number, options?: Options): Festival[];

export interface MoonPhase extends Moment {
  phase: 'new_moon' | 'first_quarter' | 'full_moon' | 'last_quarter';
  name: string;
}

/** The phases of the Moon whose minute falls in a Gregorian year. */
export function moonPhases(year: number, options?: Options): MoonPhase[];

/** The names of a day's festivals. */
export function festivalsOn(date: DateInput, options?: Options): string[];
/** The solar term on a day, or null. */
export function termOn(date: DateInput, options?: Options): SolarTerm | null;

/** A day as the records write it, by an era. */
export interface EraDate {
  /** The regime: "清", "曹魏", "孫吳", "中华民国". */
  dynasty: string;
  /** The emperor: "圣祖"; "" for the Republic. */
  emperor: string;
  /** The era: "康熙"; "" for a reign's years ("世宗五年"). */
  era: string;
  /** The era year: 1 is 元年. */
  year: number;
  month: number;
  /** A second month of its number (閏, or 後 at a year's end). */
  leap: boolean;
  day: number;
  /** "康熙五十二年三月十八". */
  text: string;
  /** The sources used the era beyond its reign. */
  beyondReign: boolean;
}

/** Every era date of a day, one for each regime whose era holds it; [] where none applies.
 * With calendar "japanese", Japan's eras: 令和8年12月17日, 慶応4年1月3日, "Reiwa 8, December 17". */
export function eraDates(date: DateInput, options?: Options): EraDate[];
/** The day ("YYYY-MM-DD") of an era date as the sources write it (康熙五十二年三月十八,
 * 令和8年12月17日, R8.12.17); an era China and Japan both used is read as the calendar's;
 * a note the reading comes with goes to onNote. */
export function fromEra(text: string, options?: { onNote?: (note: string) => void; calendar?: Calendar }): string;

export interface Pillars {
  year: string;
  month: string;
  day: string;
  hour: string;
  zodiac: string;
}

/** The four pillars of a moment: a day and "HH:MM" (00:00 unless given) in
 * the calendar's civil time. Months turn at the terms, or with lunarMonths
 * at the lunar months. */
export function pillars(date: DateInput, time?: string, options?: Options & { lunarMonths?: boolean }): Pillars;
export function pillars(date: DateInput, options?: Options & { lunarMonths?: boolean }): Pillars;

/** A person's arrangements of days off and make-up workdays: lines
 * "YYYY-MM-DD off NAME" or "YYYY-MM-DD work NAME", mainland China's unless a
 * line "country: jp" (or kr) comes before the first date. */
export class Arrangements {
  constructor(text?: string);
  /** Adds the lines of one file; TavrelError names a bad line. */
  add(text: string): this;
}

export type Country = 'cn' | 'jp' | 'kr';
export const COUNTRIES: readonly Country[];

export interface WorkOptions {
  arrangements?: Arrangements;
  /** Whose working days: mainland China's (the default), Japan's or South Korea's. */
  country?: Country;
}

export interface DayStatus {
  date: string;
  workday: boolean;
  reason: 'weekday' | 'weekend' | 'holiday' | 'make-up';
  /** The holiday's name in the country's language (春节, 春分の日, 추석), or null. */
  holiday: string | null;
  /** An ASCII key of the holiday (spring_festival, vernal_equinox_day, chuseok, substitute_holiday, special), or null. */
  key: string | null;
  statutory: boolean;
  /** A day off in place of a holiday on a weekend: 补假, 振替休日, 대체공휴일. */
  substitute: boolean;
  /** China: the year's arrangement was announced (else the regulation's days).
   * Japan: the year's equinoxes are announced. Korea: its declared days are known. */
  announced: boolean;
  country: Country;
  /** The answer may change once the year is announced. */
  provisional: boolean;
  /** Why, when provisional: "2028年放假安排尚未公布，按法定节假日"; else null. */
  note: string | null;
}

/** Whether a day is worked, and why: mainland China 1995-05-01, Japan
 * 1948-07-20, South Korea 1949-06-04, each to 2200-12-31. */
export function status(date: DateInput, options?: WorkOptions): DayStatus;
export function isWorkday(date: DateInput, options?: WorkOptions): boolean;
/** The working days from one day to another, both included. */
export function workdaysBetween(from: DateInput, to: DateInput, options?: WorkOptions): number;
/** The day n working days after a day (before it when n is negative). */
export function addWorkdays(date: DateInput, n: number, options?: WorkOptions): string;
/** A year's days off (and mainland China's make-up workdays), by date. */
export function holidays(year: number, options?: WorkOptions): DayStatus[];

export interface NoticeDay {
  date: string;
  /** A make-up workday (上班); else a day off. */
  work: boolean;
  /** 元旦, 春节, 清明, 劳动节, 端午, 中秋 or 国庆. */
  holiday: string;
  key: string;
}
export interface Notice {
  year: number;
  /** 国务院办公厅关于2027年部分节假日安排的通知, or ''. */
  title: string;
  /** 国办发明电〔2026〕10号, or ''. */
  number: string;
  issued: string | null;
  /** It changes a year announced before (延长…假期). */
  amends: boolean;
  days: NoticeDay[];
  /** The arrangement file, as `tavrel holidays --from-notice` writes it; new Arrangements(it) counts it. */
  arrangement: string;
  /** Holidays of the year it has no line for: a part of a notice corrects its days but announces nothing. */
  missing: string[];
}
/** The State Council's notice of a year's days off as people copy it, read and
 * checked against the calendar and the regulation; a TavrelError ("line N:
 * reason") for a fault. An extension is read over options.over, an earlier
 * notice of its year, or over the year as built in and as options.arrangements has it. */
export function readNotice(text: string, options?: WorkOptions & { over?: Notice }): Notice;

export interface BaziOptions {
  tz?: string;
  offset?: string;
  gender?: 'male' | 'female';
  repeated?: 'earlier' | 'later';
  longitude?: number;
  solarTime?: 'clock' | 'mean' | 'true';
  zi?: '23' | '00';
  qiyun?: 'second' | 'minute' | 'shichen';
  /** The years of the life to list: [first, last]. */
  years?: [number, number];
}
export interface BaziPillar {
  pillar: string;
  stem_god: string;
  hidden: { stem: string; god: string }[];
  nayin: string;
  terrain: string;
  xun: string;
  void: [string, string];
}
/** The fields of `tavrel bazi --json`. */
export interface BaziChart {
  birth: string;
  instant: string;
  solar_time: string;
  gender: 'male' | 'female';
  pillars: { year: BaziPillar; month: BaziPillar; day: BaziPillar; hour: BaziPillar };
  fetal_origin: string;
  fetal_breath: string;
  life_palace: string;
  body_palace: string;
  luck: {
    convention: 'second' | 'minute' | 'shichen';
    forward: boolean;
    start: { years: number; months: number; days: number; hours: number; minutes: number };
    start_moment: string;
    term: string;
    pillars: { pillar: string; year: number; age: number }[];
  };
  years?: { year: number; age: number; pillar: string; minor_luck: string; months: string[] }[];
}
/** The whole chart (八字) of a birth at a date and "HH:MM[:SS]" on its clock (Intl's zones). */
export function bazi(date: DateInput, time: string, options?: BaziOptions): BaziChart;

/** One two-hour period (时辰) of a day's almanac; 子 from 23:00 of the day before. */
export interface AlmanacHour {
  start: string;
  pillar: string;
  god: string;
  /** 黄道 or 黑道. */
  godType: string;
  clash: string;
  sha: string;
  yi: string[];
  ji: string[];
}

/** A day's almanac (黄历): the fields of `tavrel almanac --json`, in the same
 * order and nesting, keys in camelCase (ALMANAC_FIELDS lists them). */
export interface Almanac {
  date: string;
  /** 星期一 … 星期日. */
  weekday: string;
  lunar: { year: number; month: number; leap: boolean; day: number; text: string };
  yearPillar: string;
  monthPillar: string;
  dayPillar: string;
  /** 建除. */
  duty: string;
  god: string;
  /** 黄道 or 黑道. */
  godType: string;
  mansion: string;
  /** 吉 or 凶. */
  mansionLuck: string;
  /** The animal clashed. */
  clash: string;
  clashPillar: string;
  sha: string;
  pengzu: [string, string];
  fetus: string;
  nayin: { year: string; month: string; day: string };
  nineStar: string;
  directions: { joy: string; wealth: string; fortune: string; yangNoble: string; yinNoble: string };
  /** What the day is good for (宜). */
  yi: string[];
  /** What to avoid (忌). */
  ji: string[];
  goodGods: string[];
  badGods: string[];
  phenology: string;
  nineDays: string | null;
  dogDays: string | null;
  plumRain: string | null;
  hours: AlmanacHour[];
}

/** The top-level keys of Almanac, in order. */
export const ALMANAC_FIELDS: readonly string[];

/** A day's cell on a month page. */
export interface MonthCell {
  date: string;
  day: number;
  /** 0 for Monday … 6 for Sunday. */
  column: number;
  /** What the cell shows: a festival, else the term, else the lunar day (the month's name on its first day). */
  label: string;
  /** The lunar day, or the month's name on its first day. */
  lunarLabel: string;
  /** What gives the label: '' for the lunar day. */
  mark: '' | 'term' | 'festival';
  /** A day off or a make-up workday of mainland China's (Chinese calendar only). */
  work: '' | 'off' | 'work';
  /** 休, 班 or ''. */
  workText: string;
  /** The holiday a 休 or 班 belongs to. */
  holiday: string;
  /** The 休 or 班 will stand: the announced arrangement's, not the regulation's alone. */
  announced: boolean;
}

/** A month as a calendar page shows it; note says why its 休 and 班 may
 * change ("2028年放假安排尚未公布，按法定节假日标出（含补假）"), else null. */
export function monthView(year: number, month: number, options?: Options & WorkOptions): { title: string; days: MonthCell[]; note: string | null };

/** A day's almanac (黄历), in Chinese: Traditional with lang 'zh-Hant', Simplified otherwise. */
export function almanac(date: DateInput, options?: { lang?: Language }): Almanac;
/** One field of a day's almanac with its label, for a page. */
export interface AlmanacEntry {
  /** The field's key in Almanac. */
  key: string;
  /** Its name on a page: 宜, 值神, 纳音 … */
  label: string;
  /** Text, words, null when the day has none, a record's entries, or the rows of the twelve periods. */
  value: string | number | boolean | null | string[] | AlmanacEntry[] | AlmanacEntry[][];
}
/** A day's almanac as labelled entries in the record's order. */
export function almanacEntries(date: DateInput, options?: { lang?: Language }): AlmanacEntry[];
/** The day's almanac as the page `tavrel almanac` prints. */
export function almanacPage(date: DateInput, options?: { lang?: Language }): string;
/** The almanacs of the days from `from` to `to` good for an activity (宜): the
 * almanac's own word (嫁娶, or 開市 in Traditional characters) or an everyday
 * one (activitySynonyms(): 搬家 is 移徙 or 入宅). Days off (counted with a
 * person's arrangements when given) or 黄道 days only if asked. Throws a
 * TavrelError naming the closest activities for a word that names none. */
export function pick(activity: string, from: DateInput, to: DateInput,
  options?: { off?: boolean; huangdao?: boolean; lang?: Language } & WorkOptions): Almanac[];
/** The activities the almanac knows. */
export function activities(): string[];
/** The everyday words pick knows beside the almanac's own. */
export function activitySynonyms(): string[];

declare const tavrel: {
  TavrelError: typeof TavrelError;
  CALENDARS: typeof CALENDARS;
  COUNTRIES: typeof COUNTRIES;
  LANGUAGES: typeof LANGUAGES;
  dayNumber: typeof dayNumber;
  dateText: typeof dateText;
  toLunar: typeof toLunar;
  toGregorian: typeof toGregorian;
  toLunarBatch: typeof toLunarBatch;
  toGregorianBatch: typeof toGregorianBatch;
  terms: typeof terms;
  festivals: typeof festivals;
  moonPhases: typeof moonPhases;
  festivalsOn: typeof festivalsOn;
  termOn: typeof termOn;
  eraDates: typeof eraDates;
  fromEra: typeof fromEra;
  pillars: typeof pillars;
  Arrangements: typeof Arrangements;
  status: typeof status;
  isWorkday: typeof isWorkday;
  workdaysBetween: typeof workdaysBetween;
  addWorkdays: typeof addWorkdays;
  holidays: typeof holidays;
  bazi: typeof bazi;
  almanac: typeof almanac;
  monthView: typeof monthView;
  readNotice: typeof readNotice;
  almanacEntries: typeof almanacEntries;
  almanacPage: typeof almanacPage;
  pick: typeof pick;
  activities: typeof activities;
  activitySynonyms: typeof activitySynonyms;
  ALMANAC_FIELDS: typeof ALMANAC_FIELDS;
};
export default tavrel;
