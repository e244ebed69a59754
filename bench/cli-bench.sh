#!/usr/bin/env bash
# The tavrel command against its peers, as whole processes on this machine:
#   1. convert --json over one million dates from standard input, against
#      the same through a Node script with lunar-javascript (one run each):
#      1900–2099 over and over, then the million days from 2201 on and a
#      million spread over 2201–9999, which the library reckons on its own
#      model; and convert --era --json over a million days of 1–1581, every
#      era date of each, against the same lunar conversion (the dates come
#      from a file, which tavrel answers on every core, Node on one);
#   2. cal for one month, against cal from ncal (hyperfine, many runs);
#   3. ics for 1900–2200, against lunar-javascript with ical-generator.
#   bench/cli-bench.sh [TAVREL_BINARY]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tavrel=${1:-$here/../build/cli/tavrel}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$here/node" && npm ci --no-audit --no-fund --silent)

# Each run writes a new file: truncating the last run's answers (hundreds of
# megabytes) would be counted against the next.
seconds() { local s e; rm -f "$work/out"; s=$(date +%s.%N); "$@" <"$work/dates" >"$work/out"; e=$(date +%s.%N); echo "$e - $s" | bc -l; }

# One million days of FIRST … LAST, both ways: every day over and over when
# there are fewer, spread evenly when there are more; LABEL names them in the
# line printed.
compare_convert() {  # FIRST LAST LABEL [TAVREL_OPTION]...
  python3 - "$work/dates" "$1" "$2" <<'PY'
import datetime, sys
first, last = (datetime.date.fromisoformat(a) for a in sys.argv[2:4])
span, n = (last - first).days + 1, 1_000_000
with open(sys.argv[1], "w") as f:
    for i in range(n):
        f.write((first + datetime.timedelta(days=i % span if span <= n else i * span // n)).isoformat() + "\n")
PY
  local ours peer
  ours=$(seconds "$tavrel" convert --json "${@:4}")
  [ "$(wc -l <"$work/out")" -eq 1000000 ] || { echo "tavrel did not answer every date" >&2; exit 1; }
  peer=$(seconds node "$here/node/convert.js")
  [ "$(wc -l <"$work/out")" -eq 1000000 ] || { echo "the Node peer did not answer every date" >&2; exit 1; }
  printf 'convert --json %s, 1,000,000 dates %s: tavrel %.2f s, Node with lunar-javascript %.2f s: %.0fx faster\n' \
    "${*:4}" "$3" "$ours" "$peer" "$(echo "$peer / $ours" | bc -l)"
}
# 1900–2099 over and over; then days the library reckons on its own model:
# the million from 1 January 2201 (to 4938), and a million spread over
# 2201–9999.
compare_convert 1900-01-01 2099-12-31 "of 1900-2099"
compare_convert 2201-01-01 4938-11-27 "from 2201"
compare_convert 2201-01-01 9999-12-31 "spread over 2201-9999"
compare_convert 0001-01-01 1581-12-31 "spread over 1-1581" --era

hyperfine -N --warmup 20 --runs 500 --export-json "$work/cal.json" "$tavrel cal 2 2024" "cal 2 2024" >/dev/null
python3 - "$work/cal.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
ours, peer = r[0]["mean"] * 1000, r[1]["mean"] * 1000
print(f"cal 2 2024, mean of 500 runs: tavrel {ours:.2f} ms, cal {peer:.2f} ms: {ours / peer:.2f}x the time of cal")
PY

# 3. ics: terms, festivals and lunar month starts of 1900–2200 in one file,
#    against lunar-javascript with ical-generator: ours as the mean of 30
#    runs (one run is mostly the first fsync), the peer's one run.
hyperfine -N --warmup 3 --runs 30 --export-json "$work/ics.json" \
  "$tavrel ics --from 1900 --to 2200 -o $work/ours.ics" >/dev/null 2>&1
ours=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["results"][0]["mean"])' "$work/ics.json")
peer=$(seconds node "$here/node/ics.js" 1900 2200)
mv "$work/out" "$work/peer.ics"
printf 'ics 1900-2200: tavrel %.3f s (%d events), lunar-javascript + ical-generator %.2f s (%d events): %.0fx faster\n' \
  "$ours" "$(grep -c '^BEGIN:VEVENT' "$work/ours.ics")" "$peer" "$(grep -c '^BEGIN:VEVENT' "$work/peer.ics")" \
  "$(echo "$peer / $ours" | bc -l)"
