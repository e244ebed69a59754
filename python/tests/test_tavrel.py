"""The Python package against the C++ library, as the tavrel command tells
it (TAVREL_CLI names the binary): every day of 1900-2200 both ways, singly
and in arrays; errors; the proleptic Gregorian boundary; the GIL."""
import ast
import datetime as dt
import json
import os
import pathlib
import subprocess
import threading
import time

import numpy as np
import pytest

import tavrel

CLI = os.environ.get("TAVREL_CLI")
FIRST, LAST = np.datetime64("1900-01-01"), np.datetime64("2200-12-31")


def cli_json(*args, stdin=None):
    if not CLI:
        pytest.skip("TAVREL_CLI is not set")
    out = subprocess.run([CLI, *args], input=stdin, capture_output=True, text=True, check=True).stdout
    return [json.loads(line) for line in out.splitlines()]


@pytest.fixture(scope="module")
def every_day():
    """Every day of 1900-2200 and its lunar date as the library tells it."""
    days = np.arange(FIRST, LAST + 1, dtype="datetime64[D]")
    told = cli_json("convert", "--json", stdin="\n".join(str(d) for d in days) + "\n")
    assert len(told) == len(days)
    lunar = np.array([(t["lunar"]["year"], t["lunar"]["month"], t["lunar"]["day"], t["lunar"]["leap"]) for t in told],
                     dtype=tavrel.LUNAR_DTYPE)
    return days, lunar


def test_every_day_both_ways_in_arrays(every_day):
    days, lunar = every_day
    got = tavrel.to_lunar(days)
    assert got.dtype == tavrel.LUNAR_DTYPE and got.shape == days.shape
    assert (got == lunar).all()
    back = tavrel.to_gregorian(lunar["year"], lunar["month"], lunar["day"], leap=lunar["leap"])
    assert back.dtype == np.dtype("datetime64[D]")
    assert (back == days).all()


def test_every_day_both_ways_singly(every_day):
    days, lunar = every_day
    for d, (y, m, dd, leap) in zip(days.tolist(), lunar.tolist()):
        assert tavrel.to_lunar(d) == (y, m, dd, leap)
        assert tavrel.to_gregorian(y, m, dd, leap=leap) == d


def test_values_as_people_see_them():
    new_year = tavrel.to_lunar(dt.date(2024, 2, 10))
    assert new_year == tavrel.LunarDate(2024, 1, 1, False)
    assert repr(new_year) == "LunarDate(year=2024, month=1, day=1, leap=False)"
    assert str(new_year) == "甲辰年正月初一"
    assert str(tavrel.LunarDate(2023, 2, 1, True)) == "癸卯年闰二月初一"
    assert tavrel.to_gregorian(2023, 2, 1, leap=True) == dt.date(2023, 3, 22)
    assert tavrel.to_lunar(np.datetime64("2024-02-10")) == new_year
    assert tavrel.to_lunar(dt.datetime(2024, 2, 10, 23, 59)) == new_year
    assert tavrel.pillars(dt.datetime(2008, 2, 4, 19, 1)) == ("戊子", "甲寅", "甲戌", "甲戌")
    # An aware moment is taken to UTC+8 first: 11:01 UTC is 19:01 in Beijing.
    assert tavrel.pillars(dt.datetime(2008, 2, 4, 11, 1, tzinfo=dt.timezone.utc)) == ("戊子", "甲寅", "甲戌", "甲戌")


def test_terms_and_festivals_agree_with_the_library():
    told = cli_json("terms", "--json", "2025")
    got = tavrel.terms(2025)
    assert [name for name, _ in got] == [t["name"] for t in told]
    assert [moment.isoformat() for _, moment in got] == [t["datetime"] for t in told]
    assert all(moment.utcoffset() == dt.timedelta(hours=8) for _, moment in got)
    festivals = dict(tavrel.festivals(2025))
    assert festivals["春节"] == dt.date(2025, 1, 29)
    assert festivals["中秋"] == dt.date(2025, 10, 6)
    assert festivals["除夕"] == dt.date(2026, 2, 16)


@pytest.mark.parametrize("calendar", ["korean", "vietnamese"])
def test_korea_and_vietnam_every_day_as_the_command_tells_it(calendar):
    days = np.arange(np.datetime64("1960-01-01"), np.datetime64("2060-12-31") + 1, dtype="datetime64[D]")
    told = cli_json("convert", "--calendar", calendar, "--json", stdin="\n".join(str(d) for d in days) + "\n")
    lunar = np.array([(t["lunar"]["year"], t["lunar"]["month"], t["lunar"]["day"], t["lunar"]["leap"]) for t in told],
                     dtype=tavrel.LUNAR_DTYPE)
    assert (tavrel.to_lunar(days, calendar=calendar) == lunar).all()
    back = tavrel.to_gregorian(lunar["year"], lunar["month"], lunar["day"], leap=lunar["leap"], calendar=calendar)
    assert (back == days).all()
    for d, (y, m, dd, leap) in list(zip(days.tolist(), lunar.tolist()))[::97]:
        assert tavrel.to_lunar(d, calendar=calendar) == (y, m, dd, leap)
        assert tavrel.to_gregorian(y, m, dd, leap=leap, calendar=calendar) == d
    told_terms = cli_json("terms", "--calendar", calendar, "--json", "2025")
    assert [m.isoformat() for _, m in tavrel.terms(2025, calendar=calendar)] == [t["datetime"] for t in told_terms]


