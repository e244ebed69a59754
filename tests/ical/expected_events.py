"""The events an export of terms, festivals and lunar month starts must
hold, from `tavrel convert --json` over every day of the span (the
conversions, not the export): one line "DATE[ HH:MM] SUMMARY" each.
    expected_events.py TAVREL FROM TO"""
import datetime
import json
import subprocess
import sys

tavrel, first, last = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
day, end = datetime.date(first, 1, 1), datetime.date(last, 12, 31)
days = []
while day <= end:
    days.append(day.isoformat())
    day += datetime.timedelta(days=1)
answers = subprocess.run([tavrel, "convert", "--json"], input="\n".join(days) + "\n", capture_output=True,
                         text=True, check=True).stdout.splitlines()
for line in answers:
    a = json.loads(line)
    for f in a["festivals"]:
        print(f"{a['date']} {f}")
    if a["term"]:
        print(f"{a['date']} {a['term']['time']} {a['term']['name']}")
    if a["lunar"]["day"] == 1:
        print(f"{a['date']} {a['lunar']['text'][:-2]}")
