#!/usr/bin/env bash
# The first day of every month of every Chinese era of the DDBC Time
# Authority Database through `tavrel convert --era --json`.
#   ddbc_peer_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
(cd "$here/../../tools/tablegen/eras" && npm ci --no-audit --no-fund --silent)
node "$here/check_eras.js" --days | "$tavrel" --lang zh-Hant convert --era --json | node "$here/check_eras.js"