def test_calendars_where_they_part():
    assert tavrel.to_gregorian(1985, 1, 1, calendar="vietnamese") == dt.date(1985, 1, 21)
    assert tavrel.to_gregorian(1985, 1, 1) == dt.date(1985, 2, 20)
    assert tavrel.to_lunar(dt.date(2027, 2, 7), calendar="korean") == (2027, 1, 1, False)
    assert tavrel.to_lunar(dt.date(2027, 2, 7)) == (2027, 1, 2, False)
    assert dict(tavrel.festivals(2027, calendar="korean"))["春节"] == dt.date(2027, 2, 7)
    korean_solstice = dict(tavrel.terms(2024, calendar="korean"))["冬至"]
    assert korean_solstice.utcoffset() == dt.timedelta(hours=9)
    assert korean_solstice == dict(tavrel.terms(2024))["冬至"]  # the same instant
    # 1954-1961 Korea kept UTC+8:30.
    assert dict(tavrel.terms(1958, calendar="korean"))["冬至"].utcoffset() == dt.timedelta(hours=8, minutes=30)
    # An aware moment is taken to the calendar's time: 23:30 UTC is 08:30
    # the next morning in Seoul, the 辰 hour.
    assert tavrel.pillars(dt.datetime(2024, 6, 1, 23, 30, tzinfo=dt.timezone.utc), calendar="korean")[3][1] == "辰"
    with pytest.raises(ValueError, match="unknown calendar 'martian'"):
        tavrel.to_lunar(dt.date(2024, 1, 1), calendar="martian")
    # Japan: 旧正月 of 2027 a day after China's; its leap month of 2017 the
    # fifth; nothing before its first month on record, in 593.
    assert tavrel.to_lunar(dt.date(2027, 2, 7), calendar="japanese") == (2027, 1, 1, False)
    assert tavrel.to_gregorian(2017, 5, 1, leap=True, calendar="japanese") == dt.date(2017, 6, 24)
    with pytest.raises(ValueError, match="593"):
        tavrel.to_lunar(dt.date(500, 1, 1), calendar="japanese")


def test_rokuyo():
    # 閏五月一日 of 2017 is 大安; 八月十五日 仏滅; 旧正月 先勝.
    assert tavrel.rokuyo(dt.date(2017, 6, 24)) == "大安"
    assert tavrel.rokuyo(dt.date(2026, 9, 25), lang="zh-Hant") == "佛滅"
    assert tavrel.rokuyo(dt.date(2026, 2, 17), lang="en") == "Senshō"
    days = np.arange("2026-01-01", "2027-01-01", dtype="datetime64[D]")
    names = tavrel.rokuyo(days)
    assert names.shape == days.shape
    lunar = tavrel.to_lunar(days, calendar="japanese")
    first = lunar["day"] == 1
    # Each month begins on its own: 正月 and 七月 先勝, 二月 and 八月 友引 …
    starts = ["先胜", "友引", "先负", "佛灭", "大安", "赤口"]
    assert list(names[first]) == [starts[(m - 1) % 6] for m in lunar["month"][first]]
    assert tavrel.rokuyo(dt.date(500, 1, 1), errors="coerce") is None
    masked = tavrel.rokuyo(np.array(["0500-01-01", "2017-06-24"], dtype="datetime64[D]"), errors="coerce")
    assert masked.mask.tolist() == [True, False] and masked[1] == "大安"
    with pytest.raises(ValueError, match="593"):
        tavrel.rokuyo(dt.date(500, 1, 1))


def test_japanese():
    # Japan's names for the terms, its 旧暦 dates in figures, 仏滅 as Japan writes it.
    assert dict(tavrel.terms(2026, calendar="japanese", lang="ja"))["啓蟄"].utcoffset() == dt.timedelta(hours=9)
    assert tavrel.LunarDate(2033, 11, 1, True).text("ja", calendar="japanese") == "癸丑年（牛）閏11月1日"
    assert tavrel.rokuyo(dt.date(2026, 9, 25), lang="ja") == "仏滅"
    assert dict(tavrel.festivals(2026, calendar="japanese", lang="ja"))["八十八夜"] == dt.date(2026, 5, 2)
    with pytest.raises(TypeError):
        tavrel.terms(2024, calendar=1)
    assert tavrel.CALENDARS == ("chinese", "korean", "vietnamese", "japanese")


@pytest.mark.parametrize("lang", ["zh-Hans", "zh-Hant", "en", "ko", "vi"])
def test_names_in_each_language_as_the_command_tells_them(lang):
    told = cli_json("terms", "--lang", lang, "--calendar", "chinese", "--json", "2025")
    assert [name for name, _ in tavrel.terms(2025, lang=lang)] == [t["name"] for t in told]
    day = cli_json("convert", "--lang", lang, "--calendar", "chinese", "--json", "2025-01-29")[0]
    assert dict(tavrel.festivals(2025, lang=lang))[day["festivals"][0]] == dt.date(2025, 1, 29)
    pillars = cli_json("pillars", "--lang", lang, "--calendar", "chinese", "--json", "2008-02-04", "19:01")[0]
    assert tavrel.pillars(dt.datetime(2008, 2, 4, 19, 1), lang=lang) == (
        pillars["year"], pillars["month"], pillars["day"], pillars["hour"])


