"""The Chinese lunisolar calendar (农历), and Korea's, Vietnam's and Japan's: lunar
dates both ways for every year from -32768 to 32767, the 24 solar terms to
the minute, festivals, the four pillars, and the days off and make-up
workdays of mainland China.

Every call that reckons a lunar date, a term, a festival or the pillars
takes ``calendar="chinese"`` (the default), ``"korean"``, ``"vietnamese"`` or
``"japanese"``: the same month rule in each country's civil time (UTC+8 for
China; UTC+9 for Korea and Japan, UTC+7 for Vietnam since 1968, and their
earlier times before), so that now and then a month begins a day apart.
Japan's calendar before 1873 is the months it issued, from 593; earlier days
raise ValueError.

Days are Python dates and numpy datetime64[D] values. Both count days in the
proleptic Gregorian calendar, so a date before 15 October 1582 is labelled by
that calendar here, not by the Julian calendar then in force:
``tavrel.civil(date)`` gives the date as it was written then.

Every function takes a single value or an array (numpy, or anything numpy
takes, such as a pandas Series). Array calls release the GIL; with
``errors="raise"`` (the default) the first value that has no answer raises
ValueError naming its index, with ``errors="coerce"`` it becomes NaT (dates)
or a masked entry (lunar dates and statuses). A single value without an
answer raises ValueError, or with ``errors="coerce"`` becomes NaT where the
answer is a date and None otherwise. Integers that do not fit 32 bits are
never cut short: OverflowError for a single one, ValueError naming the index
in an array, whatever ``errors`` says.
"""

from __future__ import annotations

import datetime as _dt
from typing import NamedTuple as _NamedTuple

import numpy as _np

from . import _tavrel

__all__ = [
    "LunarDate", "CivilDate", "DayStatus", "Holidays",
    "to_lunar", "to_gregorian", "civil", "terms", "festivals", "pillars",
    "is_workday", "status_of", "workdays_between", "add_workdays", "arrangement", "holidays", "COUNTRIES",
    "Notice", "read_notice", "Picked",
    "parse_date", "parse_lunar", "rokuyo", "EraDate", "era_dates", "from_era", "bazi", "Place", "place", "places", "Record", "Almanac", "almanac", "pick", "ACTIVITIES", "ACTIVITY_SYNONYMS", "ALMANAC_FIELDS",
    "LUNAR_DTYPE", "STATUS_DTYPE", "CALENDARS", "LANGUAGES",
]
__version__ = "2.0.0"

_EPOCH_ORDINAL = _dt.date(1970, 1, 1).toordinal()
_UTC8 = _dt.timezone(_dt.timedelta(hours=8), "UTC+8")
_NAT = _tavrel.NAT
_lunar_of_date = _tavrel.lunar_of_date
_date_of_lunar = _tavrel.date_of_lunar
_is_workday_builtin = _tavrel.is_workday_builtin

CALENDARS = ("chinese", "korean", "vietnamese", "japanese")
LANGUAGES = ("zh-Hans", "zh-Hant", "en", "ko", "vi", "ja")


def _language(tag) -> int:
    """The library's index of a language by its tag, in any letter case."""
    if not isinstance(tag, str):
        raise TypeError(f"lang must be a str, not {type(tag).__name__}")
    for i, known in enumerate(LANGUAGES):
        if known.lower() == tag.lower():
            return i
    raise ValueError(f"unknown language {tag!r} (zh-Hans, zh-Hant, en, ko, vi, ja)")


def _calendar(name) -> int:
    """The library's index of a calendar by name."""
    if not isinstance(name, str):
        raise TypeError(f"calendar must be a str, not {type(name).__name__}")
    try:
        return CALENDARS.index(name)
    except ValueError:
        raise ValueError(f"unknown calendar {name!r} (chinese, korean, vietnamese, japanese)") from None


def _zone(offset_minutes: int) -> _dt.timezone:
    if offset_minutes == 480:
        return _UTC8
    return _dt.timezone(_dt.timedelta(minutes=offset_minutes))

LUNAR_DTYPE = _np.dtype([("year", "<i4"), ("month", "i1"), ("day", "i1"), ("leap", "?")])
STATUS_DTYPE = _np.dtype([("workday", "?"), ("reason", "U7"), ("holiday", "O"),
                          ("statutory", "?"), ("announced", "?")])
_REASONS = _np.array(["weekday", "weekend", "holiday", "make-up"])
_HOLIDAYS = _np.array([None] + list(_tavrel.HOLIDAY_NAMES[1:]), dtype=object)  # by the library's number


