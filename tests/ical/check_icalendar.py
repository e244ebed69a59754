"""Parses an iCalendar file with Python's icalendar and checks it as strictly
as that library can: no component carries a parse error, the events are
those expected, every line ends in CRLF and holds at most 75 octets, and no
fold cuts a UTF-8 character.
    check_icalendar.py FILE EVENT_COUNT"""
import sys
import warnings

import icalendar

warnings.simplefilter("error")  # a warning fails the check
path, count = sys.argv[1], int(sys.argv[2])
with open(path, "rb") as f:
    raw = f.read()

assert raw.endswith(b"\r\n"), "the file does not end with CRLF"
lines = raw.split(b"\r\n")[:-1]
for n, line in enumerate(lines, 1):
    assert b"\n" not in line and b"\r" not in line, f"line {n}: a bare line break"
    assert len(line) <= 75, f"line {n}: {len(line)} octets"
    line.decode("utf-8")  # each physical line is whole UTF-8: no fold cut a character

calendar = icalendar.Calendar.from_ical(raw.decode("utf-8"))
for component in calendar.walk():
    assert not component.errors, f"{component.name}: {component.errors}"
for prop in ("VERSION", "PRODID", "CALSCALE", "X-WR-CALNAME"):
    assert prop in calendar, f"no {prop}"
events = calendar.walk("VEVENT")
assert len(events) == count, f"{len(events)} events, expected {count}"
uids = [str(e["UID"]) for e in events]
assert len(set(uids)) == len(uids), "repeated UIDs"
for e in events:
    for prop in ("UID", "DTSTAMP", "DTSTART", "DTEND", "SUMMARY"):
        assert prop in e, f"{e.get('UID')}: no {prop}"
print(f"icalendar: {path}: {len(events)} events")