def test_lunar_dates_in_words():
    new_year = tavrel.to_lunar(dt.date(2024, 2, 10))
    assert new_year.text() == "甲辰年（龙）正月初一"
    assert new_year.text("zh-Hant") == "甲辰年（龍）正月初一"
    assert new_year.text("en") == "First Month 1, Year of the Dragon (jia-chen)"
    assert new_year.text(lang="ko") == "갑진년 (용띠) 1월 1일"
    assert tavrel.LunarDate(2023, 1, 1).text("vi", calendar="vietnamese") == "mùng 1 tháng Giêng năm Quý Mão (Mèo)"
    assert dict(tavrel.festivals(2024, calendar="korean", lang="ko"))["추석"] == dt.date(2024, 9, 17)
    with pytest.raises(ValueError, match="unknown language 'fr'"):
        tavrel.terms(2024, lang="fr")
    assert tavrel.LANGUAGES == ("zh-Hans", "zh-Hant", "en", "ko", "vi", "ja")


def test_errors_name_the_reason_and_the_first_index():
    with pytest.raises(ValueError, match="^no such leap month in that year$"):
        tavrel.to_gregorian(2024, 2, 1, leap=True)
    with pytest.raises(ValueError, match="^index 2: no such leap month in that year$"):
        tavrel.to_gregorian([2023, 2024, 2024, 2024], [2, 1, 3, 5], [1, 1, 1, 1], leap=[True, False, True, True])
    with pytest.raises(ValueError, match=r"^index \(1, 0\): "):
        tavrel.to_gregorian([[2024, 2024], [2024, 2024]], [[1, 1], [13, 1]], 1)
    # Coerced: NaT for a missing day, a masked record for a missing date.
    coerced = tavrel.to_gregorian([2024, 2024], [1, 3], [1, 1], leap=[False, True], errors="coerce")
    assert coerced[0] == np.datetime64("2024-02-10") and np.isnat(coerced[1])
    masked = tavrel.to_lunar(np.array(["2024-02-10", "NaT"], dtype="datetime64[D]"), errors="coerce")
    assert isinstance(masked, np.ma.MaskedArray)
    assert not masked.mask[0] and masked.mask[1]
    assert tuple(masked[0]) == (2024, 1, 1, False)
    with pytest.raises(ValueError, match="^index 1: "):
        tavrel.to_lunar(np.array(["2024-02-10", "NaT"], dtype="datetime64[D]"))
    with pytest.raises(ValueError, match="errors must be"):
        tavrel.to_lunar(dt.date(2024, 1, 1), errors="ignore")
    with pytest.raises(TypeError):
        tavrel.to_lunar("2024-02-10")
    # Beyond Python's dates the array form still answers.
    far = tavrel.to_gregorian([20000], [1], [1])
    assert str(far[0]) == str(np.datetime64(tavrel.to_gregorian(np.array([20000]), 1, 1)[0]))
    with pytest.raises(ValueError, match="outside Python's dates"):
        tavrel.to_gregorian(20000, 1, 1)
    with pytest.raises(ValueError, match="^outside the years -32768 to 32767$"):
        tavrel.to_gregorian(40000, 1, 1)


def test_integers_are_never_cut_short():
    # 2**32 + 1 is not 1, and 2**70 is no year.
    for call in (lambda: tavrel.to_gregorian(2**70, 1, 1), lambda: tavrel.to_gregorian(2024, -2**70, 1),
                 lambda: tavrel.to_gregorian(np.int64(2**32 + 2024), 1, 1, errors="coerce"),
                 lambda: tavrel.add_workdays(dt.date(2026, 9, 30), 2**32 + 1)):
        with pytest.raises(OverflowError, match="does not fit a 32-bit integer"):
            call()
    day = np.array(["2026-09-30"], dtype="datetime64[D]")
    with pytest.raises(ValueError, match=r"^index 0: 4294967297 does not fit a 32-bit integer$"):
        tavrel.add_workdays(day, np.array([2**32 + 1]))
    with pytest.raises(ValueError, match=r"^index 1: "):
        tavrel.to_gregorian(np.array([2024, 2**40], dtype=np.int64), 1, 1)
    with pytest.raises(ValueError, match=r"^index \(0, 1\): "):
        tavrel.to_gregorian([[2024, 2**40]], 1, 1, errors="coerce")
    # What fits goes through, whatever its integer type.
    assert tavrel.add_workdays(day, np.array([1], dtype=np.int64))[0] == np.datetime64("2026-10-08")
    assert tavrel.to_gregorian(np.int64(2024), np.uint8(1), 1) == dt.date(2024, 2, 10)


def test_single_values_coerce_too():
    assert tavrel.to_lunar(np.datetime64("NaT"), errors="coerce") is None
    assert np.isnat(tavrel.to_gregorian(2024, 2, 1, leap=True, errors="coerce"))
    assert tavrel.is_workday(dt.date(1990, 1, 1), errors="coerce") is None
    assert tavrel.status_of(np.datetime64("NaT"), errors="coerce") is None
    assert tavrel.workdays_between(dt.date(1990, 1, 1), dt.date(2026, 1, 1), errors="coerce") is None
    assert np.isnat(tavrel.add_workdays(dt.date(2200, 12, 30), 10, errors="coerce"))
    assert tavrel.is_workday(dt.date(2026, 2, 14), errors="coerce") is True


