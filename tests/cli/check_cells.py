"""Checks a captured `tavrel cal` month in any language as a terminal lays it
out (wide characters take two columns, combining marks none): every day's
number and lunar label stay inside their own six-column cell, with the
column between cells left blank, and the grid is 48 columns wide.
    check_cells.py CAPTURE TITLE DAYS"""
import re
import sys
import unicodedata


def width(c):
    if unicodedata.combining(c):
        return 0
    return 2 if unicodedata.east_asian_width(c) in "WF" else 1


def cells(line):
    """The text of each column of the line: a list, one entry per column."""
    out = []
    for c in line:
        w = width(c)
        if w == 0 and out:
            out[-1] += c
            continue
        out.append(c)
        out.extend([""] * (w - 1))
    return out


path, title, days = sys.argv[1], sys.argv[2], int(sys.argv[3])
lines = [l.rstrip() for l in open(path, encoding="utf-8").read().split("\n")]
lines = [l for l in lines if l and "__done__" not in l]
assert any(title in l for l in lines), f"no title {title!r}"
seen = 0
i = 0
while i + 1 < len(lines):
    line = lines[i]
    i += 1
    if not re.fullmatch(r"( *\d{1,2}[休班휴근]?)+", line):
        continue
    # The number row, and below it the lunar labels (which in English are
    # numbers too).
    label = lines[i]
    i += 1
    for row in (line, label):
        cols = cells(row)
        assert len(cols) <= 48, f"wider than the grid: {row!r}"
        for sep in range(6, len(cols), 7):
            assert cols[sep] == " ", f"a label runs into the next cell at column {sep}: {row!r}"
    seen += len(re.findall(r"\d+", line))
assert seen == days, f"found {seen} days, not {days}"
print(f"{path}: {days} days, each in its cell")
