#!/usr/bin/env bash
# Every day of the Korean calendar from lunar 1391-01-01 to 2050-12-31, both
# ways through `tavrel convert --calendar korean --json`, against
# korean-lunar-calendar 0.4.0, which carries the Korea Astronomy and Space
# Science Institute's tables.
#   korean_peer_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
(cd "$here" && npm ci --no-audit --no-fund --silent)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node "$here/check_korean.js" days "$work"
"$tavrel" convert --calendar korean --json < "$work/days.txt" > "$work/forward.jsonl"
"$tavrel" convert --calendar korean --lunar --json < "$work/lunar.txt" > "$work/backward.jsonl"
node "$here/check_korean.js" check "$work"