def test_errors_say_the_real_reason():
    known = "^working days are known from 1995-05-01 to 2200-12-31$"
    with pytest.raises(ValueError, match=known):
        tavrel.is_workday(dt.date(1990, 1, 1))
    with pytest.raises(ValueError, match=known):
        tavrel.add_workdays(dt.date(2200, 12, 30), 10)
    with pytest.raises(ValueError, match=r"^index 0: working days are known from 1995-05-01 to 2200-12-31$"):
        tavrel.is_workday(np.array(["1990-01-01"], dtype="datetime64[D]"))
    with pytest.raises(ValueError, match=r"^not a date \(NaT\)$"):
        tavrel.is_workday(np.datetime64("NaT"))
    with pytest.raises(ValueError, match=r"^index 1: not a date \(NaT\)$"):
        tavrel.is_workday(np.array(["2026-01-01", "NaT"], dtype="datetime64[D]"))
    with pytest.raises(ValueError, match=r"^index 1: not a date \(NaT\)$"):
        tavrel.to_lunar(np.array(["2026-01-01", "NaT"], dtype="datetime64[D]"))
    # The command says the same.
    out = subprocess.run([CLI, "workday", "1990-01-01"], capture_output=True, text=True)
    assert out.returncode == 1
    assert out.stderr == "tavrel: '1990-01-01': working days are known from 1995-05-01 to 2200-12-31\n"


def test_the_proleptic_gregorian_boundary():
    # Python counts days in the proleptic Gregorian calendar; the library
    # writes days before 15 October 1582 in the Julian calendar.
    assert tavrel.civil(dt.date(1582, 10, 15)) == (1582, 10, 15)
    assert tavrel.civil(dt.date(1582, 10, 14)) == (1582, 10, 4)
    assert tavrel.civil(dt.date(1, 1, 1)) == (1, 1, 3)
    julian = cli_json("convert", "--json", "1582-10-04", "1000-06-15")
    assert tavrel.to_lunar(dt.date(1582, 10, 14)) == tuple(julian[0]["lunar"][k] for k in ("year", "month", "day", "leap"))
    proleptic = dt.date(1000, 6, 15) + dt.timedelta(days=(dt.date(1000, 6, 15) - dt.date(1000, 6, 15)).days + 6)
    assert tavrel.civil(proleptic) == (1000, 6, 15)
    assert tavrel.to_lunar(proleptic) == tuple(julian[1]["lunar"][k] for k in ("year", "month", "day", "leap"))


def test_datetime64_of_any_unit_and_shape():
    # A pandas Series of dates reaches numpy as datetime64[ns].
    ns = np.array(["2024-02-10T00:00", "2023-03-22T12:30"], dtype="datetime64[ns]")
    assert tavrel.to_lunar(ns).tolist() == [(2024, 1, 1, False), (2023, 2, 1, True)]
    grid = np.arange(np.datetime64("2024-01-01"), np.datetime64("2024-01-07")).reshape(2, 3)
    assert tavrel.to_lunar(grid).shape == (2, 3)
    assert tavrel.to_lunar(np.array([], dtype="datetime64[D]")).shape == (0,)
    pandas = pytest.importorskip("pandas")
    series = pandas.Series(pandas.to_datetime(["2024-02-10", "2023-03-22"]))
    assert tavrel.to_lunar(series)["month"].tolist() == [1, 2]


def test_array_calls_release_the_gil():
    """Another thread keeps running while an array call works: the call
    leaves no gap in its steps. Holding the GIL, it would leave one as long
    as itself."""
    days = np.arange(np.datetime64("1900-01-01"), np.datetime64("2200-12-31")).repeat(40)  # 4.4 million
    steps = []
    done = threading.Event()

    def step():
        while not done.is_set():
            steps.append(time.perf_counter())

    other = threading.Thread(target=step)
    other.start()
    while not steps:
        time.sleep(0.001)
    start = time.perf_counter()
    tavrel.to_lunar(days)
    tavrel.is_workday(days[days >= np.datetime64("1995-05-01")])
    end = time.perf_counter()
    done.set()
    other.join()
    inside = [start] + [t for t in steps if start < t < end] + [end]
    widest = max(b - a for a, b in zip(inside, inside[1:]))
    assert widest < 0.5 * (end - start), f"the other thread stood still {widest:.3f} s of {end - start:.3f} s"


