#!/usr/bin/env bash
# Serves the month page on http://localhost:PORT/ (8080 unless given), with
# the npm package beside it, for a person to try.
#   scripts/serve-web.sh [PORT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8080}
[ -f "$root/build-js/package/tavrel.mjs" ] || "$root/scripts/build-js.sh"
site="$root/build-js/site"
"$root/scripts/stage-web.sh" "$site"
echo "http://localhost:$port/?month=$(date +%Y-%m)"
cd "$site" && exec python3 -m http.server --bind 127.0.0.1 "$port"
