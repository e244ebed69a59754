#!/usr/bin/env bash
# The chart of 3,000 births of 1901-2099 (and the edges of the 子 hour), at
# UTC+8, through `tavrel bazi --json`, against lunar-javascript 1.7.7 and
# tyme4ts 1.5.2 under both 子-hour conventions and each way of counting the
# start of luck (check_bazi.js says how).
#   bazi_peer_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
(cd "$here" && npm ci --no-audit --no-fund --silent)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node "$here/check_bazi.js" births "$work/births.txt"
run() {  # OUT OPTION...
  local out=$1
  shift
  "$tavrel" bazi --offset +08:00 --json "$@" <"$work/births.txt" >"$work/$out"
  "$tavrel" bazi --offset +08:00 --json --female "$@" <"$work/births.txt.female" >"$work/$out.female"
}
run zi23.jsonl --zi 23 --years 2000-2001
run zi00.jsonl --zi 00 --years 2000-2001
run minute.jsonl --qiyun minute
run shichen.jsonl --qiyun shichen
node "$here/check_bazi.js" check "$work/births.txt" 23 "$work/zi23.jsonl"
node "$here/check_bazi.js" check "$work/births.txt" 00 "$work/zi00.jsonl"
node "$here/check_bazi.js" luck "$work/births.txt" minute "$work/minute.jsonl" "$work/zi23.jsonl"
node "$here/check_bazi.js" luck "$work/births.txt" shichen "$work/shichen.jsonl" "$work/zi23.jsonl"