def test_working_days_agree_with_the_library():
    days = np.arange(np.datetime64("2004-01-01"), np.datetime64("2028-01-01"), dtype="datetime64[D]")
    told = cli_json("workday", "--json", stdin="\n".join(str(d) for d in days) + "\n")
    flags = tavrel.is_workday(days)
    assert flags.tolist() == [t["workday"] for t in told]
    status = tavrel.status_of(days)
    assert status["reason"].tolist() == [t["reason"] for t in told]
    assert status["holiday"].tolist() == [t["holiday"] for t in told]
    assert status["statutory"].tolist() == [t["statutory"] for t in told]
    assert status["announced"].tolist() == [t["announced"] for t in told]
    one = tavrel.status_of(dt.date(2026, 2, 14))
    assert one == tavrel.DayStatus(dt.date(2026, 2, 14), True, "make-up", "春节", False, True, "spring_festival")
    assert tavrel.workdays_between(dt.date(2025, 1, 1), dt.date(2025, 12, 31)) == 248
    assert tavrel.add_workdays(dt.date(2026, 2, 13), 5) == dt.date(2026, 2, 27)
    # Arrays: running counts agree with the flags.
    starts = days[::97]
    counts = tavrel.workdays_between(starts, days[-1])
    assert counts.tolist() == [int(flags[i:].sum()) for i in range(0, len(days), 97)]
    steps = tavrel.add_workdays(days[:400], 1)
    assert all(flags[(steps - days[0]).astype(int)])
    with pytest.raises(ValueError, match="^index 0: "):
        tavrel.is_workday(np.array(["1990-01-01"], dtype="datetime64[D]"))
    # Coerced, an unknown day is masked, never a plausible False or 0.
    mixed = np.array(["1990-01-01", "2026-02-14", "NaT"], dtype="datetime64[D]")
    assert tavrel.is_workday(mixed, errors="coerce").mask.tolist() == [True, False, True]
    assert tavrel.status_of(mixed, errors="coerce").mask["workday"].tolist() == [True, False, True]
    counts = tavrel.workdays_between(mixed, np.datetime64("2026-03-01"), errors="coerce")
    assert counts.mask.tolist() == [True, False, True] and counts[1] == 6
    assert np.isnat(tavrel.add_workdays(np.array(["2200-12-30"], dtype="datetime64[D]"), 10, errors="coerce")[0])


def test_arrangement_files():
    # A line for a day is a correction: the year stays not announced, and says so.
    mine = tavrel.Holidays("2028-02-05 work 春节\n")
    assert tavrel.is_workday(dt.date(2028, 2, 5), holidays=mine)
    assert not tavrel.is_workday(dt.date(2028, 2, 5))
    s = tavrel.status_of(dt.date(2028, 2, 5), holidays=mine)
    assert not s.announced and s.provisional and s.note == "2028年放假安排尚未公布，按法定节假日"
    assert tavrel.status_of(dt.date(2028, 2, 5), holidays=mine.add("announced: 2028\n")).announced
    with pytest.raises(ValueError, match="^line 2: expected off or work, not of; line 3: 2027-13-01: "):
        tavrel.Holidays("2027-02-05 off 春节\n2027-02-06 of 春节\n2027-13-01 off 春节\n")
    assert [d.date for d in tavrel.arrangement(2026)][:2] == [dt.date(2026, 1, 1), dt.date(2026, 1, 2)]


def test_a_year_not_announced_says_so():
    assert tavrel.status_of(dt.date(2027, 2, 14)) == tavrel.DayStatus(
        dt.date(2027, 2, 14), True, "make-up", "春节", False, True, "spring_festival", False, "cn", False, None)
    in_lieu = tavrel.status_of(dt.date(2028, 1, 3))
    assert in_lieu.substitute and in_lieu.provisional and in_lieu.note == "2028年放假安排尚未公布，按法定节假日"
    # pick's days off carry it too.
    ahead = tavrel.pick("祭祀", dt.date(2028, 1, 1), dt.date(2028, 2, 28), off=True)
    assert ahead and ahead.note == "2028年放假安排尚未公布，按法定节假日"
    assert set(ahead.notes) == {a.date for a in ahead}
    known = tavrel.pick("祭祀", dt.date(2027, 2, 1), dt.date(2027, 2, 28), off=True)
    assert known and known.note is None and not known.notes


NOTICES = pathlib.Path(__file__).resolve().parents[2] / "tools" / "tablegen" / "holidays" / "notices"


def test_notices_read_as_the_command_reads_them():
    text = (NOTICES / "2027.txt").read_text(encoding="utf-8")
    n = tavrel.read_notice(text)
    assert (n.year, n.number, n.amends, n.missing) == (2027, "国办发明电〔2026〕10号", False, ())
    part = tavrel.read_notice(text[:text.index("二、")])
    assert part.missing == ("春节", "清明", "劳动节", "端午", "中秋", "国庆") and "announced:" not in part.arrangement
    assert [(d, w) for d, w, _ in n.days] == [(s.date, s.workday) for s in tavrel.arrangement(2027)]
    told = subprocess.run([CLI, "holidays", "--from-notice", "-"], input=text, capture_output=True, text=True, check=True)
    assert n.arrangement == told.stdout
    assert tavrel.is_workday(dt.date(2027, 2, 14), holidays=tavrel.Holidays(n.arrangement))
    # An extension over the notice it changes.
    first = tavrel.read_notice((NOTICES / "2020-1.txt").read_text(encoding="utf-8"))
    longer = tavrel.read_notice((NOTICES / "2020-2.txt").read_text(encoding="utf-8"), over=first)
    assert longer.amends and (dt.date(2020, 2, 1), False, "春节") in longer.days
    # A fault is told as the command tells it.
    bad = "国务院办公厅关于2027年部分节假日安排的通知\n二、春节：2月5日至13日放假调休，共8天。\n"
    with pytest.raises(ValueError) as e:
        tavrel.read_notice(bad)
    refused = subprocess.run([CLI, "holidays", "--from-notice", "-"], input=bad, capture_output=True, text=True)
    assert refused.returncode == 1
    assert str(e.value) == "line 2: 春节: 2月5日至13日 is 9 days, but the notice says 共8天"
    assert refused.stderr == "tavrel: standard input:2: 春节: 2月5日至13日 is 9 days, but the notice says 共8天\n"


