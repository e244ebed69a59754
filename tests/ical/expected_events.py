"""The events an export of terms, festivals and lunar month starts must
hold, from `tavrel convert --json` over every day of the span (the
conversions, not the export): one line "DATE[ HH:MM] SUMMARY" each.
    expected_events.py TAVREL FROM TO [OPTION]...
OPTIONs (--lang L, --calendar C) go to tavrel convert."""
import datetime
import json
import subprocess
import sys

tavrel, first, last, options = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
lang = options[options.index("--lang") + 1] if "--lang" in options else "zh-Hans"
# A month's first day as "text" writes it, around the month's name.
FIRST_DAY = {"zh-Hans": ("", "初一"), "zh-Hant": ("", "初一"), "en": ("", " 1"), "ko": ("", " 1일"), "vi": ("mùng 1 ", ""),
             "ja": ("", "1日")}


def month_name(text):
    before, after = FIRST_DAY[lang]
    assert text.startswith(before) and text.endswith(after), text
    return text[len(before):len(text) - len(after)]


day, end = datetime.date(first, 1, 1), datetime.date(last, 12, 31)
days = []
while day <= end:
    days.append(day.isoformat())
    day += datetime.timedelta(days=1)
answers = subprocess.run([tavrel, "convert", "--json", *options], input="\n".join(days) + "\n", capture_output=True,
                         text=True, check=True).stdout.splitlines()
for line in answers:
    a = json.loads(line)
    for f in a["festivals"]:
        print(f"{a['date']} {f}")
    if a["term"]:
        print(f"{a['date']} {a['term']['time']} {a['term']['name']}")
    if a["lunar"]["day"] == 1:
        print(f"{a['date']} {month_name(a['lunar']['text'])}")