class LunarDate(_NamedTuple):
    """A lunar date: the lunar year (counted from its own new year), month
    1-12, day 1-30, and whether the month is a leap month (闰月)."""
    year: int
    month: int
    day: int
    leap: bool = False

    def __str__(self) -> str:
        return _tavrel.lunar_text(self.year, self.month, self.day, self.leap)

    def text(self, lang: str = "zh-Hans", calendar: str = "chinese") -> str:
        """The date in words of a language, with the year's animal as the
        calendar keeps it: "甲辰年（龙）正月初一", "First Month 1, Year of the
        Dragon (jia-chen)", "mùng 1 tháng Giêng năm Giáp Thìn (Rồng)"."""
        return _tavrel.lunar_date_text(self.year, self.month, self.day, self.leap, _language(lang), _calendar(calendar))


_tavrel.set_lunar_type(LunarDate)


class CivilDate(_NamedTuple):
    """A date in the calendar in force: Julian before 15 October 1582,
    Gregorian from then on; astronomical years (0 is 1 BC)."""
    year: int
    month: int
    day: int


class DayStatus(_NamedTuple):
    """Whether a day is worked in a country (mainland China unless told),
    and why."""
    date: _dt.date
    workday: bool
    reason: str            # "weekday", "weekend", "holiday" or "make-up"
    holiday: str | None    # 春节, 春分の日, 추석, ..., a special day's name, or None
    statutory: bool        # a day off the law or regulation in force names
    announced: bool        # China: the year's arrangement is announced; Japan: the
                           # equinoxes are announced; Korea: the declared days are known
    key: str | None = None  # "spring_festival", "vernal_equinox_day", "chuseok", ...
    substitute: bool = False  # 补假, 振替休日 or 대체공휴일
    country: str = "cn"
    provisional: bool = False  # the answer may change once the year is announced
    note: str | None = None    # why, when provisional: "2028年放假安排尚未公布，按法定节假日"


class Holidays:
    """A person's arrangements of days off, from the text of arrangement
    files: lines "YYYY-MM-DD off NAME" or "YYYY-MM-DD work NAME", with #
    comments. A text is mainland China's unless a line "country: jp" (or
    kr) before its first date names another; a line "announced: YYYY" says
    it holds that year's whole arrangement (read_notice writes one). Pass it
    as ``holidays=`` to the working-day functions."""

    def __init__(self, *texts: str) -> None:
        self._overlay = _tavrel.Overlay()
        for text in texts:
            self.add(text)

    def add(self, text: str) -> "Holidays":
        """Adds one file's text; ValueError("line N: reason; line M: …")
        naming every malformed line, in which case nothing of the text is
        taken."""
        self._overlay.add(text)
        return self


# ---- days across the boundary ----

def _day(value) -> int:
    if isinstance(value, _dt.date):
        return value.toordinal() - _EPOCH_ORDINAL
    if isinstance(value, _np.datetime64):
        d = value.astype("datetime64[D]")
        if _np.isnat(d):
            raise ValueError("not a date (NaT)")
        return int(d.astype(_np.int64))
    raise TypeError(f"expected a date or datetime64, not {type(value).__name__}")


_INT32 = _np.iinfo(_np.int32)


def _int32(value) -> int:
    """A single integer the library takes; OverflowError when it does not
    fit, never a smaller number in its place."""
    if isinstance(value, (bool, _np.bool_)) or not isinstance(value, (int, _np.integer)):
        raise TypeError(f"expected an integer, not {type(value).__name__}")
    v = int(value)
    if not _INT32.min <= v <= _INT32.max:
        raise OverflowError(f"{v} does not fit a 32-bit integer")
    return v


def _int32_array(values, shape) -> _np.ndarray:
    """Integers broadcast to a shape as a flat int32 array; ValueError naming
    the first index whose value does not fit, never a value cut short."""
    a = _np.asarray(values)
    if a.dtype == object:
        a = _np.array([int(v) for v in a.reshape(-1)], dtype=object).reshape(a.shape)
    elif a.dtype.kind not in "iu":
        raise TypeError(f"expected integers, not {a.dtype}")
    a = _np.broadcast_to(a, shape).reshape(-1)
    if a.dtype != _np.int32:
        bad = _np.flatnonzero((a < _INT32.min) | (a > _INT32.max))
        if bad.size:
            _raise_at(int(bad[0]), shape, f"{int(a[bad[0]])} does not fit a 32-bit integer")
        a = a.astype(_np.int32)
    return _np.ascontiguousarray(a)


# What a single value without an answer becomes with errors="coerce": NaT
# where the answer is a date, as in arrays, None otherwise.
_NAT = _np.datetime64("NaT", "D")


def _single(compute, coerce: bool, missing=None):
    try:
        return compute()
    except ValueError:
        if coerce:
            return missing
        raise


def _date(day: int) -> _dt.date:
    try:
        return _dt.date.fromordinal(day + _EPOCH_ORDINAL)
    except (ValueError, OverflowError):
        raise ValueError(f"day {day} after 1970-01-01 is outside Python's dates (years 1-9999)") from None


