#!/usr/bin/env bash
# An export that fails half-way leaves no trace: the file it was to replace
# keeps every byte, and no temporary file stays behind.
#   ics_failure_test.sh TAVREL_BINARY
set -uo pipefail
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$1" "$work/tavrel"
tavrel=$work/tavrel
status=0

# Runs an export expected to fail and checks the old file and the folder.
expect_no_trace() {  # WHAT DIR COMMAND...
  local what=$1 dir=$2
  shift 2
  printf 'BEGIN:VCALENDAR\r\nthe old calendar\r\n' >"$dir/old.ics"
  cp "$dir/old.ics" "$work/before"
  local before
  before=$(ls -A "$dir")
  if "$@" 2>"$work/err"; then echo "$what: the export did not fail" >&2; status=1; return; fi
  [ -s "$work/err" ] || { echo "$what: no message" >&2; status=1; }
  [ "$(wc -l <"$work/err")" -eq 1 ] || { echo "$what: the message is not one line" >&2; status=1; }
  cmp -s "$dir/old.ics" "$work/before" || { echo "$what: the old file changed" >&2; status=1; }
  [ "$(ls -A "$dir")" = "$before" ] || { echo "$what: left files behind: $(ls -A "$dir")" >&2; status=1; }
  echo "$what: failed with '$(cat "$work/err")', no trace"
}

mkdir "$work/bad-date"
expect_no_trace "bad anniversary date" "$work/bad-date" \
  "$tavrel" ics terms festivals anniversary 生日 2023-闰3-1 -o "$work/bad-date/old.ics"

# Names that are not UTF-8: a run of continuation bytes (which once hung the
# line folding), a truncated character, an overlong '/', a surrogate, 0xFF.
mkdir "$work/bytes"
for name in "$(printf '\x80%.0s' {1..100})" "$(printf 'a\xe5\xa6')" "$(printf '\xc0\xaf')" \
            "$(printf '\xed\xa0\x80')" "$(printf 'x\xffy')"; do
  expect_no_trace "name $(printf '%s' "$name" | od -An -tx1 | head -c 24 | tr -s ' ')" "$work/bytes" \
    timeout 10 "$tavrel" ics --from 2024 --to 2024 anniversary "$name" 1960-8-15 -o "$work/bytes/old.ics"
  grep -q 'argument 7 is not UTF-8 text' "$work/err" || { echo "the message does not name the argument" >&2; status=1; }
done

# A folder the user may not write to (root may write anywhere, so as nobody).
mkdir "$work/read-only"
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi
printf 'BEGIN:VCALENDAR\r\nthe old calendar\r\n' >"$work/read-only/old.ics"
chmod 555 "$work/read-only"
cp "$work/read-only/old.ics" "$work/before"
if "${as_user[@]}" "$tavrel" ics -o "$work/read-only/old.ics" 2>"$work/err"; then
  echo "read-only folder: the export did not fail" >&2; status=1
else
  cmp -s "$work/read-only/old.ics" "$work/before" || { echo "read-only folder: the old file changed" >&2; status=1; }
  [ "$(ls -A "$work/read-only")" = "old.ics" ] || { echo "read-only folder: left files behind" >&2; status=1; }
  echo "read-only folder: failed with '$(cat "$work/err")', no trace"
fi

# A disk that fills up half-way: the file size limit stops the write.
mkdir "$work/full"
expect_no_trace "disk full half-way" "$work/full" \
  bash -c 'trap "" XFSZ; ulimit -f 100; exec "$0" ics --from 1900 --to 2200 -o "$1"' "$tavrel" "$work/full/old.ics"

# And a good export replaces the file whole, with the mode it had.
chmod 640 "$work/full/old.ics"
"$tavrel" ics --from 2024 --to 2024 -o "$work/full/old.ics" || status=1
head -c 15 "$work/full/old.ics" | grep -q 'BEGIN:VCALENDAR' || { echo "the good export did not land" >&2; status=1; }
[ "$(stat -c %a "$work/full/old.ics")" = 640 ] || { echo "the replaced file lost its mode" >&2; status=1; }
[ "$(ls -A "$work/full")" = "old.ics" ] || { echo "a good export left files behind" >&2; status=1; }
[ $status -eq 0 ] && echo "ics_failure: every failed export left the old file as it was"
exit $status
