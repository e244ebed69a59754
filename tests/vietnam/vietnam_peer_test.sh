#!/usr/bin/env bash
# The Vietnamese calendar of 1968-2100, every day, against a reckoning of the
# month rule at UTC+7 on astronomia 4.2.0's new moons and terms.
#   vietnam_peer_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
(cd "$here" && npm ci --no-audit --no-fund --silent)
answers=$(mktemp)
trap 'rm -f "$answers"' EXIT
node "$here/check_vietnam.js" days | "$tavrel" convert --calendar vietnamese --json > "$answers"
node "$here/check_vietnam.js" check "$answers"