def _is_scalar(value) -> bool:
    return isinstance(value, (_dt.date, _np.datetime64)) or _np.ndim(value) == 0


def _days(values) -> _np.ndarray:
    """An array of dates as contiguous int64 day counts, copied at most once."""
    a = _np.asarray(values)
    if a.dtype == object:
        a = a.astype("datetime64[D]")
    if a.dtype.kind != "M":
        raise TypeError(f"expected dates (datetime64), not {a.dtype}")
    return _np.ascontiguousarray(a.astype("datetime64[D]", copy=False)).view(_np.int64)


def _check_errors(errors: str) -> bool:
    if errors not in ("raise", "coerce"):
        raise ValueError(f'errors must be "raise" or "coerce", not {errors!r}')
    return errors == "coerce"


def _raise_at(index: int, shape, reason: str):
    where = index if len(shape) <= 1 else tuple(int(i) for i in _np.unravel_index(index, shape))
    raise ValueError(f"index {where}: {reason}")


def _overlay(holidays: Holidays | None):
    if holidays is None:
        return None
    if not isinstance(holidays, Holidays):
        raise TypeError("holidays must be a tavrel.Holidays")
    return holidays._overlay


# ---- lunar dates ----

def to_lunar(value, errors: str = "raise", calendar: str = "chinese"):
    """The lunar date of a day: a LunarDate for a date, a structured array
    (year i4, month i1, day i1, leap ?) of the same shape for an array of
    dates, masked where there is no answer when errors="coerce"."""
    if isinstance(value, _dt.date) and errors == "raise" and calendar == "chinese":  # the common case, straight through
        return _lunar_of_date(value)
    cal = _calendar(calendar)
    coerce = _check_errors(errors)
    if _is_scalar(value):
        return _single(lambda: LunarDate._make(_tavrel.lunar_of_day(_day(value), cal)), coerce)
    days = _days(value)
    records, bad, reason = _tavrel.lunar_of_days(days, cal)
    out = records.view(LUNAR_DTYPE).reshape(days.shape)
    if bad < 0:
        return out
    if not coerce:
        _raise_at(bad, days.shape, reason)
    # Unanswered records are all zeros, and no lunar month is 0.
    return _np.ma.MaskedArray(out, mask=out["month"] == 0)


def to_gregorian(year, month, day, leap=False, errors: str = "raise", calendar: str = "chinese"):
    """The day of a lunar date: a datetime.date for single values,
    datetime64[D] for arrays (broadcast together), NaT where there is no
    such day when errors="coerce". ValueError says why a date has none, such
    as "no such leap month in that year"."""
    if (type(year) is int and type(month) is int and type(day) is int and type(leap) is bool and errors == "raise"
            and calendar == "chinese"):
        return _date_of_lunar(year, month, day, leap)  # the common case, straight through
    cal = _calendar(calendar)
    coerce = _check_errors(errors)
    if all(_np.ndim(v) == 0 for v in (year, month, day, leap)):
        fields = _int32(year), _int32(month), _int32(day)
        return _single(lambda: _date(_tavrel.day_of_lunar(*fields, bool(leap), cal)), coerce, _NAT)
    shape = _np.broadcast(year, month, day, leap).shape
    leaps = _np.ascontiguousarray(_np.broadcast_to(_np.asarray(leap, dtype=bool), shape)).reshape(-1)
    days, bad, reason = _tavrel.days_of_lunar(_int32_array(year, shape), _int32_array(month, shape),
                                              _int32_array(day, shape), leaps, cal)
    if bad >= 0 and not coerce:
        _raise_at(bad, shape, reason)
    return days.view("datetime64[D]").reshape(shape)


def rokuyo(value, lang: str = "zh-Hans", errors: str = "raise"):
    """The 六曜 (大安, 赤口, 先勝, 友引, 先負, 仏滅) of a day, by its date in the
    Japanese calendar: (month + day) mod 6, a leap month counting as its
    month. A str for a date; for an array of dates, an array of str of the
    same shape, masked where there is no answer when errors="coerce"."""
    names = _tavrel.rokuyo_names(_language(lang))
    lunar = to_lunar(value, errors=errors, calendar="japanese")
    if isinstance(lunar, LunarDate):
        return names[(lunar.month + lunar.day) % 6]
    if lunar is None:
        return None
    index = (lunar["month"].astype(_np.int64) + lunar["day"]) % 6
    out = _np.asarray(names, dtype=object)[_np.asarray(index)]
    return _np.ma.MaskedArray(out, mask=_np.ma.getmaskarray(lunar["month"])) if _np.ma.isMaskedArray(lunar) else out


