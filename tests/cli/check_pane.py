"""Checks a captured `tavrel cal` month as a terminal lays it out: columns
counted the way terminals count them (East Asian wide characters take two),
every line within 80 columns, each lunar label centred under its day."""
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


lines = [l.rstrip() for l in open(sys.argv[1], encoding="utf-8").read().split("\n")]
lines = [l for l in lines if l and "__done__" not in l]
assert any("2024年2月" in l for l in lines), "no month title"
checked = 0
for i, line in enumerate(lines):
    assert width(line) <= 80, f"wider than 80 columns: {line!r}"
    if not re.fullmatch(r"( *\d{1,2})+", line) or i + 1 >= len(lines):
        continue
    numbers, labels = spans(line), spans(lines[i + 1])
    assert len(numbers) == len(labels), f"{len(numbers)} days but {len(labels)} labels:\n{line}\n{lines[i + 1]}"
    for (a, b, n), (c, d, label) in zip(numbers, labels):
        assert abs((a + b) - (c + d)) <= 2, f"{label} is not under {n}:\n{line}\n{lines[i + 1]}"
        checked += 1
assert checked == 29, f"found {checked} days, not the 29 of February 2024"
print(f"{sys.argv[1]}: 29 days, each label under its number")
