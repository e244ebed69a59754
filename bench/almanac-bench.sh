#!/usr/bin/env bash
# tavrel almanac --json over 100,000 consecutive days beside lunar-javascript
# 1.7.7 computing the same fields in Node (the peer of the almanac's check,
# tests/almanac/check_almanac.js), and tavrel pick over ten years.
#   bench/almanac-bench.sh [TAVREL_BINARY]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tavrel=${1:-$here/../build/cli/tavrel}
peer=$here/../tests/almanac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$peer" && npm ci --no-audit --no-fund --silent)

node -e '
  for (let i = 0, t = Date.UTC(1950, 0, 1); i < 100000; i++, t += 864e5)
    console.log(new Date(t).toISOString().slice(0, 10));
' >"$work/days.txt"

seconds() { local s e; s=$(date +%s.%N); "$@" >/dev/null; e=$(date +%s.%N); echo "$e - $s" | bc -l; }
ours=$(seconds sh -c "'$tavrel' almanac --json <'$work/days.txt'")
theirs=$(seconds node -e '
  const { peer } = require(process.argv[1]);
  const days = require("fs").readFileSync(process.argv[2], "utf8").trim().split("\n");
  for (const d of days) process.stdout.write(JSON.stringify(peer(d)) + "\n");
' "$peer/check_almanac.js" "$work/days.txt")
printf 'almanac, 100,000 days: tavrel %.2f s, lunar-javascript %.1f s: %.0fx faster\n' "$ours" "$theirs" "$(echo "$theirs / $ours" | bc -l)"
pick=$(seconds "$tavrel" pick 嫁娶 --off --from 2026-01-01 --to 2035-12-31)
printf 'pick 嫁娶 --off over ten years: %.0f ms\n' "$(echo "$pick * 1000" | bc -l)"