def parse_date(text: str) -> _dt.date:
    """A date as the command reads it: 2025-03-01, 2025-3-1, 2024年2月10日,
    2024.2.10, astronomical years, the Julian calendar before 15 October
    1582. ValueError says why a text is none."""
    if not isinstance(text, str):
        raise TypeError(f"expected a str, not {type(text).__name__}")
    return _date(_tavrel.day_of_text(text))


def parse_lunar(text: str, calendar: str = "chinese") -> _dt.date:
    """The day of a lunar date written as the command reads it: 2023-闰2-1
    (閏, L, 윤), 2023-闰二月-初一, or the year with the date as any language
    prints it (2023 闰二月初一, 2023 Leap Second Month 1, 2023 윤2월 1일)."""
    if not isinstance(text, str):
        raise TypeError(f"expected a str, not {type(text).__name__}")
    return _date(_tavrel.day_of_lunar_text(text, _calendar(calendar)))


def civil(value):
    """A day as the calendar then in force writes it: CivilDate(year, month,
    day), Julian before 15 October 1582."""
    return CivilDate._make(_tavrel.civil_of_day(_day(value)))


# ---- terms, festivals, pillars ----

class EraDate(_NamedTuple):
    """A day as the records write it: its regime ("清", "孫吳"), emperor
    ("聖祖"), era ("康熙"; "" for a reign's years, as 世宗五年), era year (1 is
    元年), month, whether a second month of that number (閏 or 後), day, the
    text ("康熙五十二年三月十八") and whether the sources used the era beyond
    its reign."""
    dynasty: str
    emperor: str
    era: str
    year: int
    month: int
    leap: bool
    day: int
    text: str
    beyond_reign: bool


def era_dates(day, lang: str = "zh-Hans", calendar: str = "chinese") -> list[EraDate]:
    """Every era date of a day: one for each regime whose era holds it (魏,
    蜀 and 吴 in 237), China's eras from 220 BC to 1912, the Republic's
    years (民国) from 1912, Korea's reign years from 1391; [] where none
    applies. Texts in Simplified characters for zh-Hans, Traditional
    otherwise. With calendar="japanese", Japan's eras (元号) from 593, as
    Japan writes them: 令和8年12月17日, 慶応4年1月3日 (a 旧暦 date before 1873),
    "Reiwa 8, December 17" in English; two while its courts were two."""
    return [EraDate(*e) for e in _tavrel.era_dates_of(_day(day), _language(lang), _calendar(calendar))]


def from_era(text: str, calendar: str = "chinese") -> _dt.date:
    """The day of an era date as the sources write it: 康熙五十二年三月十八,
    清康熙52年3月18日, 吴嘉禾六年正月初一, 世宗五年三月初一, 民国115年12月17日,
    令和8年12月17日, R8.12.17, ㍻31年4月30日, 慶応4年1月3日. An era name China
    and Japan both used is read as the calendar's. ValueError says why a
    text is none (an era several regimes used lists them); a year the
    sources used beyond the reign, or past a Japanese era's end (平成32年),
    is read with a warning."""
    if not isinstance(text, str):
        raise TypeError(f"expected a str, not {type(text).__name__}")
    day, note = _tavrel.day_of_era(text, _calendar(calendar))
    if note:
        import warnings
        warnings.warn(note, stacklevel=2)
    return _date(day)


def terms(year: int, calendar: str = "chinese", lang: str = "zh-Hans"):
    """The 24 solar terms of a Gregorian year, 小寒 first: (name, moment),
    the name in the language, the moment an aware datetime to the minute in
    the calendar's civil time (UTC+8 for the Chinese)."""
    out = []
    for name, day, hour, minute, offset in _tavrel.terms_of(int(year), _calendar(calendar), _language(lang)):
        d = _date(day)
        out.append((name, _dt.datetime(d.year, d.month, d.day, hour, minute, tzinfo=_zone(offset))))
    return out


def festivals(year: int, calendar: str = "chinese", lang: str = "zh-Hans"):
    """The festivals of a lunar year in its calendar, by date: (name, date),
    the name in the language, from the new year to its eve, which falls in
    the next Gregorian year."""
    return [(name, _date(day)) for name, day, _key in _tavrel.festivals_of(int(year), _calendar(calendar), _language(lang))]


