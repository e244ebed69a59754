#!/usr/bin/env bash
# A large export is written as it is made: the peak memory of the process
# stays small however many years it spans, to standard output and to a file.
#   ics_memory_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limit_kb=$((50 * 1024))
status=0

# 1500 years of every day: about 150 MB of calendar.
peak() {  # WHAT COMMAND...
  local what=$1
  shift
  /usr/bin/time -f %M -o "$work/rss" "$@"
  local kb
  kb=$(tail -1 "$work/rss")
  echo "$what: peak $((kb / 1024)) MB"
  [ "$kb" -lt "$limit_kb" ] || { echo "$what: peak memory $kb KB is over $limit_kb KB" >&2; status=1; }
}
peak "to standard output" bash -c '"$0" ics festivals terms lunar --daily --from 1 --to 1500 | wc -c >"$1"' "$tavrel" "$work/bytes"
[ "$(cat "$work/bytes")" -gt 100000000 ] || { echo "the export is smaller than expected: $(cat "$work/bytes") bytes" >&2; status=1; }
peak "to a file" "$tavrel" ics festivals terms lunar --daily --from 1 --to 1500 -o "$work/all.ics"
[ "$(stat -c %s "$work/all.ics")" -eq "$(cat "$work/bytes")" ] || { echo "the file and standard output differ in size" >&2; status=1; }
tail -c 15 "$work/all.ics" | grep -q 'END:VCALENDAR' || { echo "the file does not end the calendar" >&2; status=1; }
exit $status
