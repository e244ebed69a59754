#!/usr/bin/env python3
"""The Python package beside python3-lunardate on the same dates of
1900-2099: one call a date, the array call, and a million dates in one
array call. Run it with the Python that has tavrel installed:
    .venv/bin/python bench/python-bench.py"""
import datetime as dt
import timeit

import numpy as np
from lunardate import LunarDate

import tavrel

first = dt.date(1900, 1, 31)  # lunardate begins at 正月初一 1900
dates = [first + dt.timedelta(days=i) for i in range(0, (dt.date(2099, 12, 31) - first).days, 7)]
array = np.array(dates, dtype="datetime64[D]")
million = np.arange(np.datetime64("1900-01-31"), np.datetime64("2099-12-31"))
million = np.resize(million, 1_000_000)

# The same answers first.
for d in dates[::97]:
    peer = LunarDate.fromSolarDate(d.year, d.month, d.day)
    ours = tavrel.to_lunar(d)
    assert (peer.year, peer.month, peer.day, peer.isLeapMonth) == tuple(ours), (d, peer, ours)


def per_date(f, n):
    return min(timeit.repeat(f, number=1, repeat=5)) / n


peer = per_date(lambda: [LunarDate.fromSolarDate(d.year, d.month, d.day) for d in dates], len(dates))
single = per_date(lambda: [tavrel.to_lunar(d) for d in dates], len(dates))
vector = per_date(lambda: tavrel.to_lunar(array), len(dates))
lunar = []
for d in dates:  # those the peer's tables also hold (its last lunar year ends early)
    l = tavrel.to_lunar(d)
    try:
        LunarDate(l.year, l.month, l.day, l.leap).toSolarDate()
        lunar.append(l)
    except ValueError:
        pass
peer_back = per_date(lambda: [LunarDate(l.year, l.month, l.day, l.leap).toSolarDate() for l in lunar], len(lunar))
single_back = per_date(lambda: [tavrel.to_gregorian(l.year, l.month, l.day, l.leap) for l in lunar], len(lunar))
whole = min(timeit.repeat(lambda: tavrel.to_lunar(million), number=1, repeat=7))
print(f"{len(dates)} dates of 1900-2099, per date: python3-lunardate {peer * 1e9:,.0f} ns, "
      f"tavrel.to_lunar one call a date {single * 1e9:,.0f} ns ({peer / single:,.0f}x faster), "
      f"in one array {vector * 1e9:,.1f} ns ({peer / vector:,.0f}x faster)")
print(f"and back, per date: python3-lunardate {peer_back * 1e9:,.0f} ns, tavrel.to_gregorian one call a date "
      f"{single_back * 1e9:,.0f} ns ({peer_back / single_back:,.0f}x faster)")
print(f"1,000,000 dates in one array call: {whole * 1e3:.1f} ms")
