#!/usr/bin/env bash
# Every day of the months Japan issued, 593–1872, through
# `tavrel --calendar japanese convert --era --json`: its lunar date and era
# date against the DDBC Time Authority Database's Japanese data.
#   japanese_peer_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
node "$here/check_japanese.js" --days | "$tavrel" --calendar japanese --lang zh-Hant convert --era --json | node "$here/check_japanese.js"
