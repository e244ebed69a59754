#!/usr/bin/env bash
# Every day of 1900-2100 through `tavrel almanac --json`, field by field
# against lunar-javascript 1.7.7 (the hours too).
#   almanac_peer_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
(cd "$here" && npm ci --no-audit --no-fund --silent)
node -e '
  for (let t = Date.UTC(1900, 0, 1); t <= Date.UTC(2100, 11, 31); t += 864e5)
    console.log(new Date(t).toISOString().slice(0, 10));
' | "$tavrel" almanac --json | node "$here/check_almanac.js"