def pillars(moment: _dt.datetime, lunar_months: bool = False, calendar: str = "chinese", lang: str = "zh-Hans"):
    """The four pillars (year, month, day, hour) of a moment, such as
    ("戊子", "甲寅", "甲戌", "甲戌"), reckoned in the calendar's civil time
    (UTC+8 for the Chinese): an aware datetime is taken to that time first;
    a naive one is read as that time. Years and months begin at 立春 and
    each month's first term, or with lunar_months=True at the lunar new year
    and each lunar month."""
    cal = _calendar(calendar)
    if isinstance(moment, _dt.datetime):
        if moment.tzinfo is not None:
            utc = moment.astimezone(_dt.timezone.utc).replace(tzinfo=None)
            minute_utc = (utc - _dt.datetime(1970, 1, 1)) // _dt.timedelta(minutes=1)
            moment = moment.astimezone(_zone(_tavrel.utc_offset_at(cal, minute_utc)))
        hour, minute = moment.hour, moment.minute
    elif isinstance(moment, _dt.date):
        hour = minute = 0
    else:
        raise TypeError(f"expected a datetime, not {type(moment).__name__}")
    return _tavrel.pillars_of(_day(moment), hour, minute, bool(lunar_months), cal, _language(lang))


# ---- working days ----

COUNTRIES = ("cn", "jp", "kr")


def _country(country: str) -> int:
    try:
        return COUNTRIES.index(country.lower() if isinstance(country, str) else country)
    except ValueError:
        raise ValueError(f"not a country: {country!r} (cn, jp or kr)") from None


def _status(t) -> DayStatus:
    day, workday, reason, holiday, statutory, announced, key, substitute, country, provisional, note = t
    return DayStatus(_date(day), workday, reason, holiday, statutory, announced, key, substitute, country,
                     provisional, note)


def _unknown(days: _np.ndarray, country: int = 0) -> _np.ndarray:
    """Where working days are not known (NaT among them)."""
    return (days < _tavrel.first_workday_day(country)) | (days > _tavrel.LAST_WORKDAY_DAY)


def is_workday(value, holidays: Holidays | None = None, errors: str = "raise", country: str = "cn"):
    """Whether a day is worked in a country: a bool, or a bool array (masked
    where there is no answer, with errors="coerce"). Days are known from
    1995-05-01 in mainland China ("cn"), from 1948-07-20 in Japan ("jp") and
    from 1949-06-04 in South Korea ("kr"), to 2200-12-31."""
    if isinstance(value, _dt.date) and holidays is None and errors == "raise" and country == "cn":
        return _is_workday_builtin(value.toordinal() - _EPOCH_ORDINAL)  # the common case, straight through
    coerce = _check_errors(errors)
    overlay = _overlay(holidays)
    c = _country(country)
    if _is_scalar(value):
        return _single(lambda: _tavrel.is_workday(_day(value), overlay, c), coerce)
    days = _days(value)
    flags, bad, reason = _tavrel.are_workdays(days.reshape(-1), overlay, c)
    if bad < 0:
        return flags.reshape(days.shape)
    if not coerce:
        _raise_at(bad, days.shape, reason)
    return _np.ma.MaskedArray(flags.reshape(days.shape), mask=_unknown(days, c))


def status_of(value, holidays: Holidays | None = None, errors: str = "raise", country: str = "cn"):
    """A day's DayStatus, or for an array a structured array with the fields
    workday, reason, holiday (name or None), statutory and announced, masked
    where there is no answer with errors="coerce"."""
    coerce = _check_errors(errors)
    overlay = _overlay(holidays)
    c = _country(country)
    if _is_scalar(value):
        return _single(lambda: _status(_tavrel.status_of_day(_day(value), overlay, c)), coerce)
    days = _days(value)
    flat = days.reshape(-1)
    records, bad, reason = _tavrel.status_of_days(flat, overlay, c)
    if bad >= 0 and not coerce:
        _raise_at(bad, days.shape, reason)
    out = _np.empty(flat.shape, dtype=STATUS_DTYPE)
    out["workday"] = records["workday"]
    out["reason"] = _REASONS[records["reason"]]
    out["holiday"] = _HOLIDAYS[records["holiday"]]
    # A special day, and every day off in Japan and Korea, carries its own
    # name, which only the single answer has.
    for i in _np.flatnonzero(records["holiday"] == len(_HOLIDAYS) - 1):
        out["holiday"][i] = _tavrel.status_of_day(int(flat[i]), overlay, c)[3]
    out["statutory"] = records["statutory"]
    out["announced"] = records["announced"]
    out = out.reshape(days.shape)
    if bad >= 0:
        return _np.ma.MaskedArray(out, mask=_unknown(days, c))
    return out


def workdays_between(start, end, holidays: Holidays | None = None, errors: str = "raise", country: str = "cn"):
    """The working days from start to end, both included: an int, or an int
    array for arrays (broadcast together; masked where there is no answer
    with errors="coerce"). ValueError when start is after end."""
    coerce = _check_errors(errors)
    overlay = _overlay(holidays)
    c = _country(country)
    if _is_scalar(start) and _is_scalar(end):
        return _single(lambda: _tavrel.workdays_between(_day(start), _day(end), overlay, c), coerce)
    a, b = _np.broadcast_arrays(_days(start), _days(end))
    shape = a.shape
    counts, bad, reason = _tavrel.workdays_between_arrays(_np.ascontiguousarray(a).reshape(-1),
                                                          _np.ascontiguousarray(b).reshape(-1), overlay, c)
    counts = counts.reshape(shape)
    if bad < 0:
        return counts
    if not coerce:
        _raise_at(bad, shape, reason)
    return _np.ma.MaskedArray(counts, mask=_unknown(a, c) | _unknown(b, c) | (a > b))


