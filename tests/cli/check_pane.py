"""Checks a captured `tavrel cal` month as a terminal lays it out: columns
counted the way terminals count them (East Asian wide characters take two),
every line within 80 columns, each lunar label centred under its day, and
the days off (休) and make-up workdays (班) of 春节 2024 marked beside their
numbers."""
import re
import sys
import unicodedata


def width(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def spans(line):
    """(first column, last column, text) of each run of non-spaces."""
    out, col, start, word = [], 0, None, ""
    for c in line + " ":
        if c == " ":
            if start is not None:
                out.append((start, col - 1, word))
                start, word = None, ""
            col += 1
        else:
            if start is None:
                start = col
            word += c
            col += width(c)
    return out


MARKS = "休班"


def without_mark(span):
    """A day's number span without the 休 or 班 after it, and the mark."""
    a, b, text = span
    if text and text[-1] in MARKS:
        return (a, b - 2, text[:-1]), text[-1]
    return span, ""


lines = [l.rstrip() for l in open(sys.argv[1], encoding="utf-8").read().split("\n")]
lines = [l for l in lines if l and "__done__" not in l]
assert any("2024年2月" in l for l in lines), "no month title"
checked = 0
marks = {}
for i, line in enumerate(lines):
    assert width(line) <= 80, f"wider than 80 columns: {line!r}"
    if not re.fullmatch(r"( *\d{1,2}[休班]?)+", line) or i + 1 >= len(lines):
        continue
    numbers, labels = spans(line), spans(lines[i + 1])
    assert len(numbers) == len(labels), f"{len(numbers)} days but {len(labels)} labels:\n{line}\n{lines[i + 1]}"
    for span, (c, d, label) in zip(numbers, labels):
        (a, b, n), mark = without_mark(span)
        assert abs((a + b) - (c + d)) <= 2, f"{label} is not under {n}:\n{line}\n{lines[i + 1]}"
        if mark:
            marks[int(n)] = mark
        checked += 1
assert checked == 29, f"found {checked} days, not the 29 of February 2024"
# 春节 2024: 10–17 February off, Sundays 4 and 18 worked; 除夕 (the 9th) worked.
expected = {d: "休" for d in range(10, 18)} | {4: "班", 18: "班"}
assert marks == expected, f"marks {marks}, not {expected}"
print(f"{sys.argv[1]}: 29 days, each label under its number")
