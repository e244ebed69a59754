#!/usr/bin/env bash
# Files from `tavrel ics` in the ecosystem's own parsers and in a calendar
# program: Python's icalendar and ical.js (Thunderbird's parser) read them
# without a complaint, and khal imports them with every event on its day.
#   ics_clients_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$here" && npm ci --no-audit --no-fund --silent)

# Debian's python3, which has python3-icalendar.
py=/usr/bin/python3
check() {  # FILE EVENTS
  "$py" "$here/check_icalendar.py" "$1" "$2"
  node "$here/check_icaljs.js" "$1" "$2"
}

# Terms, festivals and lunar months of three years: parsers, then khal.
"$tavrel" ics --from 2024 --to 2026 -o "$work/lunar.ics"
"$py" "$here/expected_events.py" "$tavrel" 2024 2026 | sort >"$work/expected.txt"
check "$work/lunar.ics" "$(wc -l <"$work/expected.txt")"

mkdir -p "$work/khal/cal"
cat >"$work/khal/config" <<CONFIG
[calendars]
[[lunar]]
path = $work/khal/cal
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = Asia/Shanghai
default_timezone = Asia/Shanghai
[default]
default_calendar = lunar
CONFIG
khal -c "$work/khal/config" import --batch "$work/lunar.ics"
khal -c "$work/khal/config" list --format "{start} {title}" --day-format "" 2024-01-01 2027-01-01 |
  sed '/^$/d' | sort >"$work/khal.txt"
diff "$work/expected.txt" "$work/khal.txt" >&2 || { echo "khal shows other events than the calendar has" >&2; exit 1; }
echo "khal: $(wc -l <"$work/khal.txt") events, each on its day and minute"

# A year in each language, in its own calendar (Korea's for Korean,
# Vietnam's for Vietnamese, Japan's with its 雑節 for Japanese): every SUMMARY
# in the language, each event on its day and minute in the calendar's own
# time zone.
for run in zh-Hant:chinese:Asia/Taipei en:chinese:Asia/Shanghai ko:korean:Asia/Seoul vi:vietnamese:Asia/Ho_Chi_Minh ja:japanese:Asia/Tokyo; do
  IFS=: read -r lang cal zone <<<"$run"
  "$tavrel" ics --lang "$lang" --calendar "$cal" --from 2024 --to 2024 -o "$work/$lang.ics"
  "$py" "$here/expected_events.py" "$tavrel" 2024 2024 --lang "$lang" --calendar "$cal" | sort >"$work/$lang-expected.txt"
  check "$work/$lang.ics" "$(wc -l <"$work/$lang-expected.txt")"
  rm -rf "$work/khal/cal" && mkdir -p "$work/khal/cal"
  sed "s|Asia/Shanghai|$zone|" "$work/khal/config" >"$work/khal/config-$lang"
  khal -c "$work/khal/config-$lang" import --batch "$work/$lang.ics"
  khal -c "$work/khal/config-$lang" list --format "{start} {title}" --day-format "" 2024-01-01 2025-01-01 |
    sed '/^$/d' | sort >"$work/$lang-khal.txt"
  diff "$work/$lang-expected.txt" "$work/$lang-khal.txt" >&2 || { echo "khal shows other $lang events than the calendar has" >&2; exit 1; }
  echo "khal: $(wc -l <"$work/$lang-khal.txt") events in $lang, each on its day and minute"
done

# khal's calendar holding one file alone, and the title of every event on
# each day it shows from FROM to TO, "DATE TITLE" a line, sorted into OUT.
khal_days() {  # ICS FROM TO OUT
  rm -rf "$work/khal/cal" && mkdir -p "$work/khal/cal"
  khal -c "$work/khal/config" import --batch "$1"
  khal -c "$work/khal/config" list --format "{title}" --day-format "@{date}" "$2" "$3" |
    awk '/^@/ {day = substr($0, 2); next} NF {print day, $0}' | sort >"$4"
}

# Days off and make-up days of 2022-2026 and of a person's 2027: khal puts
# "春节 休" on every day off (a block that runs from 31 December into the new
# year too) and "春节 补班" on every make-up day, exactly as tavrel holidays
# lists them.
printf '2027-02-05 off 春节\n2027-02-06 off 春节\n2027-02-20 work 春节\n2027-03-10 off 公司年会\n' >"$work/2027.txt"
"$tavrel" ics holidays --from 2022 --to 2027 --holidays "$work/2027.txt" -o "$work/holidays.ics"
check "$work/holidays.ics" "$(grep -c '^BEGIN:VEVENT' "$work/holidays.ics")"
for y in 2022 2023 2024 2025 2026 2027; do "$tavrel" holidays --json --holidays "$work/2027.txt" "$y"; done |
  "$py" -c '
import json, sys
for line in sys.stdin:
    d = json.loads(line)
    name = d["holiday"] or "调休"
    print(d["date"], name + (" 补班" if d["workday"] else " 休"))
' | sort >"$work/holidays-expected.txt"
khal_days "$work/holidays.ics" 2021-12-01 2028-01-01 "$work/holidays-khal.txt"
diff "$work/holidays-expected.txt" "$work/holidays-khal.txt" >&2 ||
  { echo "khal shows other days off than tavrel holidays lists" >&2; exit 1; }