def add_workdays(value, n, holidays: Holidays | None = None, errors: str = "raise", country: str = "cn"):
    """The n-th working day after a day (n > 0) or before it (n < 0): a date,
    or datetime64[D] for arrays (broadcast with n; NaT where there is no
    answer with errors="coerce")."""
    coerce = _check_errors(errors)
    overlay = _overlay(holidays)
    c = _country(country)
    if _is_scalar(value) and _np.ndim(n) == 0:
        steps = _int32(n)
        return _single(lambda: _date(_tavrel.add_workdays(_day(value), steps, overlay, c)), coerce, _NAT)
    days = _days(value)
    shape = _np.broadcast_shapes(days.shape, _np.shape(n))
    days = _np.ascontiguousarray(_np.broadcast_to(days, shape)).reshape(-1)
    out, bad, reason = _tavrel.add_workdays_arrays(days, _int32_array(n, shape), overlay, c)
    if bad >= 0 and not coerce:
        _raise_at(bad, shape, reason)
    return out.view("datetime64[D]").reshape(shape)


def arrangement(year: int, holidays: Holidays | None = None, country: str = "cn"):
    """The days off and make-up workdays of a Gregorian year, by date, as
    DayStatus values: mainland China's, or with country="jp" or "kr" Japan's
    or Korea's days off by law."""
    return [_status(t) for t in _tavrel.arrangement_of(int(year), _overlay(holidays), _country(country))]


def holidays(year: int, country: str = "cn", holidays: Holidays | None = None):
    """A year's days off in a country, by date: (date, name) pairs, such as
    (date(2025, 10, 6), "추석") for country="kr"."""
    return [(s.date, s.holiday) for s in arrangement(year, holidays, country) if not s.workday]


# ---- the chart of a birth ----

_SOLAR_TIMES = ("clock", "mean", "true")
_QIYUN = ("second", "minute", "shichen")


def _choice(value, choices, what):
    if value not in choices:
        raise ValueError(f"not a {what}: {value!r} ({', '.join(map(str, choices))})")
    return choices.index(value)


class Place(_NamedTuple):
    """A place a birth may be given by: its name as GeoNames writes it, its
    Chinese name (or ""), its Chinese province or ISO country code, its
    country, the zone its clocks keep (Asia/Shanghai in all China), and its
    longitude east and latitude north in degrees."""
    name: str
    zh: str
    region: str
    country: str
    zone: str
    longitude: float
    latitude: float


def places(name: str | None = None) -> list[Place]:
    """The places `name` names, as `tavrel bazi --place` finds them (成都,
    Chengdu, 延吉, "Suzhou, Anhui", "London, GB"): one, several where places
    share the name, none where no place has it; every place without a name:
    China's prefecture-level divisions and cities of 300,000 people or more
    elsewhere (GeoNames, CC BY)."""
    return [Place(*p) for p in _tavrel.places(name)]


def place(name: str) -> Place:
    """The one place `name` names; a ValueError that lists them where
    several share it, or says none has it."""
    return _one_place(name)


def _one_place(name: str) -> Place:
    if not isinstance(name, str):
        raise TypeError(f"a place is named by a str, not {type(name).__name__}")
    found = places(name)
    if len(found) != 1:
        raise ValueError(_tavrel.describe_places(name))
    return found[0]


