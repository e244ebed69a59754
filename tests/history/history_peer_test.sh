#!/usr/bin/env bash
# Every day of lunar years −721…1899 through `tavrel convert --json`, against
# lunar-javascript 1.7.7: nothing may differ but the days of the listed
# corrections, which are counted and shown.
#   history_peer_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
gen="$here/../../tools/tablegen/history"
(cd "$here" && npm ci --no-audit --no-fund --silent)
(cd "$gen" && npm ci --no-audit --no-fund --silent)
node "$here/check_history.js" --days | "$tavrel" convert --json | node "$here/check_history.js"