def test_days_off_in_japan_and_korea_as_the_command_tells_them():
    for country, year in (("jp", 2019), ("kr", 2025), ("jp", 2031)):
        out = subprocess.run([CLI, "holidays", str(year), "--country", country, "--json"],
                             capture_output=True, text=True, check=True)
        told = [json.loads(line) for line in out.stdout.splitlines()]
        got = tavrel.arrangement(year, country=country)
        assert [s.date.isoformat() for s in got] == [t["date"] for t in told]
        assert [(s.holiday, s.key, s.substitute, s.announced, s.country) for s in got] == \
            [(t["holiday"], t["key"], t["substitute"], t["announced"], t["country"]) for t in told]
        # Arrays give the same days, names included.
        days = np.array([s.date for s in got], dtype="datetime64[D]")
        assert not tavrel.is_workday(days, country=country).any()
        assert tavrel.status_of(days, country=country)["holiday"].tolist() == [s.holiday for s in got]
    assert tavrel.holidays(2026, "jp")[:2] == [(dt.date(2026, 1, 1), "元日"), (dt.date(2026, 1, 12), "成人の日")]
    assert tavrel.workdays_between(dt.date(2025, 1, 1), dt.date(2025, 12, 31), country="kr") == 244
    assert tavrel.add_workdays(dt.date(2019, 4, 26), 1, country="jp") == dt.date(2019, 5, 7)
    mine = tavrel.Holidays("country: jp\n2026-09-24 off 創立記念日\n")
    assert not tavrel.is_workday(dt.date(2026, 9, 24), holidays=mine, country="jp")
    assert tavrel.is_workday(dt.date(2026, 9, 24), holidays=mine)
    # Each country's span, in its own words; a country not known.
    with pytest.raises(ValueError, match="days off in Japan are known from 1948-07-20"):
        tavrel.is_workday(dt.date(1948, 7, 19), country="jp")
    assert tavrel.is_workday(np.array(["1960-01-01", "1940-01-01"], dtype="datetime64[D]"), errors="coerce",
                             country="kr").mask.tolist() == [False, True]
    with pytest.raises(ValueError, match="not a country: 'tw'"):
        tavrel.is_workday(dt.date(2026, 1, 1), country="tw")


def test_the_chart_of_a_birth_as_the_command_casts_it():
    births = [("1990-05-20", "14:30", "female", {}), ("1986-09-14", "01:30", "male", {"repeated": "later"}),
              ("2024-06-01", "01:30", "male", {"longitude": 75.99, "solar_time": "true", "zi": "00", "qiyun": "minute"})]
    for date, time, gender, options in births:
        args = [CLI, "bazi", "--json", date, time, f"--{gender}"]
        if options.get("repeated"):
            args.append("--" + options["repeated"])
        if "longitude" in options:
            args += ["--longitude", str(options["longitude"]), "--solar-time", options["solar_time"], "--zi", options["zi"],
                     "--qiyun", options["qiyun"]]
        want = json.loads(subprocess.run(args, capture_output=True, text=True, check=True).stdout)
        moment = dt.datetime.fromisoformat(f"{date} {time}")
        assert tavrel.bazi(moment, gender, **options) == want
    # The years of a life, as --years gives them.
    want = json.loads(subprocess.run([CLI, "bazi", "--json", "--years", "2024-2026", "1990-05-20", "14:30"],
                                     capture_output=True, text=True, check=True).stdout)
    assert tavrel.bazi(dt.datetime(1990, 5, 20, 14, 30), years=(2024, 2026)) == want
    # An aware moment is taken as it stands.
    aware = dt.datetime(1990, 5, 20, 14, 30, tzinfo=dt.timezone(dt.timedelta(hours=8)))
    assert tavrel.bazi(aware)["instant"] == "1990-05-20T06:30:00Z"
    with pytest.raises(ValueError, match="no such time in Asia/Shanghai"):
        tavrel.bazi(dt.datetime(1986, 5, 4, 2, 30))
    with pytest.raises(ValueError, match="came twice in Asia/Shanghai, at UTC\\+09:00 and again at UTC\\+08:00"):
        tavrel.bazi(dt.datetime(1986, 9, 14, 1, 30))
    with pytest.raises(ValueError, match="need the birthplace"):
        tavrel.bazi(dt.datetime(2000, 1, 1), solar_time="true")


