#!/usr/bin/env bash
# The npm package beside lunar-javascript 1.7.7 (one call, a million in a
# batch) and the month page's first paint in Chromium.
#   bench/js-bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ -f build-js/package/index.cjs ] || scripts/build-js.sh
(cd bench/js && npm ci --silent --no-audit --no-fund)
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
scripts/stage-web.sh "$site/page"
node bench/js/js-bench.mjs build-js/package "$site/page"