def bazi(moment: _dt.datetime, gender: str = "male", tz=None, longitude: float | None = None,
         solar_time: str = "clock", zi: str = "23", qiyun: str = "second", repeated: str | None = None,
         years: tuple[int, int] | None = None, place: str | Place | None = None) -> dict:
    """The whole chart (八字) of a birth, the fields of `tavrel bazi --json`.

    `moment` is the civil time of birth: an aware datetime, or a naive one
    on the clock `tz` (a zoneinfo name or tzinfo; Asia/Shanghai by default).
    A time the clock skipped is a ValueError naming the gap; one it showed
    twice needs repeated="earlier" or "later". The day and hour are decided
    on `solar_time` ("clock", "mean" or "true", the last two at `longitude`
    degrees east), the day turning at 23:00 (zi="23") or midnight ("00");
    the start of luck is counted by "second", "minute" or "shichen". With
    years=(first, last) the chart lists those years of the life too (流年,
    with the age, 小运 and 流月 of each). `place` gives the birthplace by
    name (see places()) in place of `longitude`, and its clock when `tz` does
    not give one."""
    import json
    import zoneinfo

    if not isinstance(moment, _dt.datetime):
        raise TypeError(f"expected a datetime, not {type(moment).__name__}")
    sex = _choice(gender, ("male", "female"), "gender")
    time = _choice(solar_time, _SOLAR_TIMES, "solar time")
    turn = _choice(str(zi), ("23", "00"), "子 hour convention")
    luck = _choice(qiyun, _QIYUN, "way of counting luck")
    if place is not None:
        if longitude is not None:
            raise ValueError("give place= or longitude=, not both")
        where = place if isinstance(place, Place) else _one_place(place)
        longitude = where.longitude
        tz = tz if tz is not None else where.zone
    if time and longitude is None:
        raise ValueError("mean and true solar time need the birthplace: give place= or longitude=")
    if moment.tzinfo is None:
        zone = tz if isinstance(tz, _dt.tzinfo) else zoneinfo.ZoneInfo(tz or "Asia/Shanghai")
        name = getattr(zone, "key", str(zone))
        early, late = moment.replace(tzinfo=zone, fold=0), moment.replace(tzinfo=zone, fold=1)
        back = early.astimezone(_dt.timezone.utc).astimezone(zone).replace(tzinfo=None)
        if back != moment and late.astimezone(_dt.timezone.utc).astimezone(zone).replace(tzinfo=None) != moment:
            raise ValueError(f"no such time in {name}: {moment.isoformat(' ')} fell in a gap of its clocks")
        if early.utcoffset() != late.utcoffset():
            if repeated not in ("earlier", "later"):
                def text(offset):
                    minutes = offset // _dt.timedelta(minutes=1)
                    return f"{'-' if minutes < 0 else '+'}{abs(minutes) // 60:02}:{abs(minutes) % 60:02}"
                raise ValueError(f"{moment.isoformat(' ')} came twice in {name}, at UTC{text(early.utcoffset())} and again "
                                 f"at UTC{text(late.utcoffset())}: choose with repeated='earlier' or 'later'")
            moment = early if repeated == "earlier" else late
        else:
            moment = early
    offset = moment.utcoffset()
    instant = (moment - offset).replace(tzinfo=None)
    seconds = (instant - _dt.datetime(1970, 1, 1)) // _dt.timedelta(seconds=1)
    first, last = (int(years[0]), int(years[1])) if years is not None else (0, -1)
    return json.loads(_tavrel.bazi_chart(seconds, offset // _dt.timedelta(seconds=1),
                                         float(longitude if longitude is not None else 120.0), sex, time, turn, luck,
                                         first, last))


# ---- the almanac ----

class Record:
    """A record of the library's, such as a day's almanac: its fields by
    name, in the library's order and nesting (nested records are Records,
    lists of records lists of Records, lists of words tuples, and a field
    without a value None). Read-only; ``_fields`` names the fields and
    ``_asdict()`` gives plain dicts, as `tavrel almanac --json` writes them."""
    __slots__ = ("_values",)

    def __init__(self, values: dict):
        object.__setattr__(self, "_values", {
            k: Record(v) if isinstance(v, dict) else [Record(r) for r in v] if isinstance(v, list) else v
            for k, v in values.items()})

    def __getattr__(self, key):
        try:
            return self._values[key]
        except KeyError:
            raise AttributeError(key) from None

    def __setattr__(self, key, value):
        raise AttributeError(f"{type(self).__name__} is read-only")

    def __getitem__(self, key):
        return self._values[key]

    @property
    def _fields(self) -> tuple:
        return tuple(self._values)

    def _asdict(self) -> dict:
        def plain(v):
            if isinstance(v, Record):
                return v._asdict()
            if isinstance(v, list):
                return [plain(x) for x in v]
            if isinstance(v, tuple):
                return list(v)
            if isinstance(v, _dt.date):
                return v.isoformat()
            return v
        return {k: plain(v) for k, v in self._values.items()}

    def __eq__(self, other):
        return isinstance(other, Record) and self._values == other._values

    def __repr__(self):
        return f"{type(self).__name__}({', '.join(f'{k}={v!r}' for k, v in self._values.items())})"


class Almanac(Record):
    """A day's almanac (黄历): the fields of `tavrel almanac --json`, by the
    same names (ALMANAC_FIELDS), with ``date`` a datetime.date.

    The month of 建除 (duty), the gods, 神煞 and 宜忌 is the solar month,
    from the day of its 节; lists are tuples, empty when there is nothing."""
    __slots__ = ()

    def __init__(self, values: dict):
        values = dict(values)
        # The record writes the date as the calendar then in force did (the
        # Julian before 15 October 1582); Python's date counts the same day.
        values["date"] = _date(_tavrel.day_of_text(values["date"]))
        super().__init__(values)