def test_a_birthplace_by_name_as_the_command_finds_it():
    for name, options in [("喀什", ["--solar-time", "true"]), ("New York", []), ("Suzhou, Anhui", ["--solar-time", "mean"])]:
        want = json.loads(subprocess.run([CLI, "bazi", "--json", "--place", name, *options, "2024-06-01", "01:30"],
                                         capture_output=True, text=True, check=True).stdout)
        solar = options[1] if options else "clock"
        assert tavrel.bazi(dt.datetime(2024, 6, 1, 1, 30), place=name, solar_time=solar) == want
    # New York's own clock, unless another is given.
    assert tavrel.bazi(dt.datetime(2000, 1, 1, 12), place="New York")["birth"] == "2000-01-01T12:00:00-05:00"
    assert tavrel.bazi(dt.datetime(2000, 1, 1, 12), place="New York", tz="Asia/Tokyo")["birth"].endswith("+09:00")
    urumqi = tavrel.place("乌鲁木齐")
    assert (urumqi.name, urumqi.zh, urumqi.zone, round(urumqi.longitude, 2)) == ("Ürümqi", "乌鲁木齐市", "Asia/Shanghai", 87.6)
    assert [p.zh for p in tavrel.places("Suzhou")] == ["苏州市", "宿州市"]
    assert len(tavrel.places()) > 1000 and tavrel.places("Atlantis") == []
    with pytest.raises(ValueError, match="'Fuzhou' names 2 places: 福州市 \\(Fuzhou, 福建, 119.31°E\\), 抚州市"):
        tavrel.bazi(dt.datetime(2000, 1, 1), place="Fuzhou")
    with pytest.raises(ValueError, match="unknown place: 'Atlantis'"):
        tavrel.place("Atlantis")
    with pytest.raises(ValueError, match="not both"):
        tavrel.bazi(dt.datetime(2000, 1, 1), place="成都", longitude=104.0)


def test_the_almanac_as_the_command_tells_it():
    a = tavrel.almanac(dt.date(2024, 12, 8))
    assert a.duty == "破" and a.god == "司命" and a.god_type == "黄道"
    assert a.mansion == "星日马" and a.clash == "鼠" and a.clash_pillar == "庚子"
    assert a.yi == ("治病", "破屋", "坏垣", "余事勿取") and a.ji == ("诸事不宜",)
    assert a.nayin.day == "天河水" and a.directions.joy == "西南"
    assert len(a.hours) == 12 and a.hours[0].start == "23:00" and a.hours[0].pillar == "戊子"
    # Every field as the command's JSON has it, in the same order and
    # nesting, and the same fields as the stub declares.
    out = subprocess.run([CLI, "almanac", "--json", "2024-07-21"], capture_output=True, text=True, check=True)
    want = json.loads(out.stdout)
    got = tavrel.almanac(np.datetime64("2024-07-21"))
    assert got._asdict() == want
    assert list(want) == list(got._fields) == list(tavrel.ALMANAC_FIELDS)
    # The type stubs declare the same fields, in the same order.
    stub = ast.parse(pathlib.Path(tavrel.__file__).with_suffix(".pyi").read_text(encoding="utf-8"))
    declared = next(n for n in stub.body if isinstance(n, ast.ClassDef) and n.name == "Almanac")
    assert [a.target.id for a in declared.body if isinstance(a, ast.AnnAssign)] == list(tavrel.ALMANAC_FIELDS)
    assert got.date == dt.date(2024, 7, 21) and got.weekday == "星期日" and got.month_pillar == "辛未"
    # In Traditional Chinese, as the command tells it.
    out = subprocess.run([CLI, "--lang", "zh-Hant", "almanac", "--json", "2024-12-08"], capture_output=True, text=True,
                         check=True)
    hant = tavrel.almanac(dt.date(2024, 12, 8), lang="zh-Hant")
    assert hant._asdict() == json.loads(out.stdout) and hant.ji == ("諸事不宜",)
    assert got.dog_days == "初伏第7天"


def test_pick_days():
    days = tavrel.pick("嫁娶", dt.date(2026, 1, 1), dt.date(2026, 12, 31), off=True, huangdao=True)
    assert days
    for a in days:
        assert "嫁娶" in a.yi and "嫁娶" not in a.ji and a.god_type == "黄道"
        assert not tavrel.is_workday(a.date)
        assert a == tavrel.almanac(a.date)
    assert "嫁娶" in tavrel.ACTIVITIES and "搬家" in tavrel.ACTIVITY_SYNONYMS
    # Words as people write them: a synonym, Traditional characters.
    assert [a.date for a in tavrel.pick("结婚", dt.date(2026, 1, 1), dt.date(2026, 1, 31))] == \
        [a.date for a in tavrel.pick("嫁娶", dt.date(2026, 1, 1), dt.date(2026, 1, 31))]
    assert tavrel.pick("開市", dt.date(2026, 1, 1), dt.date(2026, 1, 31))
    with pytest.raises(ValueError, match="not an activity.*closest are 嫁娶"):
        tavrel.pick("结昏", dt.date(2026, 1, 1), dt.date(2026, 1, 31))
    # A person's arrangements count for the days off.
    mine = tavrel.Holidays("".join(f"2027-02-{d:02} work 春节\n" for d in range(1, 29)))  # every day worked
    assert tavrel.pick("祭祀", dt.date(2027, 2, 1), dt.date(2027, 2, 28), off=True)
    assert not tavrel.pick("祭祀", dt.date(2027, 2, 1), dt.date(2027, 2, 28), off=True, holidays=mine)
    picked = tavrel.pick("祭祀", dt.date(2027, 2, 1), dt.date(2027, 2, 28), off=True, holidays=mine)
    assert all(not tavrel.is_workday(a.date, holidays=mine) for a in picked)
    with pytest.raises(ValueError, match="working days are known"):
        tavrel.pick("嫁娶", dt.date(1990, 1, 1), dt.date(1990, 1, 31), off=True)
    # A day the Julian calendar numbers and the Gregorian does not (29
    # February 1500) is the same day in Python.
    assert tavrel.almanac(tavrel.parse_date("1500-02-29")).date == dt.date(1500, 3, 10)
    # An iterator, a year of days reckoned at a time: two centuries read as
    # the command streams them, and the first found at once.
    first = next(tavrel.pick("结婚", dt.date(1900, 1, 1), dt.date(2100, 12, 31)))
    assert first.date == tavrel.pick("结婚", dt.date(1900, 1, 1), dt.date(1900, 12, 31)).__next__().date
    told = subprocess.run([CLI, "pick", "结婚", "--from", "1900-01-01", "--to", "2100-12-31", "--json"],
                          capture_output=True, text=True, check=True)
    dates = [a.date.isoformat() for a in tavrel.pick("结婚", dt.date(1900, 1, 1), dt.date(2100, 12, 31))]
    assert dates == [json.loads(line)["date"] for line in told.stdout.splitlines()]
    with pytest.raises(ValueError, match="working days are known"):
        tavrel.pick("嫁娶", dt.date(2026, 1, 1), dt.date(2300, 1, 31), off=True)  # the far end, checked at once
    # A reversed span says so, here as in the command and JavaScript.
    for reversed_span in (lambda: tavrel.pick("嫁娶", dt.date(2026, 3, 1), dt.date(2026, 1, 1)),
                          lambda: tavrel.workdays_between(dt.date(2026, 3, 1), dt.date(2026, 1, 1))):
        with pytest.raises(ValueError, match="^the span begins after it ends$"):
            reversed_span()


