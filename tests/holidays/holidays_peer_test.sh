#!/usr/bin/env bash
# Japan's and Korea's days off, every year each is known, through `tavrel
# holidays --json`, against the Cabinet Office's list, holiday_jp and the
# Korean gazette's data (check_holidays.mjs says how).
#   holidays_peer_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
(cd "$here" && npm ci --no-audit --no-fund --silent)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for y in $(seq 1948 2200); do "$tavrel" holidays "$y" --country jp --json; done > "$work/jp.jsonl"
for y in $(seq 1949 2200); do "$tavrel" holidays "$y" --country kr --json; done > "$work/kr.jsonl"
node "$here/check_holidays.mjs" "$work/jp.jsonl" "$work/kr.jsonl"