ACTIVITIES = tuple(_tavrel.almanac_activities())
ACTIVITY_SYNONYMS = tuple(_tavrel.activity_synonyms())
ALMANAC_FIELDS = tuple(_tavrel.almanac_keys())


def almanac(value, lang: str = "zh-Hans") -> Almanac:
    """The almanac of a day (a date or datetime64). Its words are Chinese in
    every language: Traditional with lang="zh-Hant", Simplified otherwise."""
    return Almanac(_tavrel.almanac_of(_day(value), _language(lang)))


def pick(activity: str, start, end, off: bool = False, huangdao: bool = False,
         holidays: Holidays | None = None, lang: str = "zh-Hans", country: str = "cn") -> "Picked":
    """The almanacs of the days from start to end, both included, good for
    an activity (in the day's 宜 and not in its 忌): the almanac's own word
    (嫁娶, 開市 in Traditional characters too) or an everyday one
    (ACTIVITY_SYNONYMS: 搬家 is 移徙 or 入宅); only days off in the country
    (mainland China unless told) with off=True, counted with a person's
    arrangements when given; only 黄道 days with huangdao=True. An iterator
    (Picked) that reckons a year of days at a time as it is read, so that a
    span of centuries costs no more memory than a year; list() it for all.
    ValueError at once for a word that names no activity, with the closest
    ones, or a span the days are not known for."""
    return Picked(activity, _day(start), _day(end), bool(off), bool(huangdao), _overlay(holidays),
                  _language(lang), _country(country))


class Picked:
    """The almanacs pick() finds, in date order, reckoned a year of days at a
    time as they are read. True when there is any. With off=True, ``notes``
    maps each day read so far whose 休 rests on the regulation alone (its
    year not announced) to why, and ``note`` says it for them at once (None
    when every day off read so far is announced)."""

    _SPAN = 366  # days reckoned at a time

    def __init__(self, activity, first, last, off, huangdao, overlay, lang, country):
        self._args = (off, huangdao, overlay, lang, country)
        self._activity = activity
        self._next, self._last = first, last
        self._ready = []
        self.notes = {}
        # The span and both its ends are checked now, not when the iteration
        # reaches them.
        _tavrel.pick_days(activity, first, first if first <= last else first - 1, *self._args)
        _tavrel.pick_days(activity, last, last, *self._args)
        self._fill()

    def _fill(self):
        while not self._ready and self._next <= self._last:
            to = min(self._next + self._SPAN - 1, self._last)
            found = _tavrel.pick_days(self._activity, self._next, to, *self._args)
            self._next = to + 1
            for d, note in found:
                a = Almanac(d)
                if note:
                    self.notes[a.date] = note
                self._ready.append(a)
            self._ready.reverse()  # taken from the end

    def __iter__(self):
        return self

    def __next__(self) -> Almanac:
        self._fill()
        if not self._ready:
            raise StopIteration
        return self._ready.pop()

    def __bool__(self) -> bool:
        self._fill()
        return bool(self._ready)

    @property
    def note(self):
        return "；".join(dict.fromkeys(self.notes.values())) or None


class Notice(_NamedTuple):
    """A notice of the State Council's days off, read (read_notice)."""
    year: int
    title: str            # "国务院办公厅关于2027年部分节假日安排的通知", or ""
    number: str           # "国办发明电〔2026〕10号", or ""
    issued: _dt.date | None
    amends: bool          # it changes a year announced before (延长…假期)
    days: tuple           # ((date, worked, holiday name), ...) by date
    arrangement: str      # the arrangement file, as ``tavrel holidays --from-notice`` writes it
    missing: tuple = ()   # holidays of the year it has no line for: a part of a notice, which
                          # corrects its days but does not announce the year


def read_notice(text: str, over: "Notice | None" = None, holidays: Holidays | None = None) -> Notice:
    """Reads the State Council's notice of a year's days off as people copy
    it (Simplified or Traditional, full- or half-width), checking it against
    the calendar and the regulation; ValueError("line N: reason") when it
    holds a fault. A notice that changes a year (延长…假期) is read over
    `over`, an earlier notice of the year, or else over the year as built in
    (and as `holidays` has it). Holidays(notice.arrangement) counts it."""
    if not isinstance(text, str):
        raise TypeError(f"expected the notice's text, a str, not {type(text).__name__}")
    names = _tavrel.HOLIDAY_NAMES
    if over is None:
        r = _tavrel.read_notice(text, _overlay(holidays), None, [])
    else:
        r = _tavrel.read_notice(text, None, over.year,
                                [(_day(d), w, names.index(h)) for d, w, h in over.days])
    year, title, number, issued, amends, days, arrangement, missing = r
    return Notice(year, title, number, None if issued is None else _date(issued), amends,
                  tuple((_date(d), w, names[h]) for d, w, h in days), arrangement, missing)