def test_dates_read_as_the_command_reads_them():
    assert tavrel.parse_date("2025-3-1") == dt.date(2025, 3, 1)
    assert tavrel.parse_lunar("2023-閏2-1") == dt.date(2023, 3, 22)
    # Every leap month of 1900-2200 as the command prints it, in each language.
    firsts = (tavrel.to_gregorian(y, m, 1, leap=True, errors="coerce") for y in range(1900, 2201) for m in range(1, 13))
    days = [d for d in firsts if isinstance(d, dt.date)]
    assert len(days) > 100
    for lang in tavrel.LANGUAGES:
        out = subprocess.run([CLI, "--lang", lang, "--calendar", "chinese", "convert", "--json"], input="".join(f"{d}\n" for d in days),
                             capture_output=True, text=True, check=True)
        printed = [json.loads(line) for line in out.stdout.splitlines()]
        assert [tavrel.parse_lunar(f"{p['lunar']['year']} {p['lunar']['text']}") for p in printed] == days, lang
    with pytest.raises(ValueError, match="not a lunar date: 2023 foo"):
        tavrel.parse_lunar("2023 foo")
    with pytest.raises(ValueError, match="no such day in that month"):
        tavrel.parse_date("2025-02-29")


def test_era_dates_as_the_command_writes_and_reads_them():
    # Dates are datetime.date, proleptic Gregorian: the command's Julian
    # 0237-02-13 is dt.date(237, 2, 14).
    day = tavrel.parse_date("0237-02-13")
    assert [e.text for e in tavrel.era_dates(day)] == ["青龙五年正月初一", "建兴十五年正月初一", "嘉禾六年正月初二"]
    assert [e.dynasty for e in tavrel.era_dates(day, lang="zh-Hant")] == ["曹魏", "蜀漢", "孫吳"]
    assert tavrel.from_era("康熙五十二年三月十八") == tavrel.parse_date("1713-04-12")
    assert tavrel.from_era("吴嘉禾六年正月初一") == day - dt.timedelta(days=1)
    with pytest.raises(ValueError, match="names 3 eras"):
        tavrel.from_era("建武五年三月初一")
    with pytest.raises(ValueError, match="ended in its year 61"):
        tavrel.from_era("康熙六十五年正月初一")
    with pytest.warns(UserWarning, match="beyond its reign"):
        assert tavrel.from_era("崇祯八十六年三月十八") == tavrel.parse_date("1713-04-12")
    # Japan's eras, written and read as Japan writes them.
    assert [e.text for e in tavrel.era_dates(dt.date(2026, 12, 17), calendar="japanese")] == ["令和8年12月17日"]
    assert tavrel.era_dates(dt.date(2026, 12, 17), lang="en", calendar="japanese")[0].text == "Reiwa 8, December 17"
    assert tavrel.from_era("R8.12.17") == dt.date(2026, 12, 17)
    assert tavrel.from_era("\u337b31年4月30日") == dt.date(2019, 4, 30)
    assert tavrel.from_era("慶応4年1月3日", calendar="japanese") == dt.date(1868, 1, 27)
    assert tavrel.parse_date("令和元年5月1日") == dt.date(2019, 5, 1)
    with pytest.warns(UserWarning, match="平成 ended on 2019-04-30"):
        assert tavrel.from_era("平成32年1月1日", calendar="japanese") == dt.date(2020, 1, 1)
    with pytest.raises(ValueError, match="ended on its day 2"):
        tavrel.from_era("明治5年12月3日", calendar="japanese")
    # The command's --era list, day by day through 1912.
    days = [tavrel.parse_date("1911-12-25") + dt.timedelta(days=k) for k in range(14)]
    printed = cli_json("--lang", "zh-Hant", "convert", "--era", "--json", stdin="".join(f"{d}\n" for d in days))
    for d, p in zip(days, printed):
        assert [list(e) for e in tavrel.era_dates(d, lang="zh-Hant")] == [list(e.values()) for e in p["eras"]]