echo "khal: $(wc -l <"$work/holidays-khal.txt") days off and make-up days, each on its day"

# Japan's and Korea's days off of 2019-2027: every day khal shows carries the
# name tavrel holidays gives it.
for country in jp kr; do
  "$tavrel" ics holidays --country "$country" --from 2019 --to 2027 -o "$work/$country.ics"
  check "$work/$country.ics" "$(grep -c '^BEGIN:VEVENT' "$work/$country.ics")"
  for y in $(seq 2019 2027); do "$tavrel" holidays --country "$country" --json "$y"; done |
    "$py" -c '
import json, sys
for line in sys.stdin:
    d = json.loads(line)
    print(d["date"], d["holiday"])
' | sort >"$work/$country-expected.txt"
  khal_days "$work/$country.ics" 2018-12-01 2028-01-01 "$work/$country-khal.txt"
  diff "$work/$country-expected.txt" "$work/$country-khal.txt" >&2 ||
    { echo "khal shows other days off in $country than tavrel holidays lists" >&2; exit 1; }
  echo "khal: $(wc -l <"$work/$country-khal.txt") days off in $country, each on its day"
done

# The almanac of a year: a day each, titled with its 宜 and 忌 as the command
# tells them, and khal shows every one on its day.
"$tavrel" ics almanac --from 2025 --to 2025 -o "$work/almanac.ics"
check "$work/almanac.ics" 365
rm -rf "$work/khal/cal" && mkdir -p "$work/khal/cal"
khal -c "$work/khal/config" import --batch "$work/almanac.ics"
khal -c "$work/khal/config" list --format "{title}" --day-format "@{date}" 2025-01-01 2026-01-01 |
  awk '/^@/ {day = substr($0, 2); next} NF {print day}' | sort -u >"$work/almanac-days.txt"
[ "$(wc -l <"$work/almanac-days.txt")" -eq 365 ] || { echo "khal shows the almanac on other days" >&2; exit 1; }
"$tavrel" almanac --json 2025-06-01 | "$py" -c '
import json, sys
a = json.loads(sys.stdin.read())
first = lambda w: " ".join(w[:4]) + ("…" if len(w) > 4 else "") if w else "—"
print("宜：" + first(a["yi"]) + " 忌：" + first(a["ji"]))' >"$work/title.txt"
"$py" -c '
import icalendar, sys
cal = icalendar.Calendar.from_ical(open(sys.argv[1], "rb").read())
for e in cal.walk("VEVENT"):
    if e.decoded("DTSTART").isoformat() == "2025-06-01": print(str(e["SUMMARY"]))' "$work/almanac.ics" |
  diff "$work/title.txt" - >&2 || { echo "the almanac's title is not the day's 宜 and 忌" >&2; exit 1; }
echo "khal: the almanac of 2025 on its 365 days"

# Japan: a year of 六曜 (a day each) with the 雑節 and 節句 (each once in a
# Gregorian year: 16 and 5); khal shows each on the day convert tells.
"$tavrel" ics rokuyo festivals --calendar japanese --from 2026 --to 2026 -o "$work/japan.ics"
check "$work/japan.ics" $((365 + 21))
khal_days "$work/japan.ics" 2026-01-01 2027-01-01 "$work/japan-khal.txt"
node -e 'for (let d = new Date(Date.UTC(2026, 0, 1)); d.getUTCFullYear() === 2026; d.setUTCDate(d.getUTCDate() + 1)) console.log(d.toISOString().slice(0, 10))' |
  "$tavrel" --calendar japanese convert --json | "$py" -c '
import json, sys
for line in sys.stdin:
    d = json.loads(line)
    for name in [d["rokuyo"]] + d["festivals"]:
        print(d["date"], name)' | sort >"$work/japan-expected.txt"
diff "$work/japan-expected.txt" "$work/japan-khal.txt" >&2 || { echo "khal shows other 六曜 or 雑節 than convert tells" >&2; exit 1; }
echo "khal: 六曜 and the 雑節 of 2026, $(wc -l <"$work/japan-khal.txt") events, each on its day"

# Every day labelled, anniversaries in leap months and on day 30, and a
# name of 40 CJK characters that must fold.
long=$(printf '农历生日%.0s' $(seq 10))
"$tavrel" ics --from 2020 --to 2023 --daily --also-leap anniversary 妈妈生日 1960-8-15 \
  anniversary 闰月生日 2020-闰4-1 anniversary 除夕生日 2023-12-30 anniversary "$long" 2001-1-1 -o "$work/daily.ics"
days=$(( $(date -d 2024-01-01 +%s) / 86400 - $(date -d 2020-01-01 +%s) / 86400 ))
# Four years of days; each anniversary once a year (4 × 4), the leap-month one
# also in 2020's leap month, and the day-30 one neither before nor after it.
events=$(( days + 16 + 1 ))
check "$work/daily.ics" "$events"

# The whole table range in one file.
"$tavrel" ics --from 1900 --to 2200 -o "$work/all.ics"
check "$work/all.ics" "$(grep -c '^BEGIN:VEVENT' "$work/all.ics")"
echo "ics_clients: all files read cleanly"
